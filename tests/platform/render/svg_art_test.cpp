// SVG art by element id, measurement, and bad art that must log and draw nothing.
#include "tests/platform/render/render_fixture.h"
#include "tests/support/awkward_files.h"

namespace eq::test {
namespace {

constexpr const char* kDoc = R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 100 100">
  <rect id="door" x="10" y="10" width="20" height="30" fill="#ff0000"/>
  <g id="knob"><circle cx="70" cy="70" r="10" fill="#0000ff"/></g>
</svg>)";

class SvgArtTest : public RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    writeFile("room.svg", kDoc);
    file_ = path("room.svg");
  }
  Graphic* addSvg(const std::string& file, const std::string& id, double x, double y) {
    auto art = std::make_shared<SvgArt>();
    art->file = file;
    art->elementId = id;
    if (auto box = measureSvg(file, id); box.ok()) art->bounds = box.value();
    auto* g = stage_.add(std::make_unique<Graphic>(std::shared_ptr<const SvgArt>(art)));
    g->setPosition(x, y);
    return g;
  }
  std::string file_;
};

TEST_F(SvgArtTest, MeasuresElementsAndTheWholeDocument) {
  struct Case {
    const char* id;
    Rect expect;
  };
  for (const Case& c : {Case{"door", Rect::of(10, 10, 20, 30)}, Case{"knob", Rect::of(60, 60, 20, 20)},
                        Case{"", Rect::of(0, 0, 100, 100)}}) {
    auto r = measureSvg(file_, c.id);
    ASSERT_TRUE(r.ok()) << c.id << ": " << r.error().message();
    EXPECT_NEAR(r->x, c.expect.x, 0.5) << c.id;
    EXPECT_NEAR(r->y, c.expect.y, 0.5) << c.id;
    EXPECT_NEAR(r->w, c.expect.w, 0.5) << c.id;
    EXPECT_NEAR(r->h, c.expect.h, 0.5) << c.id;
  }
}

TEST_F(SvgArtTest, MeasureReportsMissingFilesAndIds) {
  auto missingId = measureSvg(file_, "window");
  ASSERT_FALSE(missingId.ok());
  EXPECT_NE(missingId.error().message().find("window"), std::string::npos);
  writeFile("broken.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\"><rect");
  for (const std::string& f : {path("nope.svg"), path("broken.svg")}) {
    auto r = measureSvg(f, "door");
    ASSERT_FALSE(r.ok()) << f;
    EXPECT_EQ(r.error().where, f);
  }
}

TEST_F(SvgArtTest, ElementDrawsWithItsTopLeftAtTheOrigin) {
  addSvg(file_, "door", 5, 5);  // the door's box (10,10 20x30) lands at (5,5)
  draw(200, 200);               // at 2x
  EXPECT_TRUE(near(at(12, 12), 255, 0, 0)) << at(12, 12);
  EXPECT_TRUE(near(at(48, 68), 255, 0, 0)) << at(48, 68);
  EXPECT_TRUE(near(at(52, 40), 255, 255, 255)) << at(52, 40);      // right of the door
  EXPECT_TRUE(near(at(130, 130), 255, 255, 255)) << at(130, 130);  // the knob is not drawn
}

TEST_F(SvgArtTest, DeclaredBoundsAreTakenAsTheyStand) {
  // A box declared at the document's corner, not the door's: the door keeps its size and
  // stands 10 units in, where it is in the document.
  auto art = std::make_shared<SvgArt>();
  art->file = file_, art->elementId = "door", art->bounds = Rect::of(0, 0, 40, 50);
  stage_.add(std::make_unique<Graphic>(std::shared_ptr<const SvgArt>(art)))->setPosition(5, 5);
  draw(200, 200);
  EXPECT_TRUE(near(at(28, 28), 255, 255, 255)) << at(28, 28);
  EXPECT_TRUE(near(at(32, 32), 255, 0, 0)) << at(32, 32);
  EXPECT_TRUE(near(at(68, 88), 255, 0, 0)) << at(68, 88);
  EXPECT_TRUE(near(at(72, 92), 255, 255, 255)) << at(72, 92);
}

TEST_F(SvgArtTest, BadArtLogsOnceAndDrawsNothingWhileTheRestDraws) {
  struct Case {
    std::string file, id, mention;
  };
  writeFile("broken.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\"><rect");
  // What the parser checked may have changed since: the renderer reads safely too.
  ASSERT_TRUE(makeAwkwardFile(path("pipe.svg"), Awkward::Pipe, 0));
  ASSERT_TRUE(makeAwkwardFile(path("zero.svg"), Awkward::DevZero, 0));
  ASSERT_TRUE(makeAwkwardFile(path("huge.svg"), Awkward::Huge, kMaxSvgFileBytes + 1));
  // Entities that expand into each other: the XML library refuses them (and leaks inside
  // itself while doing so, which the sanitizer run must not count against us).
  writeFile("loop.svg", R"(<?xml version="1.0"?>
<!DOCTYPE svg [<!ENTITY a "&b;&b;"><!ENTITY b "&a;&a;">]>
<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"><text>&a;</text></svg>)");
  const std::vector<Case> cases = {{path("missing.svg"), "door", "missing.svg"},
                                   {path("broken.svg"), "", "broken.svg"},
                                   {file_, "window", "window"},
                                   {path("pipe.svg"), "", "not a regular file"},
                                   {path("zero.svg"), "", "not a regular file"},
                                   {path("huge.svg"), "", "larger than 16 MB"},
                                   {path("loop.svg"), "", "loop.svg"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file + "#" + c.id);
    Stage stage(100, 100, 30);
    auto art = std::make_shared<SvgArt>();
    art->file = c.file, art->elementId = c.id, art->bounds = Rect::of(0, 0, 50, 50);
    stage.add(std::make_unique<Graphic>(std::shared_ptr<const SvgArt>(art)));
    addRect(stage, 60, 60, 20, 20, kRed);
    auto r = makeCairoRenderer();
    r->setOutputSize(100, 100);
    int before = Log::problemCount();
    r->render(stage);
    stage.childAt(1)->setX(61);  // a second frame must not log again
    r->render(stage);
    EXPECT_EQ(Log::problemCount() - before, 1);
    EXPECT_NE(Log::lastLine().find(c.mention), std::string::npos) << Log::lastLine();
    EXPECT_EQ(Log::lastLine().find('\n'), std::string::npos) << Log::lastLine();  // the XML library's ends in one
    EXPECT_TRUE(near(pixelAt(r->pixels(), 25, 25), 255, 255, 255, 0));
    EXPECT_TRUE(near(pixelAt(r->pixels(), 70, 70), 255, 0, 0));
  }
}

TEST_F(SvgArtTest, BadPathLogsOnceAndSkipsOnlyThatPiece) {
  auto art = std::make_shared<ShapeArt>();
  ShapePrimitive bad;
  bad.kind = ShapePrimitive::Kind::Path;
  bad.pathData = "M10 10 L20 oops";
  bad.paint.fill = kBlue;
  ShapePrimitive good;
  good.kind = ShapePrimitive::Kind::Rect;
  good.box = Rect::of(50, 50, 20, 20);
  good.paint.fill = kRed;
  art->items = {bad, good};
  art->bounds = Rect::of(0, 0, 100, 100);
  auto* g = stage_.add(std::make_unique<Graphic>(art));
  int before = Log::problemCount();
  draw();
  g->setScaleX(1.01);  // a new raster: parsed again only from the cache
  draw();
  EXPECT_EQ(Log::problemCount() - before, 1);
  EXPECT_NE(Log::lastLine().find("offset"), std::string::npos) << Log::lastLine();
  EXPECT_TRUE(near(at(60, 60), 255, 0, 0));
  EXPECT_TRUE(near(at(15, 12), 255, 255, 255, 0));
}

}  // namespace
}  // namespace eq::test
