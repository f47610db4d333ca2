// The frame skeleton shared by renderers, through a backend that writes down what it is
// asked to do: which pieces are painted, into which layers, under which clips.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/display/leaves.h"
#include "platform/display/stage.h"
#include "platform/render/scene_renderer.h"
#include "tests/platform/render/render_fixture.h"

namespace eq::test {
namespace {

// Runs the shared frame logic against a backend that paints nothing and turns its drawing calls
// into strings. A test changes the stage, calls frame() and compares the whole ordered list, so a
// missing, extra or misplaced call fails it. An empty list means the frame was skipped. Expected
// rectangles are in output pixels, twice the stage units. The last test skips the backend and asks
// rectMaskArea directly which masks can be clips.
std::string rectText(const Rect& r) {
  std::ostringstream s;
  s << r.x << "," << r.y << " " << r.w << "x" << r.h;
  return s.str();
}

class RecordingRenderer final : public SceneRenderer {
 public:
  // Calls since the last clear, in order; frame() empties it before each render.
  std::vector<std::string> ops;
  bool ready = true;

  void setOutputSize(int w, int h) override { outputSizeChanged(w, h); }
  PixelView pixels() const override { return {}; }
  Status writePng(const std::string&) const override { return okStatus(); }
  Status renderToPng(const Stage&, int, int, const std::string&) override { return okStatus(); }

 private:
  // Surface handles are one more than the numbers in the log: the frame is handle 1 and logs as 0,
  // the first layer is handle 2 and logs as 1.
  Surface beginFrame(const DamageRegion&) override {
    ops.push_back("frame");
    return 1;
  }
  void endFrame() override { ops.push_back("end"); }
  Surface openLayer(const PaintCtx&) override {
    ops.push_back("layer " + std::to_string(++layers_));
    return 1 + layers_;
  }
  void closeLayer(const PaintCtx& pc, Surface layer, double alpha, const Rect*) override {
    // The cast drops fractions, so tests use alphas such as 0.5 and 0.25 that come out exact; 0.29
    // would log as 28%.
    ops.push_back("put " + std::to_string(layer - 1) + " on " + std::to_string(pc.target - 1) + " at " +
                  std::to_string(static_cast<int>(alpha * 100)) + "%");
    --layers_;
  }
  void closeMaskedLayer(const PaintCtx& pc, Surface content, Surface coverage, const Rect*) override {
    ops.push_back("put " + std::to_string(content - 1) + " on " + std::to_string(pc.target - 1) + " where " +
                  std::to_string(coverage - 1) + " draws");
    // A masked put ends two layers at once, the content and its coverage.
    layers_ -= 2;
  }
  void pushClip(const PaintCtx&, const Rect& area, const Rect*) override { ops.push_back("clip " + rectText(area)); }
  void popClip(const PaintCtx&) override { ops.push_back("unclip"); }
  void paintLeaf(const DisplayObject& o, const Matrix&, double alpha, const PaintCtx& pc,
                 const SceneTracker::Record*) override {
    ops.push_back(o.name() + " in " + std::to_string(pc.target - 1) + " at " + std::to_string(static_cast<int>(alpha * 100)) +
                  "%");
  }
  void paintFiltered(const DisplayObject& o, const Matrix&, double, const PaintCtx&) override {
    ops.push_back(o.name() + " filtered");
  }
  bool readyToPaint() override { return ready; }

  // Layers open now, not layers ever made, so numbers are reused. Opens and closes must balance,
  // because nothing resets this between frames and later numbers would shift.
  int layers_ = 0;
};

class SceneRendererTest : public RenderTest {
 protected:
  Graphic* named(Graphic* g, const std::string& name) {
    g->setName(name);
    return g;
  }
  // Returns a copy of the log, so a later frame does not alter a result already taken.
  std::vector<std::string> frame() {
    r_.ops.clear();
    r_.render(stage_);
    return r_.ops;
  }
  // Shares stage_ with the inherited renderer_, but the fixture's draw() and at() use that one,
  // not this.
  RecordingRenderer r_;
  void SetUp() override {
    RenderTest::SetUp();
    r_.setOutputSize(200, 200);  // twice the stage
  }
};

using Ops = std::vector<std::string>;

TEST_F(SceneRendererTest, PaintsOnlyWhatTheDamageMeetsAndSkipsAStillStage) {
  Graphic* mover = named(addRect(stage_, 10, 10, 10, 10, kRed), "mover");
  named(addRect(stage_, 70, 70, 20, 20, kBlue), "still");
  EXPECT_EQ(frame(), (Ops{"frame", "mover in 0 at 100%", "still in 0 at 100%", "end"}));
  EXPECT_EQ(frame(), Ops{});
  mover->setX(30);
  // The move damages x 20 to 80 in output pixels, old and new place together; "still" starts at
  // 140 and is left out.
  EXPECT_EQ(frame(), (Ops{"frame", "mover in 0 at 100%", "end"}));
}

TEST_F(SceneRendererTest, AParentWithAlphaIsALayerPutDownAtItsAlpha) {
  auto* group = stage_.add(std::make_unique<DisplayObject>());
  group->setAlpha(0.5);
  named(addRect(*group, 0, 0, 10, 10, kRed), "a");
  named(addRect(*group, 5, 5, 10, 10, kBlue), "b");
  // A leaf alone with alpha needs no layer.
  named(addRect(stage_, 50, 50, 10, 10, kGreen), "c")->setAlpha(0.25);
  // The group's 50% appears only when its layer is put down. Its children overlap from 5,5 to
  // 10,10, and fading each one separately would let the lower show through the upper there.
  EXPECT_EQ(frame(), (Ops{"frame", "layer 1", "a in 1 at 100%", "b in 1 at 100%", "put 1 on 0 at 50%", "c in 0 at 25%", "end"}));
}

TEST_F(SceneRendererTest, ARectangleMaskIsAClipAndAnyOtherMaskALayer) {
  Graphic* content = named(addRect(stage_, 0, 0, 100, 100, kRed), "content");
  Graphic* mask = named(addRect(stage_, 10, 20, 30, 40, kBlue), "mask");
  content->setMask(mask);
  // The mask's 10,20 30x40 doubles to the clip area. The mask is a child of the stage too, yet it
  // is not painted as a piece of its own.
  EXPECT_EQ(frame(), (Ops{"frame", "clip 20,40 60x80", "content in 0 at 100%", "unclip", "end"}));
  mask->setRotation(10);  // no longer axis-aligned: coverage decides
  EXPECT_EQ(frame(), (Ops{"frame", "layer 1", "content in 1 at 100%", "layer 2", "mask in 2 at 100%",
                          "put 1 on 0 where 2 draws", "end"}));
}

TEST_F(SceneRendererTest, AFrameThatCannotBePaintedYetIsPaintedWholeLater) {
  named(addRect(stage_, 10, 10, 10, 10, kRed), "a");
  Graphic* b = named(addRect(stage_, 70, 70, 10, 10, kBlue), "b");
  // Uses up the first full paint, so that a later whole frame can only come from the one held
  // back.
  frame();
  b->setX(60);
  r_.ready = false;
  // The backend is asked before the frame begins, so not even "frame" is logged.
  EXPECT_EQ(frame(), Ops{});
  EXPECT_TRUE(r_.lastDamage().empty);
  r_.ready = true;
  EXPECT_EQ(frame(), (Ops{"frame", "a in 0 at 100%", "b in 0 at 100%", "end"}));  // not only where b moved
  EXPECT_EQ(r_.lastDamage().w, 200);
}

TEST(RectMaskArea, OnlyAnOpaqueAxisAlignedRectangleClips) {
  const Matrix twice{2, 0, 0, 2, 0, 0};
  struct Case {
    const char* what;
    std::function<void(ShapePrimitive&, DisplayObject&)> change;
    bool clips;
  };
  // Each change starts from a fresh opaque rectangle and alters one thing, in the art or in the
  // object, so a wrong answer points at that one property.
  const std::vector<Case> cases = {
      {"a plain rectangle", [](ShapePrimitive&, DisplayObject&) {}, true},
      {"mirrored", [](ShapePrimitive&, DisplayObject& g) { g.setScaleX(-1); }, true},
      {"a translucent fill", [](ShapePrimitive& p, DisplayObject&) { p.paint.fill = Color{1, 0, 0, 0.5}; }, false},
      {"an outline", [](ShapePrimitive& p, DisplayObject&) { p.paint.stroke = kBlack; }, false},
      {"a gradient", [](ShapePrimitive& p, DisplayObject&) { p.paint.gradient = Gradient{kRed, kBlue}; }, false},
      {"a round rectangle", [](ShapePrimitive& p, DisplayObject&) { p.kind = ShapePrimitive::Kind::RoundRect; }, false},
      {"rotated", [](ShapePrimitive&, DisplayObject& g) { g.setRotation(30); }, false},
      {"faded", [](ShapePrimitive&, DisplayObject& g) { g.setAlpha(0.5); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // rectArt returns const art; this copy can be edited.
    auto art = std::make_shared<ShapeArt>(*rectArt(10, 20, kRed));
    Graphic g(art);  // shares the art, so changes to it below show
    g.setPosition(5, 5);
    c.change(art->items.front(), g);
    std::optional<Rect> area = rectMaskArea(g, twice);
    ASSERT_EQ(area.has_value(), c.clips);
    if (area) {
      // Position 5,5 and size 10 x 20 double to 10,10 20x40. Mirrored, x runs from -5 to 5 before
      // doubling, so the area starts at -10 and its width stays positive.
      EXPECT_EQ(rectText(*area), g.scaleX() < 0 ? "-10,10 20x40" : "10,10 20x40");
    }
  }
}

}  // namespace
}  // namespace eq::test
