#include "platform/render/box_blur.h"

#include <gtest/gtest.h>

#include <numeric>

namespace eq {
namespace {

TEST(BoxBlur, SpreadsAnImpulseIntoAnEvenBoxBothWays) {
  const int w = 11, h = 9;
  std::vector<uint8_t> plane(w * h, 0);
  plane[4 * w + 5] = 255;
  boxBlur(plane.data(), w, h, w, 1, 2, 1, 1);  // 5 x 3 box
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      bool inside = std::abs(x - 5) <= 2 && std::abs(y - 4) <= 1;
      EXPECT_EQ(plane[y * w + x], inside ? 17 : 0) << x << "," << y;  // 255 / 15
    }
  }
}

TEST(BoxBlur, InterleavedChannelsStaySeparateAndFlatAreasStayFlat) {
  const int w = 20, h = 20;
  std::vector<uint8_t> px(w * h * 4);
  for (int i = 0; i < w * h; ++i) px[i * 4 + 0] = 200, px[i * 4 + 1] = 0, px[i * 4 + 2] = 50, px[i * 4 + 3] = 100;
  boxBlur(px.data(), w, h, w * 4, 4, 3, 3, 2);
  // Away from the zero border, a flat image is unchanged.
  int c = (10 * w + 10) * 4;
  EXPECT_EQ(px[c + 0], 200);
  EXPECT_EQ(px[c + 1], 0);
  EXPECT_EQ(px[c + 2], 50);
  EXPECT_EQ(px[c + 3], 100);
  EXPECT_LT(px[0], 200);  // the corner fades into the transparent outside
}

TEST(BoxBlur, ReachGrowsWithPassesAndScaleAndSkipsInnerGlows) {
  GlowFilter outer;
  outer.blurX = 10, outer.blurY = 4, outer.quality = 2;
  GlowFilter inner = outer;
  inner.inner = true;
  FilterReach r = filterReach({outer, inner}, 2.0, 1.0);
  EXPECT_EQ(r.x, 20);  // radius 10 device px, two passes
  EXPECT_EQ(r.y, 4);
}

}  // namespace
}  // namespace eq
