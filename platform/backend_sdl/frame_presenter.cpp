/*
 * Opens an SDL window and shows finished frames in it by one of two paths fixed at open(): a
 * streaming texture drawn through a renderer, or direct copies into the window's own surface.
 * present() turns the damage into whole-pixel rectangles, copies just those from the frame, then
 * shows the result. A set `surface` pointer in Impl marks the surface path; otherwise `renderer`
 * and `texture` are in use. Pixels outside the damage come from earlier calls, so a caller must
 * report each changed area.
 */
#include "platform/backend_sdl/frame_presenter.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace eq {

struct FramePresenter::Impl {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* texture = nullptr;
  SDL_Surface* surface = nullptr;  // the window's own; freed with the window
  int w = 0, h = 0;
  std::string driver, video;

  // Also cleans up after a failed open(), whose half-filled Impl is dropped on return, hence the
  // null checks. The texture goes before its renderer and the renderer before its window; the last
  // call pairs with SDL_InitSubSystem, which counts its users.
  ~Impl() {
    if (texture) SDL_DestroyTexture(texture);
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
};

Result<std::unique_ptr<FramePresenter>> FramePresenter::open(int width, int height, Options options) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
    return Error{"presenter", std::string("no display: ") + SDL_GetError() + "; set DISPLAY (e.g. run under Xvfb)"};
  auto impl = std::make_unique<Impl>();
  if (const char* video = SDL_GetCurrentVideoDriver()) impl->video = video;
  impl->window = SDL_CreateWindow("Escape Quartet frames", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, width,
                                  height, SDL_WINDOW_SHOWN);
  if (!impl->window) return Error{"presenter", std::string("window could not be made: ") + SDL_GetError()};
  if (options.path == Path::WindowSurface) {
    // SDL does not allow a window surface and a renderer on the same window, so this path returns
    // before a renderer is made.
    SDL_Surface* surface = SDL_GetWindowSurface(impl->window);
    if (!surface) return Error{"presenter", std::string("no window surface: ") + SDL_GetError()};
    // Our frames are ARGB32 words; a 32-bit xRGB surface takes their rows as they are.
    if (surface->format->BytesPerPixel != 4 || surface->format->Rmask != 0xff0000 || surface->format->Bmask != 0xff)
      return Error{"presenter", std::string("window surface is ") + SDL_GetPixelFormatName(surface->format->format) +
                                    ", not 32-bit xRGB"};
    impl->surface = surface;
    impl->w = surface->w, impl->h = surface->h;
    impl->driver = "surface";
    return std::unique_ptr<FramePresenter>(new FramePresenter(std::move(impl)));
  }
  impl->renderer = SDL_CreateRenderer(impl->window, -1, options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
  if (!impl->renderer) return Error{"presenter", std::string("no renderer: ") + SDL_GetError()};
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(impl->renderer, &info) == 0) impl->driver = info.name;
  if (SDL_GetRendererOutputSize(impl->renderer, &impl->w, &impl->h) != 0 || impl->w <= 0 || impl->h <= 0)
    return Error{"presenter", std::string("no output size: ") + SDL_GetError()};
  // Same format, access and blending as the app's window.
  impl->texture = SDL_CreateTexture(impl->renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, impl->w,
                                    impl->h);
  if (!impl->texture) return Error{"presenter", std::string("no texture: ") + SDL_GetError()};
  // The copy replaces what is below it; the frame's alpha is not blended.
  SDL_SetTextureBlendMode(impl->texture, SDL_BLENDMODE_NONE);
  return std::unique_ptr<FramePresenter>(new FramePresenter(std::move(impl)));
}

FramePresenter::FramePresenter(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
FramePresenter::~FramePresenter() = default;

int FramePresenter::width() const { return impl_->w; }
int FramePresenter::height() const { return impl_->h; }
const std::string& FramePresenter::driverName() const { return impl_->driver; }
const std::string& FramePresenter::videoDriverName() const { return impl_->video; }

void FramePresenter::pumpEvents() {
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
  }
}

Status FramePresenter::present(const PixelView& frame, const std::vector<Rect>& damage) {
  Impl& m = *impl_;
  if (!frame.data || frame.width != m.w || frame.height != m.h)
    return Error{"presenter", "frame is " + std::to_string(frame.width) + "x" + std::to_string(frame.height) +
                                  ", the window " + std::to_string(m.w) + "x" + std::to_string(m.h)};
  std::vector<SDL_Rect> rects;
  for (const Rect& d : damage) {
    if (d.empty) continue;
    // Rounds outwards so that a partly covered pixel is included, then clamps to the window: edges
    // at -3.5 and 10.2 become 0 and 11, a width of 11. An area wholly outside shrinks to nothing
    // and is dropped.
    int x0 = std::clamp(static_cast<int>(std::floor(d.x)), 0, m.w);
    int y0 = std::clamp(static_cast<int>(std::floor(d.y)), 0, m.h);
    int x1 = std::clamp(static_cast<int>(std::ceil(d.right())), 0, m.w);
    int y1 = std::clamp(static_cast<int>(std::ceil(d.bottom())), 0, m.h);
    if (x1 > x0 && y1 > y0) rects.push_back(SDL_Rect{x0, y0, x1 - x0, y1 - y0});
  }
  for (const SDL_Rect& rect : rects) {
    // Four bytes a pixel: with a stride of 3200, a rectangle at x 10, y 2 starts at byte 2 * 3200
    // + 10 * 4 = 6440.
    const uint8_t* src = frame.data + static_cast<size_t>(rect.y) * frame.stride + rect.x * 4;
    if (m.surface) {
      auto* dst = static_cast<uint8_t*>(m.surface->pixels) + static_cast<size_t>(rect.y) * m.surface->pitch + rect.x * 4;
      // Row by row, because the surface's pitch and the frame's stride can differ and a rectangle
      // may be narrower than either.
      for (int row = 0; row < rect.h; ++row)
        std::memcpy(dst + static_cast<size_t>(row) * m.surface->pitch, src + static_cast<size_t>(row) * frame.stride,
                    static_cast<size_t>(rect.w) * 4);
    } else if (SDL_UpdateTexture(m.texture, &rect, src, frame.stride) != 0) {
      return Error{"presenter", std::string("upload failed: ") + SDL_GetError()};
    }
  }
  if (m.surface) {
    if (rects.empty()) return okStatus();  // the window still shows the last frame
    if (SDL_UpdateWindowSurfaceRects(m.window, rects.data(), static_cast<int>(rects.size())) != 0)
      return Error{"presenter", std::string("window update failed: ") + SDL_GetError()};
    return okStatus();
  }
  // The whole texture is drawn even for small or empty damage, since SDL does not promise that the
  // back buffer keeps its contents after a present.
  SDL_RenderCopy(m.renderer, m.texture, nullptr, nullptr);
  SDL_RenderPresent(m.renderer);
  return okStatus();
}

}  // namespace eq
