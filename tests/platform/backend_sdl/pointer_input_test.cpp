/*
 * Checks how raw mouse and finger input becomes stage commands, and how window signals become
 * reports of active or inactive. windowToStage does the scaling, and PointerTranslator adds the
 * filtering, with an empty list for input the stage must not see. The translator and
 * ActivityTracker both carry state from call to call, so in the finger and activity tests the
 * order of the lines matters.
 */
#include "platform/backend_sdl/pointer_input.h"

#include <gtest/gtest.h>

namespace eq::sdl {
namespace {

using Kind = RawPointer::Kind;
using Action = PointerCommand::Action;

TEST(WindowToStage, ScalesEachAxisOnItsOwn) {
  struct Case {
    double winW, winH, x, y, stageX, stageY;
  };
  // Each axis is multiplied by stage size over window size: in the window 1600 wide, x is 800 *
  // 800 / 1600 = 400, while y stays 120 because the heights agree.
  const Case cases[] = {
      {800, 480, 400, 240, 400, 240},    // design size: identity
      {960, 576, 960, 576, 800, 480},    // default window, far corner
      {1600, 480, 800, 120, 400, 120},   // wider only: x squeezed, y kept
      {800, 960, 200, 960, 200, 480},    // taller only
      {1200, 500, 600, 250, 400, 240},   // odd aspect: centre stays centre
      {400, 240, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    Point p = windowToStage(c.x, c.y, c.winW, c.winH, 800, 480);
    EXPECT_DOUBLE_EQ(p.x, c.stageX) << c.winW << "x" << c.winH;
    EXPECT_DOUBLE_EQ(p.y, c.stageY) << c.winW << "x" << c.winH;
  }
  // A window of 0 x 0 gives no ratio to scale by, so the origin is expected, not an infinity or
  // NaN.
  EXPECT_EQ(windowToStage(10, 10, 0, 0, 800, 480), (Point{0, 0}));  // minimised window
}

TEST(PointerTranslator, DropsMouseEventsMadeFromTouches) {
  PointerTranslator t;
  for (Kind k : {Kind::MouseMove, Kind::MouseDown, Kind::MouseUp}) {
    RawPointer e{k, 100, 100, /*fromTouch=*/true};
    EXPECT_TRUE(t.translate(e, 800, 480, 800, 480).empty());
  }
  RawPointer real{Kind::MouseDown, 480, 288};
  EXPECT_EQ(t.translate(real, 960, 576, 800, 480), (std::vector<PointerCommand>{{Action::Down, {400, 240}}}));
}

TEST(PointerTranslator, WheelTurnsAtTheMouseAndNotFromTouches) {
  PointerTranslator t;
  RawPointer wheel{Kind::MouseWheel, 480, 288};
  wheel.wheel = 1.5;
  EXPECT_EQ(t.translate(wheel, 960, 576, 800, 480), (std::vector<PointerCommand>{{Action::Wheel, {400, 240}, 1.5}}));
  wheel.fromTouch = true;
  EXPECT_TRUE(t.translate(wheel, 960, 576, 800, 480).empty());
  wheel.fromTouch = false;
  wheel.wheel = 0;  // a sideways-only turn
  EXPECT_TRUE(t.translate(wheel, 960, 576, 800, 480).empty());
}

TEST(PointerTranslator, OnlyTheLeftButtonPresses) {
  PointerTranslator t;
  // The false clears fromTouch, so the button number 3 is the only reason left to drop this press.
  RawPointer right{Kind::MouseDown, 10, 10, false, 3};
  EXPECT_TRUE(t.translate(right, 800, 480, 800, 480).empty());
}

TEST(PointerTranslator, FirstFingerSteersAndLiftingLeaves) {
  PointerTranslator t;
  // Finger positions are fractions of the window, unlike the mouse's pixels: 0.25 across gives 200
  // on the 800 wide stage.
  auto run = [&](Kind k, double x, double y, int64_t finger) {
    RawPointer e{k, x, y, false, 1, finger};
    return t.translate(e, 1000, 1000, 800, 480);
  };
  EXPECT_EQ(run(Kind::FingerDown, 0.5, 0.5, 7), (std::vector<PointerCommand>{{Action::Down, {400, 240}}}));
  EXPECT_TRUE(run(Kind::FingerDown, 0.1, 0.1, 8).empty());  // a second finger is ignored
  EXPECT_TRUE(run(Kind::FingerMove, 0.2, 0.2, 8).empty());
  EXPECT_EQ(run(Kind::FingerMove, 0.25, 0.5, 7), (std::vector<PointerCommand>{{Action::Move, {200, 240}}}));
  EXPECT_TRUE(run(Kind::FingerUp, 0.1, 0.1, 8).empty());
  // Lifting gives two commands, in this order: Up where the finger ended, then Leave, since a
  // lifted finger no longer points anywhere.
  EXPECT_EQ(run(Kind::FingerUp, 1, 1, 7),
            (std::vector<PointerCommand>{{Action::Up, {800, 480}}, {Action::Leave, {}}}));
  EXPECT_EQ(run(Kind::FingerDown, 0, 0, 8).size(), 1u);  // free again
}

TEST(ActivityTracker, ReportsChangesOnly) {
  ActivityTracker a;
  using S = ActivitySignal;
  EXPECT_EQ(a.update(S::FocusGained), std::nullopt);  // already active
  EXPECT_EQ(a.update(S::FocusLost), false);
  EXPECT_EQ(a.update(S::Minimized), std::nullopt);     // still inactive: no second deactivate
  EXPECT_FALSE(a.drawable());
  // Focus alone is not enough: being minimised is remembered separately, so the change to active
  // comes only with Restored.
  EXPECT_EQ(a.update(S::FocusGained), std::nullopt);   // minimised still
  EXPECT_EQ(a.update(S::Restored), true);
  EXPECT_EQ(a.update(S::EnterBackground), false);
  EXPECT_FALSE(a.drawable());
  EXPECT_EQ(a.update(S::EnterBackground), std::nullopt);  // "will" and "did" both arrive
  EXPECT_EQ(a.update(S::EnterForeground), true);
}

}  // namespace
}  // namespace eq::sdl
