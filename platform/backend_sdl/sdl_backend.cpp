#include "platform/backend_sdl/sdl_backend.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <cmath>
#include <optional>
#include <vector>

#include "platform/backend_sdl/pointer_input.h"
#include "platform/backend_sdl/sdl_events.h"
#include "platform/backend_sdl/window_icon.h"
#include "platform/backend_sdl/window_keys.h"
#include "platform/base/log.h"
#include "platform/render/renderer.h"
#include "platform/runtime/runtime.h"

namespace eq {

namespace {
// Longest sleep on a still screen; one wake-up a second costs nothing measurable.
constexpr double kMaxSleepMs = 1000;
// While a link's opener runs, how often the loop looks whether it has failed.
constexpr int kLinkPollMs = 100;

}  // namespace

struct SdlBackend::Impl {
  BackendOptions options;
  SDL_Window* window = nullptr;
  SDL_Renderer* sdlRenderer = nullptr;
  SDL_Texture* texture = nullptr;
  // The window's own surface, when frames go straight to it: only the damaged rows are
  // copied and sent, which costs far less than re-presenting a whole texture.
  SDL_Surface* surface = nullptr;
  bool useSurface = false;
  int texW = 0, texH = 0;
  SDL_Cursor* arrowCursor = nullptr;
  SDL_Cursor* handCursor = nullptr;
  bool handShown = false;
  RealClockSource realClock;
  SdlDeviceServices device{realClock};
  SdlAudioOutput audio;
  sdl::PointerTranslator pointer;
  sdl::ActivityTracker activity;
  bool quit = false;
  bool fullscreen = false;
  int windowedW = 0, windowedH = 0;  // size to return to when leaving fullscreen
  sdl::WindowPlacement normal;       // the last size and place seen out of fullscreen, unmaximised
  // On X11 the window manager puts the frame, not the inside, where the window is asked
  // to go; the place kept is the frame's, so a window reopens where it was.
  bool positionsAreFrames = false;
  bool needsPresent = true;  // the window lost its picture (expose, restore, resize)
  bool outputDirty = true;   // re-read the drawable size before the next draw
  bool fullUpload = true;
  bool firstPresented = false;

  ~Impl() {
    audio.detach();
    if (texture) SDL_DestroyTexture(texture);
    if (sdlRenderer) SDL_DestroyRenderer(sdlRenderer);
    if (window) SDL_DestroyWindow(window);
    if (arrowCursor) SDL_FreeCursor(arrowCursor);
    if (handCursor) SDL_FreeCursor(handCursor);
    SDL_Quit();
  }

  void handle(const SDL_Event& e, Runtime& rt, bool driven);
  void handleKey(const SDL_KeyboardEvent& key);
  void waitEvents(double ms, Runtime& rt, bool driven);
  void syncOutput(Renderer& r);
  void draw(Runtime& rt, Renderer& r);
  void updateCursor(const Stage& stage);
  void setFullscreen(bool on);
  void noteNormalPlacement();
};

namespace {
// The screens' usable areas, the primary first.
std::vector<sdl::ScreenArea> screenAreas() {
  std::vector<sdl::ScreenArea> screens;
  for (int i = 0, n = SDL_GetNumVideoDisplays(); i < n; ++i) {
    SDL_Rect r{};
    if (SDL_GetDisplayUsableBounds(i, &r) != 0 && SDL_GetDisplayBounds(i, &r) != 0) continue;
    if (r.w > 0 && r.h > 0) screens.push_back({r.x, r.y, r.w, r.h});
  }
  return screens;
}

// Frames are ARGB32 words, so a 32-bit xRGB window surface takes their rows as they are.
// EQ_PRESENT=renderer forces the texture path (for comparisons and odd displays).
bool surfaceSuits(SDL_Window* window) {
  const char* forced = SDL_getenv("EQ_PRESENT");
  if (forced && std::string(forced) == "renderer") return false;
  SDL_Surface* s = SDL_GetWindowSurface(window);
  return s && s->format->BytesPerPixel == 4 && s->format->Rmask == 0xff0000 && s->format->Gmask == 0xff00 &&
         s->format->Bmask == 0xff;
}
}  // namespace

Result<std::unique_ptr<SdlBackend>> SdlBackend::open(const BackendOptions& options) {
  // A plain shared-memory surface; an environment variable of the same name still wins.
  SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
  // Normal idle mode lets the screen saver run; games ask for KeepAwake when they need it.
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
  // Touches arrive as finger events; the mouse events SDL makes from them are dropped.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
    return Error{"window", std::string("SDL could not start its video system: ") + SDL_GetError() +
                               "; is a display available (DISPLAY or WAYLAND_DISPLAY)? For runs without one use --headless"};
  auto impl = std::make_unique<Impl>();
  impl->options = options;
  const char* driver = SDL_GetCurrentVideoDriver();
  impl->positionsAreFrames = driver && std::string(driver) == "x11";
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_SHOWN;
  if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  sdl::WindowPlacement place;
  int x = SDL_WINDOWPOS_CENTERED, y = SDL_WINDOWPOS_CENTERED;
  if (options.remembered) {
    place = *options.remembered;
    place.width = options.width, place.height = options.height;
    place = sdl::fitToScreens(place, screenAreas(), options.sizeRemembered, impl->positionsAreFrames);
    x = place.x, y = place.y;
    if (place.maximized) flags |= SDL_WINDOW_MAXIMIZED;
  } else {
    place.width = options.width, place.height = options.height;
  }
  impl->window = SDL_CreateWindow(options.title.c_str(), x, y, place.width, place.height, flags);
  if (!impl->window) return Error{"window", std::string("could not be made: ") + SDL_GetError()};
  impl->fullscreen = options.fullscreen;
  impl->normal = place;
  impl->windowedW = place.width, impl->windowedH = place.height;
  if (!options.fullscreen && !place.maximized) impl->noteNormalPlacement();
  sdl::setWindowIcon(impl->window, options.iconSvg);
  SDL_SetWindowMinimumSize(impl->window, 160, 96);
  impl->useSurface = surfaceSuits(impl->window);
  if (impl->useSurface) {
    logInfo("window: drawing to the window surface");
  } else {
    impl->sdlRenderer = SDL_CreateRenderer(impl->window, -1, SDL_RENDERER_PRESENTVSYNC);
    if (!impl->sdlRenderer) impl->sdlRenderer = SDL_CreateRenderer(impl->window, -1, 0);
    if (!impl->sdlRenderer) return Error{"window", std::string("has no renderer: ") + SDL_GetError()};
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(impl->sdlRenderer, &info) == 0) logInfo("window: SDL renderer ", info.name);
  }
  impl->arrowCursor = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
  impl->handCursor = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
  return std::unique_ptr<SdlBackend>(new SdlBackend(std::move(impl)));
}

SdlBackend::SdlBackend(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
SdlBackend::~SdlBackend() = default;

DeviceServices& SdlBackend::device() { return impl_->device; }
SdlAudioOutput& SdlBackend::audio() { return impl_->audio; }
void SdlBackend::quit() { impl_->quit = true; }
bool SdlBackend::quitRequested() const { return impl_->quit; }
bool SdlBackend::fullscreen() const { return impl_->fullscreen; }
void SdlBackend::setFullscreen(bool on) { impl_->setFullscreen(on); }

sdl::WindowPlacement SdlBackend::placement() const {
  Impl& m = *impl_;
  m.noteNormalPlacement();
  sdl::WindowPlacement p = m.normal;
  p.hasPosition = true;
  p.fullscreen = m.fullscreen;
  p.maximized = (SDL_GetWindowFlags(m.window) & SDL_WINDOW_MAXIMIZED) != 0;
  return p;
}

void SdlBackend::Impl::noteNormalPlacement() {
  // Maximised, fullscreen and minimised sizes are the screen's, not the window's own.
  if (SDL_GetWindowFlags(window) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MAXIMIZED | SDL_WINDOW_MINIMIZED)) return;
  if (fullscreen) return;
  SDL_GetWindowPosition(window, &normal.x, &normal.y);
  SDL_GetWindowSize(window, &normal.width, &normal.height);
  normal.hasPosition = true;
  int top = 0, left = 0, bottom = 0, right = 0;
  if (SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right) != 0 || top + left + bottom + right == 0) return;
  // Until the window manager has framed the window the frame is not known: keep the last.
  normal.frameTop = top, normal.frameLeft = left, normal.frameBottom = bottom, normal.frameRight = right;
  if (positionsAreFrames) normal.x -= left, normal.y -= top;
}

void SdlBackend::Impl::setFullscreen(bool on) {
  if (on == fullscreen) return;
  if (on) SDL_GetWindowSize(window, &windowedW, &windowedH);
  if (SDL_SetWindowFullscreen(window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
    logWarn("window: fullscreen could not be ", on ? "entered" : "left", ": ", SDL_GetError());
    return;
  }
  fullscreen = on;
  // Without a window manager SDL keeps the fullscreen size after leaving; saying the
  // windowed size again brings both back in step.
  if (!on && windowedW > 0) SDL_SetWindowSize(window, windowedW, windowedH);
  outputDirty = needsPresent = true;
}

void SdlBackend::Impl::handleKey(const SDL_KeyboardEvent& key) {
  const char* name = SDL_GetKeyName(key.keysym.sym);
  if (!name || !*name) return;
  sdl::KeyMods mods;
  mods.ctrl = (key.keysym.mod & KMOD_CTRL) != 0;
  mods.alt = (key.keysym.mod & KMOD_ALT) != 0;
  mods.shift = (key.keysym.mod & KMOD_SHIFT) != 0;
  switch (sdl::windowKeyFor(name, mods, key.repeat != 0, fullscreen)) {
    case sdl::WindowKey::ToggleFullscreen: setFullscreen(!fullscreen); return;
    case sdl::WindowKey::Quit: quit = true; return;  // the same way out as closing the window
    case sdl::WindowKey::Ignore: return;
    case sdl::WindowKey::LeaveFullscreenPassOn: setFullscreen(false); break;
    case sdl::WindowKey::PassOn: break;
  }
  if (options.onKey) options.onKey(name);
}

void SdlBackend::Impl::handle(const SDL_Event& e, Runtime& rt, bool driven) {
  if (e.type == SDL_QUIT || e.type == SDL_APP_TERMINATING) {
    quit = true;
    return;
  }
  if (e.type == SDL_KEYDOWN) {
    handleKey(e.key);
    return;
  }
  if (e.type == SDL_WINDOWEVENT) {
    switch (e.window.event) {
      case SDL_WINDOWEVENT_SIZE_CHANGED:
      case SDL_WINDOWEVENT_RESIZED:
        outputDirty = needsPresent = true;
        noteNormalPlacement();
        break;
      case SDL_WINDOWEVENT_MOVED: noteNormalPlacement(); break;
      case SDL_WINDOWEVENT_EXPOSED: needsPresent = true; break;
      default: break;
    }
  }
  if (std::optional<sdl::ActivitySignal> signal = sdl::activityOf(e)) {
    bool wasDrawable = activity.drawable();
    std::optional<bool> change = activity.update(*signal);
    if (activity.drawable() && !wasDrawable) needsPresent = outputDirty = true;
    if (change && !driven) {
      if (*change) {
        rt.activate();
      } else {
        rt.deactivate();
      }
    }
  }
  if (driven) return;  // the script owns the pointer
  int w = 0, h = 0;
  SDL_GetWindowSize(window, &w, &h);
  sdl::deliverPointerEvent(e, pointer, w, h, rt);
}

void SdlBackend::Impl::waitEvents(double ms, Runtime& rt, bool driven) {
  SDL_Event e;
  int timeout = ms <= 0 ? 0 : static_cast<int>(std::ceil(std::min(ms, kMaxSleepMs)));
  bool presentPending = needsPresent && activity.drawable();  // a minimised window waits for restore
  if (device.linksPending()) timeout = std::min(timeout, kLinkPollMs);
  if (timeout > 0 && !presentPending && SDL_WaitEventTimeout(&e, timeout)) handle(e, rt, driven);
  while (!quit && SDL_PollEvent(&e)) handle(e, rt, driven);
  if (device.pollLinks()) needsPresent = true;  // a note may be on the stage now
}

void SdlBackend::Impl::syncOutput(Renderer& r) {
  if (!outputDirty) return;
  outputDirty = false;
  int w = 0, h = 0;
  if (useSurface) {
    surface = SDL_GetWindowSurface(window);  // a resize replaces it
    if (!surface) {
      logError("window: no surface: ", SDL_GetError());
      texW = texH = 0;
      return;
    }
    w = surface->w, h = surface->h;
    if (w == texW && h == texH) return;
  } else {
    if (SDL_GetRendererOutputSize(sdlRenderer, &w, &h) != 0 || w <= 0 || h <= 0) return;
    if (texture && w == texW && h == texH) return;
    if (texture) SDL_DestroyTexture(texture);
    texture = SDL_CreateTexture(sdlRenderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w, h);
    if (!texture) {
      logError("window: no ", w, "x", h, " texture: ", SDL_GetError());
      texW = texH = 0;
      return;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
  }
  texW = w, texH = h;
  r.setOutputSize(w, h);
  fullUpload = true;
  logDebug("window: drawing at ", w, "x", h, " pixels");
}

void SdlBackend::Impl::draw(Runtime& rt, Renderer& r) {
  if (!activity.drawable()) return;
  syncOutput(r);
  if (texW == 0 || (!useSurface && !texture) || (useSurface && !surface)) {
    needsPresent = false;  // nothing to show until the next resize brings an output
    return;
  }
  bool pictureLost = needsPresent;  // expose, restore or resize: the whole window again
  std::vector<SDL_Rect> sent;
  const TimeMs renderStart = realClock.now();
  const bool rendered = r.render(rt.stage());
  const TimeMs renderEnd = realClock.now();
  if (rendered || fullUpload) {
    PixelView px = r.pixels();
    std::vector<Rect> damage = fullUpload ? std::vector<Rect>{Rect::of(0, 0, texW, texH)} : r.lastDamageRects();
    if (px.data && px.width == texW && px.height == texH) {
      for (const Rect& d : damage) {
        if (d.empty) continue;
        int x0 = std::clamp(static_cast<int>(std::floor(d.x)), 0, texW);
        int y0 = std::clamp(static_cast<int>(std::floor(d.y)), 0, texH);
        int x1 = std::clamp(static_cast<int>(std::ceil(d.right())), 0, texW);
        int y1 = std::clamp(static_cast<int>(std::ceil(d.bottom())), 0, texH);
        if (x1 <= x0 || y1 <= y0) continue;
        SDL_Rect rect{x0, y0, x1 - x0, y1 - y0};
        const uint8_t* src = px.data + static_cast<size_t>(y0) * px.stride + x0 * 4;
        if (useSurface) {
          auto* dst = static_cast<uint8_t*>(surface->pixels) + static_cast<size_t>(y0) * surface->pitch + x0 * 4;
          for (int row = 0; row < rect.h; ++row)
            std::memcpy(dst + static_cast<size_t>(row) * surface->pitch, src + static_cast<size_t>(row) * px.stride,
                        static_cast<size_t>(rect.w) * 4);
        } else {
          SDL_UpdateTexture(texture, &rect, src, px.stride);
        }
        sent.push_back(rect);
      }
      if (!sent.empty()) fullUpload = false;
    }
    needsPresent = true;
  }
  if (!needsPresent) return;
  if (useSurface) {
    // A lost picture is sent whole; a new frame only its damaged rectangles.
    if (pictureLost || sent.empty()) SDL_UpdateWindowSurface(window);
    else SDL_UpdateWindowSurfaceRects(window, sent.data(), static_cast<int>(sent.size()));
  } else {
    SDL_RenderCopy(sdlRenderer, texture, nullptr, nullptr);
    SDL_RenderPresent(sdlRenderer);
  }
  needsPresent = false;
  if (options.onPresented) options.onPresented(rendered ? renderEnd - renderStart : 0, realClock.now() - renderEnd);
  if (!firstPresented) {
    firstPresented = true;
    if (options.startClock)
      logInfo("first frame presented after ", static_cast<long>(std::lround(options.startClock->now())), " ms");
  }
}

void SdlBackend::Impl::updateCursor(const Stage& stage) {
  bool hand = stage.wantsHandCursor();
  if (hand == handShown) return;
  handShown = hand;
  SDL_Cursor* c = hand ? handCursor : arrowCursor;
  if (c) SDL_SetCursor(c);
}

void SdlBackend::run(Runtime& rt, Renderer& r) {
  Impl& m = *impl_;
  m.needsPresent = m.outputDirty = true;
  m.draw(rt, r);
  auto moving = [&rt] { return rt.needsFrames() || !rt.mixer().channels().empty(); };
  while (!m.quit) {
    TimeMs now = rt.clock().now();
    TimeMs timerAt = rt.nextTimerTime();
    const bool still = !moving();
    TimeMs wakeAt = still ? now + kMaxSleepMs : rt.nextFrameTime();
    if (timerAt >= 0) wakeAt = std::min(wakeAt, timerAt);
    if (still) m.audio.pauseIfSilent();
    m.waitEvents(wakeAt - now, rt, false);
    if (m.quit) break;
    now = rt.clock().now();
    timerAt = rt.nextTimerTime();
    bool timerDue = timerAt >= 0 && timerAt <= now;
    bool anim = moving();
    if ((anim && now >= rt.nextFrameTime()) || (!anim && timerDue)) {
      // On a still screen a timer gets a whole frame, so whatever it changed is drawn.
      rt.runFrame();
      m.updateCursor(rt.stage());
      m.draw(rt, r);
    } else if (timerDue) {
      rt.runDueTimers();
    }
    if (m.needsPresent) m.draw(rt, r);
  }
}

void SdlBackend::runDriven(Runtime& rt, Renderer& r, Step step) {
  Impl& m = *impl_;
  m.needsPresent = m.outputDirty = true;
  TimeMs nextStep = m.realClock.now();
  while (!m.quit) {
    m.waitEvents(nextStep - m.realClock.now(), rt, true);
    if (m.quit) break;
    if (m.realClock.now() >= nextStep) {
      double delay = step();
      if (delay < 0) break;
      nextStep = m.realClock.now() + delay;
      m.updateCursor(rt.stage());
    }
    m.draw(rt, r);
  }
  m.draw(rt, r);
}

}  // namespace eq
