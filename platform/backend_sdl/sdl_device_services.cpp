#include "platform/backend_sdl/sdl_device_services.h"

#include <SDL.h>

#include "platform/base/log.h"

namespace eq {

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
  if (!isOpenableUrl(url)) {
    logWarn("openUrl: refused '", url.substr(0, 200), "': only http and https links are opened");
    return;
  }
  if (SDL_OpenURL(url.c_str()) != 0) logWarn("openUrl: could not open ", url, ": ", SDL_GetError());
}

}  // namespace eq
