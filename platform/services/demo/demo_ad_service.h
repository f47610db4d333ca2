#pragma once
// A stand-in ad service for desktops (--ads demo): it behaves like a real one, so the
// launcher's ad schedule can be watched and tried, but its ads are plain panels drawn
// on the stage. Interstitials become ready a couple of seconds after a load; the banner
// and the interstitial live in an overlay container the app puts on top of the stage.
#include <memory>
#include <string>
#include <vector>

#include "platform/base/tracked.h"
#include "platform/display/display_object.h"
#include "platform/services/ad_service.h"
#include "platform/time/clock.h"
#include "platform/time/timer_queue.h"

namespace eq {

class DemoAdService final : public AdService, public Tracked {
 public:
  static constexpr double kLoadDelayMs = 2000;
  static constexpr double kBannerWidth = 320, kBannerHeight = 50;

  DemoAdService() = default;
  DemoAdService(const DemoAdService&) = delete;
  DemoAdService& operator=(const DemoAdService&) = delete;

  // The clock and timers the load delay runs on (the runtime's). Without them a load
  // completes at once.
  void connect(Clock& clock, TimerQueue& timers);
  // Makes the overlay (once; later calls return null). The app adds it as the stage's
  // top child; it takes the pointer only where a panel is shown.
  std::unique_ptr<DisplayObject> makeOverlay();

  bool supported() const override { return true; }
  void initialise(const std::string& bannerUnitId) override;
  void registerEvent(AdEvent event, const std::string& handlerKey, Handler handler) override;
  // Ready after kLoadDelayMs, raising Received; shown then if `showWhenLoaded`.
  void loadInterstitial(const std::string& unitId, bool showWhenLoaded) override;
  void destroyBanner() override;
  // Counts refreshes on the banner, so a refresh can be seen.
  void refreshBanner() override;
  // Shows the banner at the given place on the stage.
  void showBanner(BannerKind kind, HorizontalAlign h, VerticalAlign v) override;
  bool interstitialReady() const override { return ready_; }
  // Covers the stage with the interstitial and raises PresentScreen; nothing when none is ready.
  void showPendingInterstitial() override;

  // --- for tests and scripts -------------------------------------------------------
  DisplayObject* overlay() const { return overlay_.get(); }
  DisplayObject* banner() const { return banner_.get(); }
  DisplayObject* interstitial() const { return interstitial_.get(); }
  DisplayObject* closeButton() const { return closeButton_.get(); }
  const std::string& bannerUnitId() const { return bannerUnitId_; }

 private:
  void raise(AdEvent event);
  void completeLoad(uint64_t loadId);
  void buildBanner();
  void buildInterstitial();
  void onClose();
  double stageWidth() const;
  double stageHeight() const;

  struct Registration {
    AdEvent event;
    std::string key;
    Handler handler;
  };
  std::vector<Registration> registrations_;
  Clock* clock_ = nullptr;
  TimerQueue* timers_ = nullptr;
  std::string bannerUnitId_;
  std::string interstitialUnitId_;
  bool overlayMade_ = false;
  bool ready_ = false;
  bool showWhenLoaded_ = false;
  uint64_t loadId_ = 0;  // a newer load replaces a pending one
  int refreshes_ = 0;
  HorizontalAlign bannerH_ = HorizontalAlign::Center;
  VerticalAlign bannerV_ = VerticalAlign::Top;
  TimerHandle loadTimer_;
  WeakRef<DisplayObject> overlay_;
  WeakRef<DisplayObject> banner_;
  WeakRef<DisplayObject> bannerText_;
  WeakRef<DisplayObject> interstitial_;
  WeakRef<DisplayObject> interstitialUnitText_;
  WeakRef<DisplayObject> closeButton_;
};

}  // namespace eq
