#pragma once
// Where the window opens and what is remembered of it between runs, and the rule that
// keeps a remembered window on the screens there are now. SDL-free, so it is tested
// without a window.
#include <vector>

namespace eq::sdl {

// A screen's usable area (without panels and docks), in screen units.
struct ScreenArea {
  int x = 0, y = 0, w = 0, h = 0;
};

// The window as it is when neither fullscreen nor maximised (the size and place it
// returns to), and whether it is fullscreen or maximised.
struct WindowPlacement {
  int width = 960, height = 576;  // the inside, without the frame
  bool hasPosition = false;       // false: centred on the screen
  int x = 0, y = 0;               // where the window is put, in screen units (see fitToScreens)
  bool fullscreen = false;
  bool maximized = false;
  // The window manager's frame around the inside (title bar, borders), as last seen.
  int frameTop = 0, frameLeft = 0, frameBottom = 0, frameRight = 0;
  bool operator==(const WindowPlacement&) const = default;
};

inline constexpr int kMinWindowWidth = 160, kMinWindowHeight = 96;

// Keeps `p`, frame and all, on one of `screens` (the primary first): the screen under the
// window's centre, else the one it overlaps most, else the primary, where a window that
// is on none of them now (a screen unplugged) is centred. With `shrinkToScreen` (a
// remembered size, maybe from a larger screen) the size is clamped so the framed window
// fits that screen; a window with a position is moved so that it lies on the screen.
// `positionIsFrame`: x, y place the frame's top-left (X11), else the inside's. No
// screens: `p` unchanged.
WindowPlacement fitToScreens(WindowPlacement p, const std::vector<ScreenArea>& screens, bool shrinkToScreen,
                             bool positionIsFrame = false);

}  // namespace eq::sdl
