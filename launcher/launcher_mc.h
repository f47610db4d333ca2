#pragma once
// The launcher's main clip: device set-up, pause on deactivation, the once-a-second
// tick that pauses the app and paces the ad schedule, and the four ad operations.
//
// Placed on its only frame: `gameMc` (GameMenuMc), `pauseMclip` (PausePanelMc) and
// `waitMc` (WaitMc). Its store `Data` is set on the launcher's movie context.
#include <string>

#include "launcher/launcher_data.h"
#include "platform/display/clip.h"
#include "platform/movie/movie_context.h"

namespace eq::launcher {

class GameMenuMc;
class PausePanelMc;
class WaitMc;

class LauncherMc final : public Clip {
 public:
  // Construction steps: keep-awake, landscape, activation bindings on the stage, the
  // store, then initAdService(). Needs the movie context as its factory.
  explicit LauncherMc(const ClipInit& init);

  // Stage activation: the screen is kept awake again; the app stays paused.
  void actfun(Event& event);
  // Stage deactivation: stop all sound, pause, normal idle mode.
  void deactfun(Event& event);
  // The tick, every 1000 ms from the first frame.
  void timerfun();
  // The tick's wait clip, which ends in the pause panel; left out where no ad service is
  // on and the setting timedPauseWithoutAds is off.
  void timedPause();

  // --- ads -----------------------------------------------------------------------
  // Checks for the ad service, initialises it with `bta` and registers its events.
  void initAdService();
  // Loads an interstitial (not shown on loading); service errors are swallowed.
  void preloadInterstitialAd();
  // With the service on: a fresh standard banner at the top centre.
  void mainpageadscallfun();
  // Shows the loaded interstitial if one is ready.
  void showPendingInterstitial();

  // What the app calls on the Escape key: resumes like `back_btn` when paused.
  // Returns whether the app was paused.
  bool resumeFromKey();
  // Unloads the hosted game, if any (the app calls this before quitting).
  void closeHostedGame();

  // --- state -------------------------------------------------------------------------
  bool adServiceOn() const { return adServiceOn_; }
  const std::string& bta() const { return bta_; }
  const std::string& ita() const { return ita_; }
  // The store, or null outside a movie context.
  Data* data() const;
  // True while the pause panel shows frame 1.
  bool running() const;
  GameMenuMc* gameMc() const;
  PausePanelMc* pauseMclip() const;
  WaitMc* waitMc() const;

 private:
  void firstFrame();

  std::string bta_;
  std::string ita_;
  bool adServiceOn_ = false;
  bool started_ = false;
};

}  // namespace eq::launcher
