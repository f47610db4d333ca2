#pragma once
// What the app asks of the device: screen kept awake, landscape, links in a browser.
#include <string>
#include <vector>

namespace eq {

enum class IdleMode { Normal, KeepAwake };

class DeviceServices {
 public:
  virtual ~DeviceServices() = default;
  virtual void setIdleMode(IdleMode mode) = 0;
  virtual void requestLandscape() = 0;
  // Opens a web link in a new browser window. Only http(s) links are opened.
  virtual void openUrl(const std::string& url) = 0;
};

// Headless: remembers what was asked, so tests and scripts can check it.
class RecordingDeviceServices final : public DeviceServices {
 public:
  void setIdleMode(IdleMode mode) override { idleMode = mode; }
  void requestLandscape() override { landscapeRequested = true; }
  void openUrl(const std::string& url) override { openedUrls.push_back(url); }

  IdleMode idleMode = IdleMode::Normal;
  bool landscapeRequested = false;
  std::vector<std::string> openedUrls;
};

// True for http:// and https:// links without control characters or spaces.
bool isOpenableUrl(const std::string& url);

}  // namespace eq
