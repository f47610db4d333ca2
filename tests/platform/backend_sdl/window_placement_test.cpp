/*
 * Checks fitToScreens, which takes a saved window placement and the screens now present and
 * returns a placement that lies on one of them. The expected numbers come from picking a screen,
 * limiting the size to it and then moving the window in. Later cases add the window manager's
 * frame and a placement without a position.
 */
#include "platform/backend_sdl/window_placement.h"

#include <gtest/gtest.h>

namespace eq::sdl {
namespace {

// Sets hasPosition, without which the window would be centred and x and y would not count; the
// frame sizes keep their defaults.
WindowPlacement at(int x, int y, int w, int h) {
  WindowPlacement p;
  p.hasPosition = true;
  p.x = x, p.y = y, p.width = w, p.height = h;
  return p;
}

// A 1920 x 1080 primary with a 30 px panel on top, and a 1280 x 1024 screen to its right.
const std::vector<ScreenArea> kTwoScreens = {{0, 30, 1920, 1050}, {1920, 0, 1280, 1024}};

TEST(WindowPlacement, ARememberedWindowIsKeptOnTheScreensThereAreNow) {
  struct Case {
    const char* name;
    WindowPlacement saved;
    // False keeps an oversized window's size and corrects only its position, to the top-left of
    // the usable area.
    bool shrink;
    WindowPlacement want;
  } const cases[] = {
      {"on the primary: as it was", at(100, 200, 960, 576), true, at(100, 200, 960, 576)},
      {"on the second screen: as it was", at(2000, 100, 800, 600), true, at(2000, 100, 800, 600)},
      {"larger than its screen: clamped to it", at(50, 60, 2560, 1440), true, at(0, 30, 1920, 1050)},
      {"larger than the second screen", at(2100, 10, 1600, 1200), true, at(1920, 0, 1280, 1024)},
      {"from the command line: the size kept", at(50, 60, 2560, 1440), false, at(0, 30, 2560, 1440)},
      {"under the panel: moved down", at(300, 0, 960, 576), true, at(300, 30, 960, 576)},
      {"past the bottom right: moved in", at(1500, 900, 960, 576), true, at(960, 504, 960, 576)},
      {"mostly on the second screen", at(1800, 100, 800, 600), true, at(1920, 100, 800, 600)},
      {"on a screen unplugged since: centred on the primary", at(5000, 3000, 960, 576), true,
       at(480, 267, 960, 576)},
      {"too small: the window's least size", at(10, 40, 20, 10), true, at(10, 40, 160, 96)},
  };
  // Past the bottom right, x becomes 1920 - 960 = 960 and y becomes 30 + 1050 - 576 = 504.
  // Centred, y is 30 + (1050 - 576) / 2 = 267, so the panel's height counts. The window at x 1800
  // has 120 px on the primary and 680 on the second screen, so it moves to 1920.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WindowPlacement got = fitToScreens(c.saved, kTwoScreens, c.shrink);
    EXPECT_EQ(got.x, c.want.x);
    EXPECT_EQ(got.y, c.want.y);
    EXPECT_EQ(got.width, c.want.width);
    EXPECT_EQ(got.height, c.want.height);
  }
}

// With the window manager's frame (a 20 px title bar, 1 px borders) the whole framed
// window is fitted: by its frame's top-left on X11, by its inside's elsewhere.
TEST(WindowPlacement, TheFrameIsOnTheScreenToo) {
  WindowPlacement big = at(0, 0, 3000, 2000);
  big.frameTop = 20, big.frameLeft = big.frameRight = big.frameBottom = 1;
  const std::vector<ScreenArea> one = {{0, 0, 1600, 900}};
  WindowPlacement asFrame = fitToScreens(big, one, true, true);
  // The frame takes its share of the screen first: 1600 - 1 - 1 = 1598 and 900 - 20 - 1 = 879.
  EXPECT_EQ(asFrame.width, 1598);
  EXPECT_EQ(asFrame.height, 879);
  EXPECT_EQ(asFrame.x, 0);
  EXPECT_EQ(asFrame.y, 0);
  WindowPlacement asInside = fitToScreens(big, one, true, false);
  EXPECT_EQ(asInside.width, 1598);
  // The window sits in the same place as before, but its inside starts after the left border and
  // the title bar.
  EXPECT_EQ(asInside.x, 1);
  EXPECT_EQ(asInside.y, 20);
  WindowPlacement corner = at(1500, 850, 400, 300);
  corner.frameTop = 20, corner.frameLeft = corner.frameRight = corner.frameBottom = 1;
  WindowPlacement moved = fitToScreens(corner, one, true, true);
  // The framed size is 400 + 2 by 300 + 21, and that is what must end at the screen's corner.
  EXPECT_EQ(moved.x, 1600 - 402);
  EXPECT_EQ(moved.y, 900 - 321);
}

TEST(WindowPlacement, NoPositionIsCentredAndStatesAreKept) {
  WindowPlacement p;
  p.width = 4000, p.height = 3000, p.fullscreen = true, p.maximized = true;
  WindowPlacement got = fitToScreens(p, kTwoScreens, true);
  EXPECT_EQ(got, (WindowPlacement{1920, 1050, true, 0, 30, true, true}));  // no frame known
  p.width = 960, p.height = 576;
  got = fitToScreens(p, kTwoScreens, true);
  EXPECT_EQ(got.x, 480);
  EXPECT_EQ(got.y, 267);
  EXPECT_EQ(fitToScreens(p, {}, true), p);  // no screen known: nothing to fit to
}

}  // namespace
}  // namespace eq::sdl
