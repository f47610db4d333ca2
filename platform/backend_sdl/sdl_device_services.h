#pragma once
// Device services on a desktop through SDL: the screen saver, the orientation hint for
// phones, and links opened in the system browser.
#include <memory>

#include "platform/services/device_services.h"
#include "platform/time/clock.h"

namespace eq {

namespace sdl {
class LinkOpener;
}

class SdlDeviceServices final : public DeviceServices {
 public:
  // Links go to the desktop's opener where it has one (else SDL opens them), watched on
  // `clock`, which must outlive these services.
  explicit SdlDeviceServices(const ClockSource& clock);
  // Links go to `opener`, not null (tests give one running a command of their own).
  SdlDeviceServices(const ClockSource& clock, std::unique_ptr<sdl::LinkOpener> opener);
  ~SdlDeviceServices() override;
  SdlDeviceServices(const SdlDeviceServices&) = delete;
  SdlDeviceServices& operator=(const SdlDeviceServices&) = delete;
  // KeepAwake holds the screen saver off; Normal lets it run again.
  void setIdleMode(IdleMode mode) override;
  // Allows the two landscape orientations (phones and tablets; desktops ignore it).
  void requestLandscape() override;
  // Opens http(s) links in the browser; anything else is logged and refused. A link no
  // browser can be started for is logged in one line and reported to the link-failed
  // handler, at once or when pollLinks() finds its opener has failed.
  void openUrl(const std::string& url) override;
  // Reports links whose opener has failed since the last call, and whether there were
  // any (the handler may have changed the stage); the window's loop calls it.
  bool pollLinks();
  // An opener started a moment ago is still running: the loop should poll again soon.
  bool linksPending() const;

 private:
  const ClockSource& clock_;
  std::unique_ptr<sdl::LinkOpener> opener_;  // null where SDL opens links
};

}  // namespace eq
