// What ends up in the pixels: placement, scaling, alpha, visibility, masks, filters, text.
#include "tests/platform/render/render_fixture.h"

#include <cmath>

namespace eq::test {
namespace {

class Drawing : public RenderTest {};

TEST_F(Drawing, RectLandsInPlaceAndStretchesWithTheOutput) {
  addRect(stage_, 20, 10, 30, 20, kRed);  // stage 100x100
  draw(200, 100);                          // x doubled, y kept
  // The rectangle covers x 20 to 50, which becomes 40 to 100 at double width, and y 10 to 30. The
  // samples lie a pixel or more away from the edges, so smoothing along an edge can't upset them.
  EXPECT_TRUE(near(at(41, 11), 255, 0, 0)) << at(41, 11);
  EXPECT_TRUE(near(at(98, 28), 255, 0, 0)) << at(98, 28);
  EXPECT_TRUE(near(at(38, 15), 255, 255, 255)) << at(38, 15);   // left of x = 20 * 2
  EXPECT_TRUE(near(at(102, 15), 255, 255, 255)) << at(102, 15); // right of x = 50 * 2
  EXPECT_TRUE(near(at(60, 32), 255, 255, 255)) << at(60, 32);   // below y = 30
}

TEST_F(Drawing, NestedTransformsCompose) {
  auto* box = stage_.add(std::make_unique<DisplayObject>());
  box->setPosition(50, 50);
  box->setScaleX(2);
  box->setRotation(90);  // local +x points down the stage
  // A local point is scaled, then turned, then moved. The far corner (10, 5) becomes (20, 5),
  // turns to (-5, 20) and lands at (45, 70).
  addRect(*box, 0, 0, 10, 5, kBlue);
  draw();
  // Local x 0..10 (scaled by 2) runs down stage y 50..70; local y 0..5 runs left, x 45..50.
  EXPECT_TRUE(near(at(47, 68), 0, 0, 255)) << at(47, 68);
  EXPECT_TRUE(near(at(52, 60), 255, 255, 255)) << at(52, 60);
  EXPECT_TRUE(near(at(47, 72), 255, 255, 255)) << at(47, 72);
}

TEST_F(Drawing, AlphaBlendsAndAGroupFadesAsOne) {
  // Half of red over white leaves green and blue at 255 * 0.5, about 128.
  addRect(stage_, 0, 0, 20, 20, kRed)->setAlpha(0.5);
  // Two overlapping children of a half-transparent container: the overlap must not be darker.
  auto* group = stage_.add(std::make_unique<DisplayObject>());
  // The group must be painted as a whole and then faded. If each child were faded by itself, the
  // overlap would let through only a quarter of the white and red would read about 64 there, not
  // 128.
  group->setAlpha(0.5);
  addRect(*group, 40, 0, 20, 20, kBlue);
  addRect(*group, 50, 0, 20, 20, kBlue);
  draw();
  EXPECT_TRUE(near(at(10, 10), 255, 128, 128)) << at(10, 10);
  EXPECT_TRUE(near(at(45, 10), 128, 128, 255)) << at(45, 10);
  EXPECT_TRUE(near(at(55, 10), 128, 128, 255)) << at(55, 10);  // overlap, same as single
}

// The first five pieces each have a column of their own in the top row, so a sample that isn't
// white tells which rule failed: hidden, zero alpha, hidden parent, hit area, zero height.
TEST_F(Drawing, HiddenTransparentDegenerateAndHitAreasDrawNothing) {
  addRect(stage_, 0, 0, 20, 20, kRed)->setVisible(false);
  addRect(stage_, 20, 0, 20, 20, kRed)->setAlpha(0);
  auto* parent = stage_.add(std::make_unique<DisplayObject>());
  parent->setVisible(false);
  addRect(*parent, 40, 0, 20, 20, kRed);
  stage_.add(std::make_unique<HitArea>(Rect::of(60, 0, 20, 20)));
  addRect(stage_, 80, 0, 20, 20, kRed)->setScaleY(0);
  // A position that is not a number must drop the piece, not the frame. It would otherwise show in
  // the lower row, which is sampled separately.
  addRect(stage_, 0, 40, 20, 20, kRed)->setX(std::nan(""));
  // At this scale the piece would be 2e13 pixels wide and cross all five samples of the top row.
  // The blur is there because filtering it at full size would need an impossibly large image.
  auto* huge = addRect(stage_, 0, 0, 20, 20, kRed);
  huge->setScaleX(1e12);
  huge->setFilters({BlurFilter{}});
  draw();
  for (int x : {10, 30, 50, 70, 90}) EXPECT_TRUE(near(at(x, 10), 255, 255, 255, 0)) << x << " " << at(x, 10);
  EXPECT_TRUE(near(at(10, 50), 255, 255, 255, 0)) << at(10, 50);
}

TEST_F(Drawing, MaskClipsToItsShapeAndIsNotDrawnItself) {
  // The content fills the stage, so any white in the result comes from the mask.
  auto* content = addRect(stage_, 0, 0, 100, 100, kRed);
  auto art = std::make_shared<ShapeArt>();
  ShapePrimitive circle;
  circle.kind = ShapePrimitive::Kind::Ellipse;
  circle.box = Rect::of(0, 0, 40, 40);
  circle.paint.fill = kBlue;
  art->items.push_back(circle);
  // Art built by hand gets no bounds from the parser, so they have to be set along with the items.
  art->bounds = circle.box;
  auto* mask = stage_.add(std::make_unique<Graphic>(art));
  // The circle now has its centre at (50, 50) and radius 20. The point (32, 32) is 18 away both
  // ways, about 25.5 from the centre, so it lies in the box but outside the circle.
  mask->setPosition(30, 30);
  // The mask is blue and was added after the content, so if it were also drawn, the centre would
  // turn blue.
  content->setMask(mask);
  draw();
  EXPECT_TRUE(near(at(50, 50), 255, 0, 0)) << at(50, 50);        // inside the circle
  EXPECT_TRUE(near(at(32, 32), 255, 255, 255)) << at(32, 32);    // inside its box, outside the circle
  EXPECT_TRUE(near(at(10, 10), 255, 255, 255)) << at(10, 10);    // outside the mask
}

TEST_F(Drawing, GlowsColourTheRightSideOfTheEdge) {
  GlowFilter glow;
  glow.color = kGreen;
  glow.blurX = glow.blurY = 8;
  glow.strength = 2;
  glow.quality = 2;
  for (bool inner : {false, true}) {
    for (bool knockout : {false, true}) {
      SCOPED_TRACE(std::string(inner ? "inner" : "outer") + (knockout ? " knockout" : ""));
      // A stage and a renderer of its own for each combination, so no pixels or cached pieces
      // carry over from the one before.
      Stage stage(100, 100, 30);
      auto* g = addRect(stage, 30, 30, 40, 40, kRed);
      GlowFilter f = glow;
      f.inner = inner, f.knockout = knockout;
      g->setFilters({f});
      auto r = makeCairoRenderer();
      r->setOutputSize(100, 100);
      r->render(stage);
      // The left edge is at x = 30, so 28 and 31 lie just either side of it. A blur of 8 in two
      // passes reaches about 4 * 2 = 8 pixels, which leaves the centre, 20 pixels from the edges,
      // and the far corner untouched.
      Rgba outside = pixelAt(r->pixels(), 28, 50), inside = pixelAt(r->pixels(), 31, 50),
           centre = pixelAt(r->pixels(), 50, 50), far = pixelAt(r->pixels(), 5, 5);
      EXPECT_TRUE(near(far, 255, 255, 255, 0)) << far;
      if (!inner) {
        EXPECT_TRUE(outside.g > 200 && outside.r < 200 && outside.b < 200) << outside;  // green over white
        // Knockout takes away the piece and keeps its glow, so the centre shows the white stage.
        Rgba want = knockout ? Rgba{255, 255, 255, 255} : Rgba{255, 0, 0, 255};
        EXPECT_TRUE(near(centre, want.r, want.g, want.b)) << centre;
      } else {
        EXPECT_TRUE(near(outside, 255, 255, 255)) << outside;
        EXPECT_GT(inside.g, 100) << inside;  // tinted inside the edge
        if (knockout) {
          // With the red fill gone, what is left here is green glow over white, which pulls red
          // down.
          EXPECT_LT(inside.r, 200) << inside;
        } else {
          EXPECT_TRUE(near(centre, 255, 0, 0, 10)) << centre;
        }
      }
    }
  }
}

TEST_F(Drawing, BlurSpreadsAcrossTheEdge) {
  auto* g = addRect(stage_, 30, 30, 40, 40, kBlack);
  g->setFilters({BlurFilter{10, 10, 1}});
  draw();
  // Two pixels either side of the edge at x = 30. The centre is 20 pixels from the nearest edge,
  // too far for a blur of 10 to lighten it.
  Rgba edgeOut = at(28, 50), edgeIn = at(32, 50);
  EXPECT_LT(edgeOut.r, 250) << edgeOut;  // darkened outside
  EXPECT_GT(edgeIn.r, 5) << edgeIn;      // lightened inside
  EXPECT_TRUE(near(at(50, 50), 0, 0, 0)) << at(50, 50);
}

TEST_F(Drawing, TextDrawsInsideItsBoxOnly) {
  TextStyle style;
  style.size = 20;
  style.color = Color::rgb(0x000000);
  style.wrap = true;
  // A box 24 high has room for one line of size 20, so the wrapped words must run past its bottom
  // and give the clipping something to cut.
  stage_.add(std::make_unique<TextField>("Hello wrapped words overflow", style, 60, 24))->setPosition(10, 10);
  draw();
  int darkInside = 0, darkOutside = 0;
  for (int y = 0; y < 100; ++y) {
    for (int x = 0; x < 100; ++x) {
      bool dark = at(x, y).r < 128;
      // The upper ends are left out: 10 + 60 = 70 and 10 + 24 = 34 are the first column and row
      // outside the box.
      bool inBox = x >= 10 && x < 70 && y >= 10 && y < 34;
      (inBox ? darkInside : darkOutside) += dark;
    }
  }
  // Guards against passing with no text at all, since an empty picture would also have nothing
  // dark outside the box.
  EXPECT_GT(darkInside, 30);
  EXPECT_EQ(darkOutside, 0);  // wrapped lines below the box are clipped
}

TEST_F(Drawing, PathsGradientsAndStrokes) {
  auto art = std::make_shared<ShapeArt>();
  ShapePrimitive path;
  path.kind = ShapePrimitive::Kind::Path;
  path.pathData = "M10 10 h30 v30 h-30 z";
  path.paint.fill = kBlue;
  ShapePrimitive ramp;
  ramp.kind = ShapePrimitive::Kind::Rect;
  ramp.box = Rect::of(50, 10, 40, 30);
  ramp.paint.gradient = Gradient{Color::rgb(0x000000), Color::rgb(0xffffff), 0, false};  // left to right
  ShapePrimitive line;
  line.kind = ShapePrimitive::Kind::Polyline;
  line.points = {{10, 70}, {90, 70}};
  line.paint.stroke = kRed;
  line.paint.strokeWidth = 4;
  art->items = {path, ramp, line};
  // The bounds must cover all three items with their strokes. The line at y 70 is 4 wide and
  // reaches y 72, and the bounds end at 8 + 66 = 74.
  art->bounds = Rect::of(8, 8, 84, 66);
  stage_.add(std::make_unique<Graphic>(art));
  draw();
  EXPECT_TRUE(near(at(25, 25), 0, 0, 255)) << at(25, 25);
  // The ramp runs over x 50 to 90. Pixel 52 is about 2.5 / 40 along, near 16 of 255, and pixel 88
  // about 38.5 / 40, near 245, so both limits leave room for rounding.
  EXPECT_LT(at(52, 25).r, 40);
  EXPECT_GT(at(88, 25).r, 215);
  EXPECT_TRUE(near(at(50, 70), 255, 0, 0)) << at(50, 70);
  EXPECT_TRUE(near(at(50, 75), 255, 255, 255)) << at(50, 75);
}

}  // namespace
}  // namespace eq::test
