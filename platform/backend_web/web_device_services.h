#pragma once
// Device services in a browser: a screen wake lock, the landscape lock where the
// browser allows it, and links in a new tab (http and https only).
#include "platform/services/device_services.h"

namespace eq {

class WebDeviceServices final : public DeviceServices {
 public:
  void setIdleMode(IdleMode mode) override;
  void requestLandscape() override;
  void openUrl(const std::string& url) override;
};

}  // namespace eq
