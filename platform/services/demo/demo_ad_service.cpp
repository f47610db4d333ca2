/*
 * Stages demo ads as display objects inside one overlay and reports their progress to registered
 * handlers. A load waits on a timer, then completeLoad() marks the interstitial ready and raises
 * Received; showing it uses up that readiness and raises PresentScreen, and the close button
 * raises DismissScreen. Banner and interstitial are built at their first showing and afterwards
 * only hidden and shown again. The display tree owns the panels while this class holds weak
 * references, so the overlay must exist before anything can be shown.
 */
#include "platform/services/demo/demo_ad_service.h"

#include "platform/base/log.h"
#include "platform/display/clip.h"
#include "platform/display/leaves.h"
#include "platform/display/stage.h"

namespace eq {

namespace {
constexpr double kDefaultStageW = 800, kDefaultStageH = 480;
constexpr double kCloseSize = 44;

}  // namespace

void DemoAdService::connect(Clock& clock, TimerQueue& timers) {
  clock_ = &clock;
  timers_ = &timers;
}

// Ownership passes to the caller and only a weak reference stays here. The flag is never reset, so
// an overlay that has been destroyed is not replaced.
std::unique_ptr<DisplayObject> DemoAdService::makeOverlay() {
  if (overlayMade_) return nullptr;
  overlayMade_ = true;
  auto overlay = std::make_unique<DisplayObject>();
  overlay->setName("adOverlay");
  overlay->setTypeName("DemoAdOverlay");
  overlay_ = WeakRef<DisplayObject>(overlay.get());
  return overlay;
}

// Uses the default size while there is no overlay or the overlay has no stage.
double DemoAdService::stageWidth() const {
  Stage* s = overlay_ ? overlay_->stage() : nullptr;
  return s ? s->stageWidth() : kDefaultStageW;
}
double DemoAdService::stageHeight() const {
  Stage* s = overlay_ ? overlay_->stage() : nullptr;
  return s ? s->stageHeight() : kDefaultStageH;
}

void DemoAdService::initialise(const std::string& bannerUnitId) {
  bannerUnitId_ = bannerUnitId;
  // The cast holds because bannerText_ is only ever set to the label made in buildBanner(). A
  // banner not built yet picks up the id when it is.
  if (auto* t = static_cast<TextField*>(bannerText_.get())) t->setText("Demo banner \u00b7 " + bannerUnitId_);
}

// The first handler for an event and key wins: a repeat is dropped, not swapped in.
void DemoAdService::registerEvent(AdEvent event, const std::string& key, Handler handler) {
  for (const Registration& r : registrations_) {
    if (r.event == event && r.key == key) return;
  }
  registrations_.push_back({event, key, std::move(handler)});
}

void DemoAdService::raise(AdEvent event) {
  logDebug("ads(demo): ", adEventName(event));
  std::vector<Registration> regs = registrations_;  // a handler may register more
  for (Registration& r : regs) {
    if (r.event == event && r.handler) r.handler(event);
  }
}

void DemoAdService::loadInterstitial(const std::string& unitId, bool showWhenLoaded) {
  interstitialUnitId_ = unitId;
  showWhenLoaded_ = showWhenLoaded;
  loadTimer_.cancel();
  // Each load gets its own id, and completeLoad() ignores a callback whose id is no longer the
  // latest.
  uint64_t id = ++loadId_;
  // Without a clock the handlers run inside this call, before it returns to the caller.
  if (!clock_ || !timers_) {
    completeLoad(id);
    return;
  }
  loadTimer_ = timers_->once(clock_->now(), kLoadDelayMs, [this, id] { completeLoad(id); }, 0, this);
}

void DemoAdService::completeLoad(uint64_t loadId) {
  if (loadId != loadId_) return;
  // Set before raising, so a Received handler may show the interstitial itself. The
  // showWhenLoaded_ call below then finds ready_ false and only logs.
  ready_ = true;
  raise(AdEvent::Received);
  if (showWhenLoaded_) showPendingInterstitial();
}

void DemoAdService::buildBanner() {
  DisplayObject* overlay = overlay_.get();
  if (!overlay || banner_) return;
  auto banner = std::make_unique<DisplayObject>();
  banner->setName("demoBanner");
  banner->addChild(makeBox(kBannerWidth, kBannerHeight, 6, Color::rgb(0xfdf6e3), Color::rgb(0xc9a227)));
  auto text = makeLabel("Demo banner \u00b7 " + bannerUnitId_, kBannerWidth - 16, 24, 15, Color::rgb(0x3b3024), true);
  text->setPosition(8, 13);
  text->setName("bannerText");
  // The reference is taken before the move, which leaves the local pointer null.
  bannerText_ = WeakRef<DisplayObject>(text.get());
  banner->addChild(std::move(text));
  banner_ = WeakRef<DisplayObject>(banner.get());
  // Behind the interstitial, if one is up.
  overlay->addChildAt(std::move(banner), 0);
}

void DemoAdService::showBanner(BannerKind, HorizontalAlign h, VerticalAlign v) {
  bannerH_ = h;
  bannerV_ = v;
  buildBanner();
  DisplayObject* banner = banner_.get();
  if (!banner) {
    logWarn("ads(demo): showBanner before the overlay is on the stage; nothing shown");
    return;
  }
  // On an 800 by 480 stage, Center gives x = (800 - 320) / 2 = 240 and Right gives 480; Bottom
  // gives y = 430.
  double x = h == HorizontalAlign::Left ? 0 : h == HorizontalAlign::Right ? stageWidth() - kBannerWidth
                                                                            : (stageWidth() - kBannerWidth) / 2;
  double y = v == VerticalAlign::Top ? 0 : v == VerticalAlign::Bottom ? stageHeight() - kBannerHeight
                                                                        : (stageHeight() - kBannerHeight) / 2;
  banner->setPosition(x, y);
  banner->setVisible(true);
}

// Only hides the banner; the next showBanner() places the same object again and makes it visible.
void DemoAdService::destroyBanner() {
  if (DisplayObject* b = banner_.get()) b->setVisible(false);
}

void DemoAdService::refreshBanner() {
  // Counts even while no banner exists, so the first number seen may be above 1.
  ++refreshes_;
  if (auto* t = static_cast<TextField*>(bannerText_.get()))
    t->setText("Demo banner \u00b7 " + bannerUnitId_ + " \u00b7 #" + std::to_string(refreshes_));
}

void DemoAdService::buildInterstitial() {
  DisplayObject* overlay = overlay_.get();
  if (!overlay || interstitial_) return;
  double w = stageWidth(), h = stageHeight();
  auto panel = std::make_unique<DisplayObject>();
  panel->setName("demoInterstitial");
  // The dimmed backdrop covers the whole stage, so the game under it gets no taps.
  panel->addChild(makeBox(w, h, 0, Color::rgb(0x101418, 0.88)));
  // On an 800 by 480 stage the card is 560 by 288 at (120, 96), and the close button lands at
  // (624, 108), 12 in from the card's top right corner.
  double cardW = w * 0.7, cardH = h * 0.6;
  auto card = makeBox(cardW, cardH, 14, Color::rgb(0x2b3a55), Color::rgb(0x8fb3ff), 3);
  card->setPosition((w - cardW) / 2, (h - cardH) / 2);
  panel->addChild(std::move(card));
  auto title = makeLabel("Demo interstitial", cardW, 48, 32, Color::rgb(0xffffff), true);
  title->setPosition((w - cardW) / 2, (h - cardH) / 2 + cardH * 0.28);
  title->setName("title");
  panel->addChild(std::move(title));
  auto unit = makeLabel(interstitialUnitId_, cardW, 28, 18, Color::rgb(0xbcd0f5), false);
  unit->setPosition((w - cardW) / 2, (h - cardH) / 2 + cardH * 0.28 + 60);
  unit->setName("unitText");
  interstitialUnitText_ = WeakRef<DisplayObject>(unit.get());
  panel->addChild(std::move(unit));

  auto close = std::make_unique<Clip>();
  close->setName("closeButton");
  close->setHandCursor(true);
  close->addChild(makeBox(kCloseSize, kCloseSize, kCloseSize / 2, Color::rgb(0xe8eef9), Color::rgb(0x1b2435)));
  auto cross = makeLabel("\u2715", kCloseSize, kCloseSize - 12, 22, Color::rgb(0x1b2435), true);
  cross->setPosition(0, 8);
  close->addChild(std::move(cross));
  close->setPosition((w + cardW) / 2 - kCloseSize - 12, (h - cardH) / 2 + 12);
  close->bind(EventType::Click, this, &DemoAdService::onClose);
  closeButton_ = WeakRef<DisplayObject>(close.get());
  panel->addChild(std::move(close));
  // Built hidden; showPendingInterstitial() reveals it once the unit text is up to date.
  panel->setVisible(false);
  interstitial_ = WeakRef<DisplayObject>(panel.get());
  overlay->addChild(std::move(panel));
}

void DemoAdService::showPendingInterstitial() {
  if (!ready_) {
    logDebug("ads(demo): no interstitial is ready");
    return;
  }
  buildInterstitial();
  DisplayObject* panel = interstitial_.get();
  if (!panel) {
    logWarn("ads(demo): an interstitial was asked for before the overlay is on the stage; nothing shown");
    return;
  }
  // Cleared only once a panel exists, so a call made without an overlay keeps the loaded ad for a
  // later try. It is cleared before raising, so PresentScreen handlers already see it as used.
  ready_ = false;
  // The panel may date from an earlier load, so its text is brought up to the latest unit id.
  if (auto* t = static_cast<TextField*>(interstitialUnitText_.get())) t->setText(interstitialUnitId_);
  panel->setVisible(true);
  raise(AdEvent::PresentScreen);
}

void DemoAdService::onClose() {
  DisplayObject* panel = interstitial_.get();
  // A click on a panel already hidden must not raise DismissScreen a second time.
  if (!panel || !panel->visible()) return;
  panel->setVisible(false);
  raise(AdEvent::DismissScreen);
}

}  // namespace eq
