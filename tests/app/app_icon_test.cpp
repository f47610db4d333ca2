// The window's icon, the desktop entry's SVG compiled in, draws at every size the window
// is given: filled in the middle, clear in the rounded corners.
#include "app/app_icon.h"

#include <gtest/gtest.h>

#include "platform/backend_sdl/window_icon.h"
#include "platform/render/renderer.h"

namespace eq::app {
namespace {

TEST(AppIcon, DrawsAtEveryWindowIconSize) {
  ASSERT_NE(appIconSvg().find("<svg"), std::string_view::npos);
  for (int size : sdl::kIconSizes) {
    SCOPED_TRACE(size);
    Result<std::vector<uint32_t>> r = rasteriseSvgText(appIconSvg(), size, size);
    ASSERT_TRUE(r) << r.error().message();
    const std::vector<uint32_t>& px = r.value();
    EXPECT_EQ(px[static_cast<size_t>(size / 2) * size + size / 2] >> 24, 255u);
    EXPECT_EQ(px[0] >> 24, 0u);
  }
}

}  // namespace
}  // namespace eq::app
