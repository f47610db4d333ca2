// An SVG document drawn on its own (the window's icon): colours come out straight, not
// multiplied by their alpha, as window systems read icons; a document that cannot be
// drawn, or a size out of range, is an error of one line.
#include <gtest/gtest.h>

#include "platform/render/renderer.h"

namespace eq {
namespace {

TEST(SvgRaster, DrawsThePageStraightNotPremultiplied) {
  // Left half opaque blue, right half red at half alpha, on a 2 x 1 page drawn at 8 x 4.
  const char* svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="2" height="1" viewBox="0 0 2 1">
    <rect x="0" y="0" width="1" height="1" fill="#0000ff"/>
    <rect x="1" y="0" width="1" height="1" fill="#ff0000" fill-opacity="0.5"/></svg>)";
  Result<std::vector<uint32_t>> r = rasteriseSvgText(svg, 8, 4);
  ASSERT_TRUE(r) << r.error().message();
  ASSERT_EQ(r.value().size(), 32u);
  EXPECT_EQ(r.value()[1 * 8 + 1], 0xff0000ffu);
  const uint32_t half = r.value()[2 * 8 + 6];
  EXPECT_NEAR(static_cast<int>(half >> 24), 128, 1);
  EXPECT_EQ(half & 0xffffffu, 0xff0000u);  // full red, not the half a premultiplied pixel holds
}

TEST(SvgRaster, RefusesWhatCannotBeDrawn) {
  const char* page = R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4"/>)";
  struct Case {
    const char* name;
    std::string svg;
    int size;
  } const cases[] = {{"not SVG", "<html>\n<p>no</p>", 16}, {"empty", "", 16}, {"no size", page, 0}, {"too big", page, 5000}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Result<std::vector<uint32_t>> r = rasteriseSvgText(c.svg, c.size, c.size);
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error().message().find('\n'), std::string::npos) << r.error().message();
  }
}

}  // namespace
}  // namespace eq
