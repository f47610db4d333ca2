/*
 * Fits a window into the current screens in three steps: choose a screen, clamp the size if asked,
 * then place the framed window. The work is done on the frame's outer box, and the result is
 * turned back into the coordinates the caller uses.
 */
#include "platform/backend_sdl/window_placement.h"

#include <algorithm>

namespace eq::sdl {

namespace {
struct Box {
  long x, y, w, h;
};

// The shared area, or 0 when the boxes are apart or only touch. Both sides are tested, since two
// negative ones would multiply to a positive area.
long overlap(const Box& b, const ScreenArea& s) {
  long w = std::min(b.x + b.w, static_cast<long>(s.x) + s.w) - std::max(b.x, static_cast<long>(s.x));
  long h = std::min(b.y + b.h, static_cast<long>(s.y) + s.h) - std::max(b.y, static_cast<long>(s.y));
  return w > 0 && h > 0 ? w * h : 0;
}
}  // namespace

WindowPlacement fitToScreens(WindowPlacement p, const std::vector<ScreenArea>& screens, bool shrinkToScreen,
                             bool positionIsFrame) {
  if (screens.empty()) return p;
  // A negative frame size counts as 0.
  const int frameW = std::max(0, p.frameLeft) + std::max(0, p.frameRight);
  const int frameH = std::max(0, p.frameTop) + std::max(0, p.frameBottom);
  // The whole window on the screen: the frame's top-left is x, y less the frame, or x, y.
  const int toFrameX = positionIsFrame ? 0 : std::max(0, p.frameLeft);
  const int toFrameY = positionIsFrame ? 0 : std::max(0, p.frameTop);
  const ScreenArea* screen = &screens.front();
  if (p.hasPosition) {
    Box outer{static_cast<long>(p.x) - toFrameX, static_cast<long>(p.y) - toFrameY, p.width + frameW, p.height + frameH};
    long cx = outer.x + outer.w / 2, cy = outer.y + outer.h / 2;
    const ScreenArea* under = nullptr;
    const ScreenArea* most = nullptr;
    long best = 0;
    for (const ScreenArea& s : screens) {
      if (!under && cx >= s.x && cx < static_cast<long>(s.x) + s.w && cy >= s.y && cy < static_cast<long>(s.y) + s.h)
        under = &s;
      // Only a larger overlap replaces the best, so the earlier screen wins a tie.
      if (long o = overlap(outer, s); o > best) best = o, most = &s;
    }
    if (under) screen = under;
    else if (most) screen = most;
    else p.hasPosition = false;
  }
  if (shrinkToScreen) {
    // The minimum is applied last and wins on a tiny screen. On one 1920 wide with a 10 wide
    // frame, the inside is at most 1910.
    p.width = std::max(kMinWindowWidth, std::min(p.width, screen->w - frameW));
    p.height = std::max(kMinWindowHeight, std::min(p.height, screen->h - frameH));
  }
  const int outerW = p.width + frameW, outerH = p.height + frameH;
  int frameX, frameY;
  if (p.hasPosition) {
    // Right and bottom first, so a window larger than the screen keeps its top-left on it.
    frameX = std::max(screen->x, std::min(p.x - toFrameX, screen->x + screen->w - outerW));
    frameY = std::max(screen->y, std::min(p.y - toFrameY, screen->y + screen->h - outerH));
  } else {
    // A 960 wide outer box on a 1920 wide screen starts 480 in; one too wide starts at the
    // screen's left edge.
    frameX = outerW > screen->w ? screen->x : screen->x + (screen->w - outerW) / 2;
    frameY = outerH > screen->h ? screen->y : screen->y + (screen->h - outerH) / 2;
  }
  p.hasPosition = true;
  p.x = frameX + toFrameX;
  p.y = frameY + toFrameY;
  return p;
}

}  // namespace eq::sdl
