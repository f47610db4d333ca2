/*
 * Carries the window's size, position, fullscreen and maximised state between a record in the
 * LocalStore and the options a window is opened with. Loading turns the record into a checked
 * placement, applying lays that under the command-line options, and saving writes a placement back
 * under the same keys. Loading judges the values in parts: a bad size rejects the whole placement,
 * while a bad position or frame costs only that part.
 */
#include "app/window_state.h"

#include <cmath>

#include "platform/base/log.h"

namespace eq::app {

namespace {
// Far beyond any desktop of screens, yet keeps sums of positions and sizes in an int.
constexpr double kMaxCoordinate = 1 << 20;
constexpr double kMaxSize = 16384;
constexpr double kMaxFrame = 1000;

std::optional<int> wholeNumber(const Value& v, double lo, double hi) {
  if (!v.isNumber()) return std::nullopt;
  double n = v.asNumber();
  if (!std::isfinite(n) || n != std::floor(n) || n < lo || n > hi) return std::nullopt;
  return static_cast<int>(n);
}
}  // namespace

std::optional<sdl::WindowPlacement> loadWindowPlacement(LocalStore& store) {
  Result<Record*> opened = store.open(kWindowRecord);
  if (!opened) {
    logWarn("window state: ", opened.error().message(), "; the window opens at its default size");
    return std::nullopt;
  }
  const Record& r = *opened.value();
  if (r.values().empty()) return std::nullopt;
  const std::string where = "window state " + store.pathOf(kWindowRecord);
  std::optional<int> w = wholeNumber(r.get("width"), sdl::kMinWindowWidth, kMaxSize);
  std::optional<int> h = wholeNumber(r.get("height"), sdl::kMinWindowHeight, kMaxSize);
  if (!w || !h) {
    logWarn(where, ": 'width' and 'height' must be whole numbers from 160 x 96 to 16384; the window opens at its "
                   "default size, and the file is rewritten when it closes");
    return std::nullopt;
  }
  sdl::WindowPlacement p;
  p.width = *w, p.height = *h;
  std::optional<int> x = wholeNumber(r.get("x"), -kMaxCoordinate, kMaxCoordinate);
  std::optional<int> y = wholeNumber(r.get("y"), -kMaxCoordinate, kMaxCoordinate);
  // Position counts only as a pair: x = 100 with no y leaves hasPosition untouched, though the
  // size read above still stands.
  if (x && y) {
    p.hasPosition = true;
    p.x = *x, p.y = *y;
  } else if (r.has("x") || r.has("y")) {
    logWarn(where, ": 'x' and 'y' must be whole numbers; the window opens centred");
  }
  p.fullscreen = r.get("fullscreen").asBool(false);
  p.maximized = r.get("maximized").asBool(false);
  // The frame only adjusts the fit to the screen; a bad one is dropped quietly.
  std::optional<int> frame[4];
  const char* kFrameKeys[4] = {"frameTop", "frameLeft", "frameBottom", "frameRight"};
  for (int i = 0; i < 4; ++i) frame[i] = wholeNumber(r.get(kFrameKeys[i]), 0, kMaxFrame);
  if (frame[0] && frame[1] && frame[2] && frame[3]) {
    p.frameTop = *frame[0], p.frameLeft = *frame[1], p.frameBottom = *frame[2], p.frameRight = *frame[3];
  }
  return p;
}

Status saveWindowPlacement(LocalStore& store, const sdl::WindowPlacement& p) {
  Result<Record*> opened = store.open(kWindowRecord);
  if (!opened) return opened.error();
  Record& r = *opened.value();
  // Without the clear, an x and y from an earlier save would survive when this placement has no
  // position.
  r.clear();
  r.set("width", p.width);
  r.set("height", p.height);
  if (p.hasPosition) {
    r.set("x", p.x);
    r.set("y", p.y);
  }
  r.set("fullscreen", p.fullscreen);
  r.set("maximized", p.maximized);
  r.set("frameTop", p.frameTop);
  r.set("frameLeft", p.frameLeft);
  r.set("frameBottom", p.frameBottom);
  r.set("frameRight", p.frameRight);
  return r.writeOut();
}

void applyWindowPlacement(const AppOptions& o, const std::optional<sdl::WindowPlacement>& remembered,
                          BackendOptions& window) {
  window.width = o.width;
  window.height = o.height;
  window.fullscreen = o.fullscreen;
  if (!remembered) return;
  sdl::WindowPlacement p = *remembered;
  if (!o.widthGiven) window.width = p.width;
  if (!o.heightGiven) window.height = p.height;
  // One given dimension is enough to clear this. With 1280 x 720 remembered and only --width 1000,
  // the window gets 1000 x 720 and the maximised flag is dropped below.
  window.sizeRemembered = !o.widthGiven && !o.heightGiven;
  if (!o.fullscreenGiven) window.fullscreen = p.fullscreen;
  // A size asked for is the window's own, not the screen's.
  p.maximized = p.maximized && window.sizeRemembered;
  window.remembered = p;
}

}  // namespace eq::app
