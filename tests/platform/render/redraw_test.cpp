// Redraw-what-changed: skipped frames, damage areas, and incremental frames that must
// match a fresh full render pixel for pixel.
#include "tests/platform/render/render_fixture.h"

#include <functional>

namespace eq::test {
namespace {

using Redraw = RenderTest;

TEST_F(Redraw, UnchangedStageSkipsTheFrame) {
  addRect(stage_, 10, 10, 10, 10, kRed);
  renderer_->setOutputSize(100, 100);
  EXPECT_TRUE(renderer_->render(stage_));
  EXPECT_FALSE(renderer_->render(stage_));
  EXPECT_TRUE(renderer_->lastDamage().empty);
  renderer_->setOutputSize(120, 100);  // a new size redraws everything
  EXPECT_TRUE(renderer_->render(stage_));
  Rect d = renderer_->lastDamage();
  EXPECT_EQ(d.w, 120);
  EXPECT_EQ(d.h, 100);
}

TEST_F(Redraw, DamageCoversOldAndNewPlaceOnly) {
  Graphic* mover = addRect(stage_, 10, 10, 10, 10, kRed);
  addRect(stage_, 70, 70, 20, 20, kBlue);
  draw(200, 200);  // 2x
  mover->setPosition(30, 12);
  ASSERT_TRUE(renderer_->render(stage_));
  Rect d = renderer_->lastDamage();
  EXPECT_TRUE(d.contains({21, 21}) && d.contains({78, 42})) << d.x << "," << d.y << " " << d.w << "x" << d.h;
  EXPECT_FALSE(d.intersects(Rect::of(140, 140, 40, 40)));  // the still blue rect
  // The rectangles a backend sends lie inside that area and cover both places.
  Rect united;
  for (const Rect& r : renderer_->lastDamageRects()) united = united.united(r);
  EXPECT_EQ(united.x, d.x);
  EXPECT_EQ(united.w, d.w);
  EXPECT_TRUE(near(at(25, 25), 255, 255, 255)) << at(25, 25);  // old place cleared
  EXPECT_TRUE(near(at(70, 30), 255, 0, 0)) << at(70, 30);
  EXPECT_TRUE(near(at(160, 160), 0, 0, 255));
}

TEST_F(Redraw, ChangesBeyondTheLeafStillRedraw) {
  // Each step changes something the moved leaf does not own; the frame must catch it.
  auto* outer = stage_.add(std::make_unique<DisplayObject>());
  auto* inner = outer->add(std::make_unique<DisplayObject>());
  Graphic* a = addRect(*inner, 10, 10, 30, 30, kRed);
  Graphic* b = addRect(*inner, 25, 25, 30, 30, kBlue);
  auto* c = addRect(stage_, 60, 60, 20, 20, kGreen);
  TextStyle style;
  style.color = kBlack;
  auto* label = stage_.add(std::make_unique<TextField>("one", style, 80, 20));
  label->setPosition(5, 75);
  draw(150, 120);
  const std::vector<std::pair<const char*, std::function<void()>>> steps = {
      {"parent moved", [&] { outer->setPosition(3, 4); }},
      {"raised to top", [&] { inner->setChildIndex(a, 1); }},
      {"group alpha", [&] { inner->setAlpha(0.5); }},
      {"parent hidden", [&] { inner->setVisible(false); }},
      {"parent shown", [&] { inner->setVisible(true); }},
      {"removed", [&] { discard(inner->removeChild(b), nullptr); }},
      {"added below", [&] { stage_.addChildAt(std::make_unique<Graphic>(rectArt(50, 50, kBlue)), 0); }},
      {"text changed", [&] { label->setText("two words"); }},
      {"text colour", [&] { label->setColor(kRed); }},
      {"mask set", [&] { a->setMask(c); }},
      {"mask moved", [&] { c->setPosition(20, 20); }},
      {"mask cleared", [&] { a->setMask(nullptr); }},
      {"glow added", [&] { c->setFilters({GlowFilter{}}); }},
      {"glowing object moved", [&] { c->setPosition(40, 50); }},
      {"glow changed", [&] {
         GlowFilter g;
         g.color = kRed;
         c->setFilters({g});
       }},
  };
  for (const auto& [what, step] : steps) {
    SCOPED_TRACE(what);
    step();
    renderer_->render(stage_);
    expectLikeFreshRender(150, 120);
  }
}

TEST_F(Redraw, AnimatedScaleDrawsLiveThenSettlesIntoTheCache) {
  Graphic* g = addRect(stage_, 20, 20, 20, 20, kRed);
  addRect(stage_, 0, 0, 5, 5, kBlue);  // a second object to make the settling frame happen
  draw();
  for (double s : {1.1, 1.2, 1.3}) {
    g->setScaleX(s);
    renderer_->render(stage_);
    EXPECT_EQ(renderer_->stats().liveDraws, 1);
  }
  stage_.childAt(1)->setX(1);  // the scale held for a frame: back to a raster
  renderer_->render(stage_);
  EXPECT_EQ(renderer_->stats().liveDraws, 0);
  expectLikeFreshRender(100, 100, 2);
}

TEST_F(Redraw, StaticArtIsRasterisedOnceAndReusedWhileMoving) {
  auto art = rectArt(10, 10, kRed);
  for (int i = 0; i < 5; ++i) stage_.add(std::make_unique<Graphic>(art))->setPosition(i * 15, 0);
  draw();
  EXPECT_EQ(renderer_->stats().cacheMisses, 1);  // five objects, one art, one scale
  stage_.childAt(2)->setY(40);
  renderer_->render(stage_);
  EXPECT_EQ(renderer_->stats().cacheMisses, 0);
  EXPECT_GE(renderer_->stats().cacheHits, 1);
  EXPECT_LT(renderer_->stats().piecesDrawn, 5);  // only what meets the damage
}

TEST_F(Redraw, FilteredObjectKeepsItsContentWhileMovingOrChangingTheGlow) {
  GlowFilter glow;
  glow.color = kGreen;
  Graphic* g = addRect(stage_, 20, 20, 30, 30, kRed);
  g->setFilters({glow});
  draw();
  g->setPosition(40, 30);
  renderer_->render(stage_);
  EXPECT_EQ(renderer_->stats().cacheMisses, 0);
  glow.alpha = 0.4;  // a pulsing glow: re-filtered, not re-rendered
  g->setFilters({glow});
  renderer_->render(stage_);
  EXPECT_EQ(renderer_->stats().cacheMisses, 0);
  expectLikeFreshRender(100, 100);
}

}  // namespace
}  // namespace eq::test
