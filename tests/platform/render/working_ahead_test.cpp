// Rasters beyond the one-per-piece rule: art made ready ahead of time (prepare) within the
// budget, big still art cut into tiles, scaling art drawn from its nearest raster, and
// rectangular masks as clips. Whatever path a piece takes, a frame looks as a fresh render.
#include "tests/platform/render/render_fixture.h"

#include <algorithm>

#include "platform/display/clip.h"

namespace eq::test {
namespace {

class WorkingAhead : public RenderTest {
 protected:
  static std::shared_ptr<const ShapeArt> gradientArt(double w, double h) {
    auto art = std::make_shared<ShapeArt>();
    ShapePrimitive p;
    p.box = Rect::of(0, 0, w, h);
    p.paint.gradient = Gradient{kRed, kBlue, 90, false};
    art->items.push_back(p);
    art->bounds = p.box;
    return art;
  }
};

TEST_F(WorkingAhead, PreparedArtIsReadyOnFirstSight) {
  addRect(stage_, 0, 0, 10, 10, kBlue);
  draw(200, 200);
  auto door = rectArt(30, 40, kRed);
  Matrix at = Matrix::translateScale(50, 20, 1.5, 1.5);
  renderer_->prepare({{door, at}});
  renderer_->render(stage_);  // a still frame: the plan is made, the worker starts
  renderer_->finishPreparing();
  Graphic* g = stage_.add(std::make_unique<Graphic>(door));
  g->setPosition(50, 20), g->setScaleX(1.5), g->setScaleY(1.5);
  renderer_->render(stage_);
  EXPECT_EQ(renderer_->stats().cacheMisses, 0);
  EXPECT_EQ(renderer_->stats().prepared, 1);
  expectLikeFreshRender(200, 200, 0);
}

TEST_F(WorkingAhead, PreparingStaysWithinTheBudgetNearestFirst) {
  draw(1000, 1000);
  const size_t budget = renderer_->stats().cacheBudget;
  ASSERT_GT(budget, 0u);
  // Far more full-screen pieces than the budget holds, even packed.
  std::vector<std::shared_ptr<const ShapeArt>> arts;
  std::vector<ArtToPrepare> list;
  for (int i = 0; i < 80; ++i) {
    arts.push_back(gradientArt(100, 100));
    list.push_back({arts.back(), Matrix{}});
  }
  renderer_->prepare(list);
  addRect(stage_, 0, 0, 1, 1, kRed);
  renderer_->render(stage_);
  renderer_->finishPreparing();
  stage_.childAt(0)->setX(2);
  renderer_->render(stage_);
  EXPECT_LE(renderer_->stats().cacheBytes, budget);
  auto show = [&](size_t i) {
    while (stage_.numChildren() > 1) stage_.removeChild(stage_.childAt(1));
    stage_.add(std::make_unique<Graphic>(arts[i]));
    renderer_->render(stage_);
    return renderer_->stats().cacheMisses;
  };
  EXPECT_EQ(show(0), 0);    // the nearest was made
  EXPECT_EQ(show(79), 1);  // the farthest did not fit
}

TEST_F(WorkingAhead, ArtIsPreparedEvenWhenTheScreenAloneHoldsMoreThanTheBudget) {
  // Five full-screen layers (a view, its vignette, the launcher under it...): 20 MB at
  // 1000 x 1000, more than the budget, which counts only what is not on screen.
  std::vector<std::shared_ptr<const ShapeArt>> layers;
  for (int i = 0; i < 5; ++i) {
    layers.push_back(gradientArt(100, 100));
    stage_.add(std::make_unique<Graphic>(layers.back()));
  }
  draw(1000, 1000);
  ASSERT_GT(renderer_->stats().cacheBytes, renderer_->stats().cacheBudget);
  auto next = gradientArt(100, 100);
  renderer_->prepare({{next, Matrix{}}});
  renderer_->render(stage_);
  renderer_->finishPreparing();
  // On to the next view; the engine says the way back leads on.
  while (stage_.numChildren() > 0) stage_.removeChild(stage_.childAt(0));
  stage_.add(std::make_unique<Graphic>(next));
  renderer_->prepare({{layers[0], Matrix{}}});
  renderer_->render(stage_);
  EXPECT_EQ(renderer_->stats().cacheMisses, 0);
  EXPECT_EQ(renderer_->stats().prepared, 1);
  expectLikeFreshRender(1000, 1000, 0);
  renderer_->finishPreparing();
  stage_.removeChild(stage_.childAt(0));
  stage_.add(std::make_unique<Graphic>(layers[0]));
  renderer_->render(stage_);
  EXPECT_EQ(renderer_->stats().cacheMisses, 0);  // kept
}

TEST_F(WorkingAhead, RastersMadeOrUnpackedIntoTheBuffersOfFreedOnesLookFresh) {
  // Big rasters take their pixels from those freed before: a new one must start clear
  // (two squares far apart: white between them), an unpacked one must be all its own.
  auto twoSquares = [](Color c) {
    auto art = std::make_shared<ShapeArt>();
    for (double x : {0.0, 80.0}) {
      ShapePrimitive p;
      p.kind = ShapePrimitive::Kind::Rect;
      p.box = Rect::of(x, 0, 20, 100);
      p.paint.fill = c;
      art->items.push_back(p);
    }
    art->bounds = Rect::of(0, 0, 100, 100);
    return art;
  };
  std::vector<std::shared_ptr<const ShapeArt>> views;
  for (int i = 0; i < 5; ++i) views.push_back(rectArt(100, 100, Color::rgb(0x102030 * (i + 1))));
  for (const auto& v : views) stage_.add(std::make_unique<Graphic>(v));
  draw(1000, 1000);
  auto show = [&](std::shared_ptr<const ShapeArt> art) {
    while (stage_.numChildren() > 0) stage_.removeChild(stage_.childAt(0));
    stage_.add(std::make_unique<Graphic>(art));
    renderer_->render(stage_);
    renderer_->finishPreparing();
  };
  renderer_->prepare({{views[2], Matrix{}}});
  show(twoSquares(kRed));  // made, while the views go over the budget and are freed
  show(twoSquares(kBlue));
  EXPECT_TRUE(near(at(500, 500), 255, 255, 255, 0)) << at(500, 500);
  expectLikeFreshRender(1000, 1000, 0);
  show(views[2]);  // unpacked
  EXPECT_EQ(renderer_->stats().cacheMisses, 0);
  expectLikeFreshRender(1000, 1000, 0);
}

TEST_F(WorkingAhead, BigStillArtIsDrawnFromTilesAsTheyShow) {
  // 100 x 400 units at 4x: 400 x 1600 pixels, more than one raster may hold.
  Graphic* g = stage_.add(std::make_unique<Graphic>(gradientArt(100, 400)));
  draw(400, 400);
  EXPECT_EQ(renderer_->stats().cacheMisses, 1);  // the one tile in view
  expectLikeFreshRender(400, 400, 0);
  g->setY(-50);  // scrolled: the second row of tiles comes into view
  renderer_->render(stage_);
  EXPECT_EQ(renderer_->stats().cacheMisses, 1);
  EXPECT_GE(renderer_->stats().cacheHits, 1);
  expectLikeFreshRender(400, 400, 0);
  g->setY(-0.3);  // back, by a fraction: nothing is drawn anew
  renderer_->render(stage_);
  EXPECT_EQ(renderer_->stats().cacheMisses, 0);
  expectLikeFreshRender(400, 400, 0);
}

TEST_F(WorkingAhead, ScalingArtIsDrawnFromItsRasterAndSettlesExactly) {
  Graphic* g = stage_.add(std::make_unique<Graphic>(gradientArt(40, 40)));
  g->setPosition(20, 20);
  Graphic* other = addRect(stage_, 0, 0, 5, 5, kGreen);
  draw(200, 200);
  for (double s : {0.9, 0.8, 0.7}) {
    g->setScaleX(s), g->setScaleY(s);
    renderer_->render(stage_);
    EXPECT_EQ(renderer_->stats().cacheMisses, 0) << s;  // no raster per step
    EXPECT_EQ(renderer_->stats().liveDraws, 1) << s;
    expectLikeFreshRender(200, 200, 40);  // a scaled picture, close to the exact one
  }
  other->setX(1);  // the scale held for a frame: a raster of its own, exact
  renderer_->render(stage_);
  EXPECT_EQ(renderer_->stats().liveDraws, 0);
  expectLikeFreshRender(200, 200, 0);
}

TEST_F(WorkingAhead, RectangularMaskClipsLikeAnyOtherMask) {
  // Overlapping, half-transparent content under a mask with fractional edges, once
  // with a rectangle (a clip) and once with the same area as a polygon (a layer).
  auto masked = [](Stage& stage, bool asRect) {
    auto* holder = stage.add(std::make_unique<Clip>());
    for (int i = 0; i < 3; ++i) {
      auto* g = holder->add(std::make_unique<Graphic>(rectArt(50, 50, Color::rgb(0x3060c0))));
      g->setPosition(10 + i * 12.5, 15 + i * 7.25);
      g->setAlpha(0.6);
    }
    auto art = std::make_shared<ShapeArt>();
    ShapePrimitive p;
    p.kind = asRect ? ShapePrimitive::Kind::Rect : ShapePrimitive::Kind::Polygon;
    p.box = Rect::of(0, 0, 40.5, 30.25);
    p.points = {{0, 0}, {40.5, 0}, {40.5, 30.25}, {0, 30.25}};
    p.paint.fill = kBlack;
    art->items.push_back(p);
    art->bounds = p.box;
    auto* mask = stage.add(std::make_unique<Graphic>(art));
    mask->setPosition(20.3, 25.6);
    holder->setMask(mask);
  };
  Stage other(100, 100, 30);
  masked(stage_, true);
  masked(other, false);
  draw(230, 170);
  auto layered = makeCairoRenderer();
  layered->setOutputSize(230, 170);
  layered->render(other);
  int worst = 0, differing = 0;
  for (int y = 0; y < 170; ++y) {
    for (int x = 0; x < 230; ++x) {
      Rgba a = at(x, y), b = pixelAt(layered->pixels(), x, y);
      int d = std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
      worst = std::max(worst, d);
      differing += d > 2;
    }
  }
  // Only the mask's soft edge (a pixel wide, 2 x (93 + 51) pixels around) may differ, a little.
  EXPECT_LE(worst, 40);
  EXPECT_LE(differing, 300);
  EXPECT_TRUE(near(at(90, 70), 0x30, 0x60, 0xc0, 80)) << at(90, 70);
  EXPECT_TRUE(near(at(10, 10), 255, 255, 255, 0)) << at(10, 10);
}

}  // namespace
}  // namespace eq::test
