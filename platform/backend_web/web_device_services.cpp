/*
 * Hands device requests straight to the page's eqw_ functions and keeps no state of its own; only
 * openUrl checks its argument before passing it on.
 */
#include "platform/backend_web/web_device_services.h"

#include "platform/backend_web/web_api.h"
#include "platform/base/log.h"

namespace eq {

void WebDeviceServices::setIdleMode(IdleMode mode) { eqw_keep_awake(mode == IdleMode::KeepAwake); }

void WebDeviceServices::requestLandscape() { eqw_request_landscape(); }

void WebDeviceServices::openUrl(const std::string& url) {
  if (!isOpenableUrl(url)) {
    // At most the first 200 bytes of a refused link reach the log, however long it is.
    logWarn("openUrl: refused '", url.substr(0, 200), "': only http and https links are opened");
    return;
  }
  eqw_open_url(url.c_str());
}

}  // namespace eq
