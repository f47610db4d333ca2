#include "platform/backend_sdl/window_placement.h"

#include <algorithm>

namespace eq::sdl {

namespace {
long overlap(const WindowPlacement& p, const ScreenArea& s) {
  long w = std::min(p.x + p.width, s.x + s.w) - std::max(p.x, s.x);
  long h = std::min(p.y + p.height, s.y + s.h) - std::max(p.y, s.y);
  return w > 0 && h > 0 ? w * h : 0;
}
}  // namespace

WindowPlacement fitToScreens(WindowPlacement p, const std::vector<ScreenArea>& screens, bool shrinkToScreen) {
  if (screens.empty()) return p;
  const ScreenArea* screen = &screens.front();
  if (p.hasPosition) {
    long cx = p.x + p.width / 2, cy = p.y + p.height / 2;
    const ScreenArea* under = nullptr;
    const ScreenArea* most = nullptr;
    long best = 0;
    for (const ScreenArea& s : screens) {
      if (!under && cx >= s.x && cx < s.x + s.w && cy >= s.y && cy < s.y + s.h) under = &s;
      if (long o = overlap(p, s); o > best) best = o, most = &s;
    }
    if (under) screen = under;
    else if (most) screen = most;
    else p.hasPosition = false;
  }
  if (shrinkToScreen) {
    p.width = std::max(kMinWindowWidth, std::min(p.width, screen->w));
    p.height = std::max(kMinWindowHeight, std::min(p.height, screen->h));
  }
  if (p.hasPosition) {
    // Right and bottom first, so a window larger than the screen keeps its top-left on it.
    p.x = std::max(screen->x, std::min(p.x, screen->x + screen->w - p.width));
    p.y = std::max(screen->y, std::min(p.y, screen->y + screen->h - p.height));
  } else {
    p.hasPosition = true;
    p.x = screen->x + (screen->w - p.width) / 2;
    p.y = screen->y + (screen->h - p.height) / 2;
    if (p.width > screen->w) p.x = screen->x;
    if (p.height > screen->h) p.y = screen->y;
  }
  return p;
}

}  // namespace eq::sdl
