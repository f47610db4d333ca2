/*
 * Sets up the device and the ad service when the clip is built, then lets a repeating tick,
 * started on frame 1, drive the rest. The tick counts in the context's `Data` store while the
 * pause panel shows frame 1, and by that count either loads an interstitial or plays the wait
 * clip. The wait clip later calls back to show the ad and moves the panel to frame 2, which stops
 * the counting until a resume. Child clips, store and context are looked up again at each use, and
 * a step whose clip or context is missing does nothing.
 */
#include "launcher/launcher_mc.h"

#include <cstdint>
#include <exception>

#include "launcher/game_menu_mc.h"
#include "launcher/pause_panel_mc.h"
#include "launcher/wait_mc.h"
#include "platform/base/log.h"
#include "platform/display/stage.h"
#include "platform/services/ad_service.h"
#include "platform/services/device_services.h"
#include "platform/services/settings.h"
#include "platform/sound/mixer.h"

namespace eq::launcher {

namespace {

// The schedule numbers in timerfun() count these ticks, so changing the period stretches or
// shrinks the whole ad and pause schedule.
constexpr double kTickMs = 1000;

// The ad events the launcher registers for, each under a key of its own so that a
// second initAdService finds its registrations already there.
struct AdRegistration {
  AdEvent event;
  const char* key;
};
constexpr AdRegistration kAdRegistrations[] = {
    {AdEvent::FailedToReceive, "LauncherMc.onFailedToReceiveAd"},
    {AdEvent::Received, "LauncherMc.onReceiveAd"},
    {AdEvent::PresentScreen, "LauncherMc.onPresentScreen"},
    {AdEvent::DismissScreen, "LauncherMc.onDismissScreen"},
    {AdEvent::LeaveApplication, "LauncherMc.onLeaveApplication"},
    {AdEvent::RewardedOpened, "LauncherMc.onRewardedVideoOpened"},
    {AdEvent::RewardedStarted, "LauncherMc.onRewardedVideoStarted"},
    {AdEvent::RewardedClosed, "LauncherMc.onRewardedVideoClosed"},
    {AdEvent::RewardedReward, "LauncherMc.onRewardedVideoReward"},
};

}  // namespace

LauncherMc::LauncherMc(const ClipInit& init)
    : Clip(init) {
  addFrameScript(1, [this] { firstFrame(); });
  MovieContext* c = context();
  if (!c) {
    logError("launcher: LauncherMc made outside a movie context; it cannot set up the device");
    return;
  }
  RuntimeServices& s = c->services();
  // Copied before initAdService() runs below, since it hands `bta_` to the service; later changes
  // to the settings do not reach these copies.
  bta_ = s.settings.bannerAdUnitId;
  ita_ = s.settings.interstitialAdUnitId;
  c->setStore(std::make_unique<Data>());

  s.device.setIdleMode(IdleMode::KeepAwake);
  s.device.requestLandscape();
  s.stage.bind(EventType::Activate, this, &LauncherMc::actfun);
  s.stage.bind(EventType::Deactivate, this, &LauncherMc::deactfun);
  initAdService();
}

Data* LauncherMc::data() const {
  MovieContext* c = context();
  return c ? c->storeAs<Data>() : nullptr;
}

GameMenuMc* LauncherMc::gameMc() const { return dynamic_cast<GameMenuMc*>(childByName("gameMc")); }
PausePanelMc* LauncherMc::pauseMclip() const { return dynamic_cast<PausePanelMc*>(childByName("pauseMclip")); }
WaitMc* LauncherMc::waitMc() const { return dynamic_cast<WaitMc*>(childByName("waitMc")); }

// A missing panel counts as paused, so the tick then neither counts nor touches the ads.
bool LauncherMc::running() const {
  PausePanelMc* pause = pauseMclip();
  return pause && pause->currentFrame() == 1;
}

void LauncherMc::firstFrame() {
  stop();
  MovieContext* c = context();
  if (started_ || !c) return;  // the tick starts once, whatever moves this clip
  started_ = true;
  c->services().stage.setScaleMode(ScaleMode::ExactFit);
  c->every(*this, kTickMs, [this] { timerfun(); });
  // This call and the next rely on the constructor having run initAdService(): both return at once
  // while `adServiceOn_` is false.
  preloadInterstitialAd();
  mainpageadscallfun();
  initAdService();
}

void LauncherMc::actfun(Event&) {
  if (MovieContext* c = context()) c->services().device.setIdleMode(IdleMode::KeepAwake);
}

// Moving the panel to frame 2 is what pauses: running() turns false and the ticks stop counting.
// actfun() leaves the panel there.
void LauncherMc::deactfun(Event&) {
  MovieContext* c = context();
  if (!c) return;
  c->services().mixer.stopAll();
  if (PausePanelMc* pause = pauseMclip()) pause->gotoAndStop(2);
  c->services().device.setIdleMode(IdleMode::Normal);
}

void LauncherMc::timerfun() {
  if (!running()) return;
  Data* d = data();
  MovieContext* c = context();
  if (!d || !c) return;
  // Wraps instead of overflowing; 2^31 seconds is beyond any run.
  d->timeCount = static_cast<std::int32_t>(static_cast<std::uint32_t>(d->timeCount) + 1u);
  c->services().mixer.stopAll();
  const std::int32_t count = d->timeCount;
  // The order of the tests matters: 300 is also a multiple of 60, so the pause must be tried
  // first. Counts 60, 120, 180 and 240 load an interstitial, 300 plays the wait clip, 360 loads
  // again; 40 is a multiple of neither and gives one early pause.
  if (count % 300 == 0) {
    timedPause();
  } else if (count % 60 == 0) {
    preloadInterstitialAd();
  } else if (count == 40) {
    timedPause();
  }
}

void LauncherMc::timedPause() {
  // A player without ads may turn the pause off; with ads it carries the interstitial.
  MovieContext* c = context();
  if (!adServiceOn_ && c && !c->services().settings.timedPauseWithoutAds) return;
  // The panel itself moves only when the wait clip reaches its frame 49, so ticks go on counting
  // meanwhile.
  if (WaitMc* wait = waitMc()) wait->gotoAndPlay(2);
}

void LauncherMc::initAdService() {
  MovieContext* c = context();
  if (!c) return;
  AdService& ads = c->services().ads;
  if (!ads.supported()) {
    logDebug("ads: the ad service does not work on this platform; no banner and no interstitials");
    return;
  }
  // Set here and never cleared; the other ad operations test it and return early without it.
  adServiceOn_ = true;
  ads.initialise(bta_);
  // No handler changes anything the player or the app can notice.
  for (const AdRegistration& r : kAdRegistrations) ads.registerEvent(r.event, r.key, [](AdEvent) {});
}

void LauncherMc::preloadInterstitialAd() {
  MovieContext* c = context();
  if (!c || !adServiceOn_) return;  // no service: the operation has no effect
  try {
    c->services().ads.loadInterstitial(ita_, false);
  } catch (const AdServiceError& e) {
    logDebug("ads: interstitial load failed (", e.reason, "); the next one is on schedule");
  } catch (const std::exception& e) {
    logDebug("ads: interstitial load failed (", e.what(), "); the next one is on schedule");
  }
}

void LauncherMc::mainpageadscallfun() {
  MovieContext* c = context();
  if (!c || !adServiceOn_) return;
  AdService& ads = c->services().ads;
  ads.destroyBanner();
  ads.refreshBanner();
  ads.showBanner(BannerKind::Standard, HorizontalAlign::Center, VerticalAlign::Top);
}

void LauncherMc::showPendingInterstitial() {
  MovieContext* c = context();
  if (!c || !adServiceOn_) return;
  AdService& ads = c->services().ads;
  if (!ads.interstitialReady()) return;
  ads.showPendingInterstitial();
}

bool LauncherMc::resumeFromKey() {
  PausePanelMc* pause = pauseMclip();
  return pause && pause->resume();
}

void LauncherMc::closeHostedGame() {
  if (GameMenuMc* menu = gameMc()) menu->unloadHosted();
}

}  // namespace eq::launcher
