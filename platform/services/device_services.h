#pragma once
// What the app asks of the device: screen kept awake, landscape, links in a browser.
#include <functional>
#include <string>
#include <vector>

namespace eq {

enum class IdleMode { Normal, KeepAwake };

class DeviceServices {
 public:
  using LinkFailed = std::function<void(const std::string& url)>;
  virtual ~DeviceServices() = default;
  virtual void setIdleMode(IdleMode mode) = 0;
  virtual void requestLandscape() = 0;
  // Opens a web link in a new browser window. Only http(s) links are opened. When no
  // browser can be started for it, at once or a moment later, the link-failed handler
  // is told (after one log line).
  virtual void openUrl(const std::string& url) = 0;
  // Who is told of a link that could not be opened (the runtime, which shows a note on
  // the stage); empty: nobody.
  void setLinkFailedHandler(LinkFailed handler) { linkFailed_ = std::move(handler); }

 protected:
  void reportLinkFailed(const std::string& url) {
    if (linkFailed_) linkFailed_(url);
  }

 private:
  LinkFailed linkFailed_;
};

// Headless: remembers what was asked, so tests and scripts can check it.
class RecordingDeviceServices final : public DeviceServices {
 public:
  void setIdleMode(IdleMode mode) override { idleMode = mode; }
  void requestLandscape() override { landscapeRequested = true; }
  void openUrl(const std::string& url) override {
    openedUrls.push_back(url);
    if (linksFail) reportLinkFailed(url);
  }

  IdleMode idleMode = IdleMode::Normal;
  bool linksFail = false;  // as a device without a browser
  bool landscapeRequested = false;
  std::vector<std::string> openedUrls;
};

// True for http:// and https:// links without control characters or spaces.
bool isOpenableUrl(const std::string& url);

}  // namespace eq
