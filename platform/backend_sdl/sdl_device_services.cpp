/*
 * Serves device requests: screen idling, orientation and opening web links. With EQ_LINK_OPENER a
 * link can fail at once in openUrl or later, when the window loop calls pollLinks; without it SDL
 * opens the link and only an immediate failure is seen. Both kinds of failure are logged and go to
 * reportLinkFailed.
 */
#include "platform/backend_sdl/sdl_device_services.h"

#include <SDL.h>

#include "platform/base/log.h"

#ifdef EQ_LINK_OPENER
#include "platform/backend_sdl/link_opener.h"
#endif

namespace eq {

#ifdef EQ_LINK_OPENER
SdlDeviceServices::SdlDeviceServices(const ClockSource& clock)
    : SdlDeviceServices(clock, std::make_unique<sdl::LinkOpener>()) {}
#else
namespace sdl {
class LinkOpener {};  // SDL opens links here; nothing to watch
}  // namespace sdl
SdlDeviceServices::SdlDeviceServices(const ClockSource& clock) : SdlDeviceServices(clock, nullptr) {}
#endif
SdlDeviceServices::SdlDeviceServices(const ClockSource& clock, std::unique_ptr<sdl::LinkOpener> opener)
    : clock_(clock), opener_(std::move(opener)) {}
// Defaulted here, where LinkOpener is a complete type, because unique_ptr cannot delete an
// incomplete one.
SdlDeviceServices::~SdlDeviceServices() = default;

void SdlDeviceServices::setIdleMode(IdleMode mode) {
  if (mode == IdleMode::KeepAwake) {
    SDL_DisableScreenSaver();
  } else {
    SDL_EnableScreenSaver();
  }
}

void SdlDeviceServices::requestLandscape() {
  SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
}

void SdlDeviceServices::openUrl(const std::string& url) {
  // A refused link is only logged, cut to 200 characters; it does not reach reportLinkFailed.
  if (!isOpenableUrl(url)) {
    logWarn("openUrl: refused '", url.substr(0, 200), "': only http and https links are opened");
    return;
  }
#ifdef EQ_LINK_OPENER
  std::string why;
  if (opener_->start(url, clock_.now(), why)) return;
#else
  if (SDL_OpenURL(url.c_str()) == 0) return;
  std::string why = SDL_GetError();
#endif
  logWarn("openUrl: no browser could be started for ", url, ": ", why);
  reportLinkFailed(url);
}

bool SdlDeviceServices::pollLinks() {
#ifdef EQ_LINK_OPENER
  if (!opener_->busy()) return false;
  std::vector<sdl::LinkOpener::Failure> failed = opener_->poll(clock_.now());
  for (const sdl::LinkOpener::Failure& f : failed) {
    logWarn("openUrl: no browser could be started for ", f.url, ": ", f.why);
    reportLinkFailed(f.url);
  }
  return !failed.empty();
#else
  return false;
#endif
}

// While true, the window loop caps its sleep at 100 ms, so on a still screen a 1000 ms wait
// becomes 100 and a late failure shows soon.
bool SdlDeviceServices::linksPending() const {
#ifdef EQ_LINK_OPENER
  return opener_->watching(clock_.now());
#else
  return false;
#endif
}

}  // namespace eq
