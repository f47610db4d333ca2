/*
 * Rasterises the SVG at each size in kIconSizes and hands the pictures to the window, one through
 * SDL and then all of them through an X11 property. Drawing is finished before the window is
 * touched, so a size that fails leaves the icon as it was.
 */
#include "platform/backend_sdl/window_icon.h"

#include <cstdint>
#include <vector>

#include "platform/base/log.h"
#include "platform/render/renderer.h"

// Last: Xlib's macros (Status, Bool, None) would clash with the platform's names.
#include <SDL.h>
#include <SDL_syswm.h>

#if defined(SDL_VIDEO_DRIVER_X11) && defined(EQ_HAVE_X11)
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#define EQ_X11_ICONS 1
#endif

namespace eq::sdl {

namespace {
// Must be one of kIconSizes, or the loop in setWindowIcon finds no picture for SDL.
constexpr int kSdlIconSize = 64;

struct IconRaster {
  int size;
  std::vector<uint32_t> argb;
};

// _NET_WM_ICON holds every size, each as its width, its height and its pixels, one
// 32-bit value in each long.
void setAllSizesOnX11(SDL_Window* window, const std::vector<IconRaster>& rasters) {
#ifdef EQ_X11_ICONS
  SDL_SysWMinfo info;
  // SDL_GetWindowWMInfo checks the version in the struct, so it is filled in before the call.
  SDL_VERSION(&info.version);
  // An SDL built with X11 may still run on another driver, where the X11 members of `info` mean
  // nothing.
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
  std::vector<unsigned long> data;
  for (const IconRaster& r : rasters) {
    data.push_back(static_cast<unsigned long>(r.size));
    data.push_back(static_cast<unsigned long>(r.size));
    // Each pixel is widened to a long, as Xlib expects for format 32: the 16 px icon takes 2 + 256
    // entries.
    data.insert(data.end(), r.argb.begin(), r.argb.end());
  }
  Display* display = info.info.x11.display;
  Atom icon = XInternAtom(display, "_NET_WM_ICON", False);
  XChangeProperty(display, info.info.x11.window, icon, XA_CARDINAL, 32, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(data.data()), static_cast<int>(data.size()));
  XFlush(display);
#else
  (void)window;
  (void)rasters;
#endif
}
}  // namespace

void setWindowIcon(SDL_Window* window, std::string_view svg) {
  if (!window || svg.empty()) return;
  std::vector<IconRaster> rasters;
  for (int size : kIconSizes) {
    Result<std::vector<uint32_t>> r = rasteriseSvgText(svg, size, size);
    if (!r) {
      logWarn("window: the icon cannot be drawn (", r.error().message(), "); the window has the system's icon");
      return;
    }
    rasters.push_back({size, std::move(r.value())});
  }
  for (IconRaster& r : rasters) {
    if (r.size != kSdlIconSize) continue;
    // The surface borrows the raster's pixels without copying them, so `rasters` must outlive it.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(r.argb.data(), r.size, r.size, 32, r.size * 4,
                                                        SDL_PIXELFORMAT_ARGB8888);
    if (!s) {
      logWarn("window: no icon surface: ", SDL_GetError());
      return;
    }
    SDL_SetWindowIcon(window, s);
    SDL_FreeSurface(s);
  }
  setAllSizesOnX11(window, rasters);
}

}  // namespace eq::sdl
