#pragma once
// The device's ad service: banners and interstitials. The launcher's ad schedule is
// written against this interface; a desktop has none (NullAdService).
#include <functional>
#include <string>
#include <vector>

namespace eq {

enum class AdEvent {
  FailedToReceive,
  Received,
  PresentScreen,  // a full-screen ad covers the app
  DismissScreen,  // it was closed
  LeaveApplication,
  RewardedOpened,
  RewardedStarted,
  RewardedClosed,
  RewardedReward,
};
const char* adEventName(AdEvent event);

enum class BannerKind { Standard };
enum class HorizontalAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

// An error the service raises (for instance a load without network).
struct AdServiceError {
  std::string reason;
};

class AdService {
 public:
  using Handler = std::function<void(AdEvent)>;
  virtual ~AdService() = default;
  virtual bool supported() const = 0;
  virtual void initialise(const std::string& bannerUnitId) = 0;
  // Registering the same handler key twice for one event keeps one registration.
  virtual void registerEvent(AdEvent event, const std::string& handlerKey, Handler handler) = 0;
  // May throw AdServiceError; callers swallow it.
  virtual void loadInterstitial(const std::string& unitId, bool showWhenLoaded) = 0;
  virtual void destroyBanner() = 0;
  virtual void refreshBanner() = 0;
  virtual void showBanner(BannerKind kind, HorizontalAlign h, VerticalAlign v) = 0;
  virtual bool interstitialReady() const = 0;
  virtual void showPendingInterstitial() = 0;
};

// No ad service on this device: every operation does nothing.
class NullAdService final : public AdService {
 public:
  bool supported() const override { return false; }
  void initialise(const std::string&) override {}
  void registerEvent(AdEvent, const std::string&, Handler) override {}
  void loadInterstitial(const std::string&, bool) override {}
  void destroyBanner() override {}
  void refreshBanner() override {}
  void showBanner(BannerKind, HorizontalAlign, VerticalAlign) override {}
  bool interstitialReady() const override { return false; }
  void showPendingInterstitial() override {}
};

// Records every call in order ("initialise(banner-id)", "loadInterstitial(id,false)", ...),
// for tests of the schedule. Loads complete at once unless `failLoads` is set.
class RecordingAdService final : public AdService {
 public:
  bool supported() const override {
    calls.push_back("supported?");
    return isSupported;
  }
  void initialise(const std::string& id) override { calls.push_back("initialise(" + id + ")"); }
  void registerEvent(AdEvent event, const std::string& key, Handler handler) override;
  void loadInterstitial(const std::string& id, bool show) override;
  void destroyBanner() override { calls.push_back("destroyBanner"); }
  void refreshBanner() override { calls.push_back("refreshBanner"); }
  void showBanner(BannerKind, HorizontalAlign h, VerticalAlign v) override;
  bool interstitialReady() const override {
    calls.push_back("interstitialReady?");
    return ready;
  }
  void showPendingInterstitial() override {
    calls.push_back("showPendingInterstitial");
    ready = false;
  }
  // Fires an event at the registered handlers.
  void raise(AdEvent event);

  bool isSupported = true;
  bool ready = false;
  bool failLoads = false;
  mutable std::vector<std::string> calls;
  struct Registration {
    AdEvent event;
    std::string key;
    Handler handler;
  };
  std::vector<Registration> registrations;
};

}  // namespace eq
