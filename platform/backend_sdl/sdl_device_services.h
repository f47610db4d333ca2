#pragma once
// Device services on a desktop through SDL: the screen saver, the orientation hint for
// phones, and links opened in the system browser.
#include "platform/services/device_services.h"

namespace eq {

class SdlDeviceServices final : public DeviceServices {
 public:
  // KeepAwake holds the screen saver off; Normal lets it run again.
  void setIdleMode(IdleMode mode) override;
  // Allows the two landscape orientations (phones and tablets; desktops ignore it).
  void requestLandscape() override;
  // Opens http(s) links in the browser; anything else is logged and refused.
  void openUrl(const std::string& url) override;
};

}  // namespace eq
