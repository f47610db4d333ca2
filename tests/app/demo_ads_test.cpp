/*
 * Drives the demo ad service on a small stage with a virtual clock, so load delays pass only when
 * a test advances them. A load becomes ready through a timer, showing it puts a panel in the
 * overlay, and a tap on its close button hides it. The events raised on the way are collected in
 * order and compared as names.
 */
#include "platform/services/demo/demo_ad_service.h"

#include <gtest/gtest.h>

#include "platform/display/leaves.h"
#include "platform/display/stage.h"

namespace eq {
namespace {

class DemoAds : public ::testing::Test {
 protected:
  // The service needs its clock and timers before any load. The overlay is added after the game,
  // which places it on top, so its panels are hit first.
  DemoAds() : clock_(std::make_unique<VirtualClockSource>()), stage_(800, 480, 24) {
    ads_.connect(clock_, timers_);
    stage_.addChild(std::make_unique<DisplayObject>())->setName("game");
    stage_.addChild(ads_.makeOverlay());
    for (AdEvent e : {AdEvent::Received, AdEvent::PresentScreen, AdEvent::DismissScreen})
      ads_.registerEvent(e, "log", [this](AdEvent ev) { events_.push_back(adEventName(ev)); });
  }
  // Moving the clock fires nothing by itself; the due timers run only in the second step.
  void advance(double ms) {
    clock_.virtualSource()->advance(ms);
    timers_.runDue(clock_.now());
  }
  void tap(Point p) {
    stage_.pointerDown(p);
    stage_.pointerUp(p);
  }
  Point centreOf(DisplayObject* o) { return o->boundsIn(nullptr).center(); }

  Clock clock_;
  TimerQueue timers_;
  Stage stage_;
  DemoAdService ads_;
  std::vector<std::string> events_;
};

// Tests both sides of the limit: not ready one millisecond early, ready exactly on time.
TEST_F(DemoAds, InterstitialIsReadyAfterItsDelay) {
  EXPECT_TRUE(ads_.supported());
  ads_.loadInterstitial("inter-1", false);
  advance(DemoAdService::kLoadDelayMs - 1);
  EXPECT_FALSE(ads_.interstitialReady());
  advance(1);
  EXPECT_TRUE(ads_.interstitialReady());
  EXPECT_EQ(events_, (std::vector<std::string>{"received"}));
  EXPECT_EQ(ads_.interstitial(), nullptr);  // loaded, not shown
}

// The second load starts at 1500. At 2100 only the first would be due, and nothing is ready; at
// 3500 the second has had its 2000. A single "received" shows that the first never reported.
TEST_F(DemoAds, ANewerLoadReplacesAPendingOne) {
  ads_.loadInterstitial("a", false);
  advance(1500);
  ads_.loadInterstitial("b", true);
  advance(600);  // the first load's time has passed, but it was replaced
  EXPECT_FALSE(ads_.interstitialReady());
  advance(1400);
  ASSERT_NE(ads_.interstitial(), nullptr);
  EXPECT_TRUE(ads_.interstitial()->visible());  // shown when loaded, as asked
  EXPECT_EQ(events_, (std::vector<std::string>{"received", "presentScreen"}));
}

TEST_F(DemoAds, BannerSitsTopCentreWithItsUnitId) {
  ads_.initialise("banner-7");
  ads_.showBanner(BannerKind::Standard, HorizontalAlign::Center, VerticalAlign::Top);
  DisplayObject* banner = ads_.banner();
  ASSERT_NE(banner, nullptr);
  EXPECT_EQ(banner->parent(), ads_.overlay());
  Rect r = banner->boundsIn(nullptr);
  // Centred means equal margins: half of what the banner leaves of the 800 stage width. The
  // tolerances allow for small differences in the drawn bounds.
  EXPECT_NEAR(r.x, (800 - DemoAdService::kBannerWidth) / 2, 2);
  EXPECT_NEAR(r.y, 0, 2);
  EXPECT_NEAR(r.w, DemoAdService::kBannerWidth, 3);
  auto* text = dynamic_cast<TextField*>(findByPath(*banner, "bannerText"));
  ASSERT_NE(text, nullptr);
  EXPECT_NE(text->text().find("Demo banner"), std::string::npos);
  EXPECT_NE(text->text().find("banner-7"), std::string::npos);
  ads_.destroyBanner();
  EXPECT_FALSE(banner->effectivelyVisible());
}

// Asking to show with nothing loaded does nothing. After a load, showing uses the ad up, so
// another load is needed before the next one.
TEST_F(DemoAds, CloseHidesTheInterstitialAndRaisesDismiss) {
  ads_.showPendingInterstitial();  // nothing ready: nothing shown
  EXPECT_EQ(ads_.interstitial(), nullptr);
  ads_.loadInterstitial("inter-9", false);
  advance(DemoAdService::kLoadDelayMs);
  ads_.showPendingInterstitial();
  ASSERT_NE(ads_.interstitial(), nullptr);
  EXPECT_TRUE(ads_.interstitial()->effectivelyVisible());
  EXPECT_FALSE(ads_.interstitialReady());  // used up
  auto* unit = dynamic_cast<TextField*>(findByPath(*ads_.interstitial(), "unitText"));
  ASSERT_NE(unit, nullptr);
  EXPECT_EQ(unit->text(), "inter-9");
  ASSERT_NE(findByPath(*ads_.interstitial(), "title"), nullptr);

  // While up it takes every tap, so the game under it gets none.
  EXPECT_TRUE(ads_.interstitial()->contains(stage_.hitTest({20, 400})));
  tap(centreOf(ads_.closeButton()));
  EXPECT_FALSE(ads_.interstitial()->effectivelyVisible());
  EXPECT_EQ(events_, (std::vector<std::string>{"received", "presentScreen", "dismissScreen"}));
}

// The points are the open stage, the space beside the banner at its own height, and the banner
// itself. Only the last may hit the overlay.
TEST_F(DemoAds, OverlayTakesNoTapsOutsideItsPanels) {
  ads_.showBanner(BannerKind::Standard, HorizontalAlign::Center, VerticalAlign::Top);
  EXPECT_FALSE(ads_.overlay()->contains(stage_.hitTest({400, 300})));
  EXPECT_FALSE(ads_.overlay()->contains(stage_.hitTest({20, 20})));
  EXPECT_TRUE(ads_.banner()->contains(stage_.hitTest({400, 25})));
}

// The first handler for an event and key stays and the second is ignored: a replacement would give
// 100, and both together 101.
TEST_F(DemoAds, OneRegistrationPerEventAndKey) {
  int calls = 0;
  ads_.registerEvent(AdEvent::Received, "k", [&](AdEvent) { ++calls; });
  ads_.registerEvent(AdEvent::Received, "k", [&](AdEvent) { calls += 100; });
  ads_.loadInterstitial("x", false);
  advance(DemoAdService::kLoadDelayMs);
  EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace eq
