// What an opaque piece hides is not painted, and the frame is still the same as a fresh
// render's, whatever moves under, over or as the opaque piece.
#include "platform/render/occlusion.h"

#include <functional>

#include "platform/display/clip.h"
#include "tests/platform/render/render_fixture.h"

namespace eq::test {
namespace {

double areaOf(const std::vector<Rect>& rects) {
  double a = 0;
  for (const Rect& r : rects) a += r.w * r.h;
  return a;
}

TEST(Occluders, HideOnlyWhatLiesUnderFromAbove) {
  Occluders occ;
  occ.add(5, Rect::of(100, 100, 200, 200));
  occ.add(9, Rect::of(0, 0, 50, 50));  // too small to count
  occ.finish();
  std::vector<Rect> out;
  struct Case {
    const char* what;
    Rect area;
    uint32_t order;
    bool hidden;
    double left;  // area left to paint
  };
  const Case cases[] = {
      {"under, all covered", Rect::of(120, 120, 50, 50), 3, true, 0},
      {"above the occluder", Rect::of(120, 120, 50, 50), 5, false, 2500},
      {"beside it", Rect::of(0, 0, 40, 40), 1, false, 1600},
      {"half under", Rect::of(250, 150, 100, 20), 1, true, 1000},
      {"around it", Rect::of(50, 50, 300, 300), 1, true, 90000 - 40000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(occ.hide(c.area, c.order, out), c.hidden);
    EXPECT_EQ(areaOf(out), c.left);
    for (const Rect& r : out) {
      if (c.hidden) {
        EXPECT_FALSE(r.intersects(Rect::of(100, 100, 200, 200)));
      }
    }
  }
}

using Occlusion = RenderTest;

TEST_F(Occlusion, WhatAnOpaquePanelHidesIsSkippedAndTheFrameStaysRight) {
  // Under the panel: a background, a masked group, a half-transparent group, text and a
  // scaling piece; over it a translucent veil. At 4x the panel is 240 x 240 pixels.
  addRect(stage_, 0, 0, 100, 100, kGreen);
  auto* group = stage_.add(std::make_unique<Clip>());
  Graphic* mover = addRect(*group, 30, 30, 10, 10, kRed);
  Graphic* mask = addRect(stage_, 25, 25, 30, 30, kBlack);
  group->setMask(mask);
  auto* faded = stage_.add(std::make_unique<Clip>());
  faded->setAlpha(0.5);
  addRect(*faded, 40, 40, 10, 10, kBlue);
  TextStyle style;
  style.color = kBlack;
  auto* label = stage_.add(std::make_unique<TextField>("under", style, 40, 16));
  label->setPosition(30, 60);
  Graphic* scaling = addRect(stage_, 50, 30, 8, 8, kRed);
  Graphic* panel = addRect(stage_, 20, 20, 60, 60, Color::rgb(0xe0d0b0));
  Graphic* veil = addRect(stage_, 0, 70, 100, 40, Color::rgb(0x000000, 0.4));  // big enough to be looked at
  draw(400, 400);
  const std::vector<std::pair<const char*, std::function<void()>>> steps = {
      {"first frame with the panel known", [] {}},
      {"moved under the panel", [&] { mover->setX(33); }},
      {"text changed under it", [&] { label->setText("hidden"); }},
      {"scaling under it", [&] { scaling->setScaleX(1.3); }},
      {"faded group under it", [&] { faded->setAlpha(0.6); }},
      {"moved half out", [&] { mover->setX(75); }},
      {"panel moved", [&] { panel->setPosition(10.3, 15.6); }},
      {"veil over the panel", [&] { veil->setY(50); }},
      {"panel half transparent", [&] { panel->setAlpha(0.5); }},
      {"panel opaque again", [&] { panel->setAlpha(1); }},
      {"panel lowered under the rest", [&] { stage_.setChildIndex(panel, 1); }},
      {"panel removed", [&] { discard(stage_.removeChild(panel), nullptr); }},
  };
  for (const auto& [what, step] : steps) {
    SCOPED_TRACE(what);
    step();
    renderer_->render(stage_);
    expectLikeFreshRender(400, 400);
  }
}

TEST_F(Occlusion, APieceWhollyUnderAnOpaquePieceIsNotPainted) {
  addRect(stage_, 0, 0, 100, 100, kGreen);
  Graphic* mover = addRect(stage_, 30, 30, 10, 10, kRed);
  addRect(stage_, 20, 20, 60, 60, kBlue);
  draw(400, 400);
  renderer_->render(stage_);
  mover->setX(35);
  ASSERT_TRUE(renderer_->render(stage_));
  EXPECT_EQ(renderer_->stats().piecesDrawn, 1);  // the panel only: not the background, not the mover
  expectLikeFreshRender(400, 400);
}

}  // namespace
}  // namespace eq::test
