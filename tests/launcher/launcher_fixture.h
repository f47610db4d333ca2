#pragma once
// A launcher on virtual time: the real Launcher movie and art, copied into a temporary
// folder beside a small test game (as Game1 and Game2; Game3 and up are missing), with
// the recording ad and device services.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "launcher/game_menu_mc.h"
#include "launcher/launcher_mc.h"
#include "launcher/pause_panel_mc.h"
#include "launcher/wait_mc.h"
#include "platform/runtime/runtime.h"
#include "tests/support/test_runtime.h"

namespace eq::test {

// What the hosted test game did, counted outside the game so it outlives the unload.
struct GameProbe {
  int made = 0;          // main clips made (one per load)
  int timerTicks = 0;    // its 100 ms interval timer
  int tweensDone = 0;    // its 2 s tween's completion
  int stagePresses = 0;  // its press binding on the stage
};

// The test game's store: one counter, bumped by its button.
class TestGameStore final : public ContextStore {
 public:
  int bumps = 0;
  bool readField(const std::string& name, Value& out) const override;
  std::string dumpJson() const override;
};

// The test game's main clip: on its first frame it sets its store, binds `bump`, starts a
// timer, plays the 10 s sound "drone", tweens `ball` and binds a press on the stage.
class TestGameMc final : public Clip {
 public:
  TestGameMc(const ClipInit& init, GameProbe* probe);
  void playDrone();

 private:
  void onBump();
  GameProbe* probe_;
};

class LauncherFixture : public ::testing::Test {
 protected:
  LauncherFixture();
  ~LauncherFixture() override;

  // Makes the runtime with the fixture's services and settings and starts the launcher.
  void start();

  Runtime& rt() { return *runtime_; }
  launcher::LauncherMc& main();
  launcher::GameMenuMc& menu();
  launcher::PausePanelMc& pause();
  launcher::WaitMc& wait();
  int timeCount();
  DisplayObject* find(const std::string& path);

  // --- time: frames at the frame rate, timers exactly when due -------------------
  TimeMs now() { return runtime_->clock().now(); }
  void advanceTo(TimeMs target);
  void advance(TimeMs ms) { advanceTo(now() + ms); }
  void frame() { advanceTo(runtime_->nextFrameTime()); }
  void frames(int n);
  // The app sleeps: the clock jumps on and nothing runs meanwhile.
  void suspend(TimeMs ms) { runtime_->clock().virtualSource()->advance(ms); }
  // Runs until the tick has counted `n`, pressing `back_btn` whenever the app pauses.
  void runToCount(int n);

  // --- input: pointer events at the centre of the object, then one frame -----------
  void tap(const std::string& path);
  // Queues a tap without running a frame.
  void queueTap(const std::string& path);
  // Starts a 10 s sound on the mixer, as a hosted game would.
  ChannelId playLongSound();
  // The ad calls made since the last call of this function.
  std::vector<std::string> newAdCalls();

  TempMovieFolder folder_;
  RecordingAdService ads_;
  RecordingDeviceServices device_;
  AppSettings settings_;
  GameProbe probe_;
  std::unique_ptr<Runtime> runtime_;

 private:
  size_t adCallsSeen_ = 0;
};

}  // namespace eq::test
