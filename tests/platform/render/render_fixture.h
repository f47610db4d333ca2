#pragma once
// A stage, a renderer and pixel probes for render tests, plus a temp folder for files.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "platform/base/log.h"
#include "platform/display/leaves.h"
#include "platform/display/stage.h"
#include "platform/render/renderer.h"
#include "tests/support/temp_folder.h"

namespace eq::test {

struct Rgba {
  int r, g, b, a;
};

inline std::ostream& operator<<(std::ostream& out, const Rgba& c) {
  return out << "rgba(" << c.r << "," << c.g << "," << c.b << "," << c.a << ")";
}

inline Rgba pixelAt(const PixelView& v, int x, int y) {
  uint32_t px;
  std::memcpy(&px, v.data + static_cast<ptrdiff_t>(y) * v.stride + x * 4, 4);
  return {static_cast<int>(px >> 16 & 255), static_cast<int>(px >> 8 & 255), static_cast<int>(px & 255),
          static_cast<int>(px >> 24)};
}

inline bool near(const Rgba& c, int r, int g, int b, int tol = 3) {
  return std::abs(c.r - r) <= tol && std::abs(c.g - g) <= tol && std::abs(c.b - b) <= tol;
}

inline std::shared_ptr<const ShapeArt> rectArt(double w, double h, Color fill) {
  auto art = std::make_shared<ShapeArt>();
  ShapePrimitive p;
  p.kind = ShapePrimitive::Kind::Rect;
  p.box = Rect::of(0, 0, w, h);
  p.paint.fill = fill;
  art->items.push_back(p);
  art->bounds = p.box;
  return art;
}

inline const Color kRed = Color::rgb(0xff0000);
inline const Color kBlue = Color::rgb(0x0000ff);
inline const Color kGreen = Color::rgb(0x00ff00);
inline const Color kBlack = Color::rgb(0x000000);

class RenderTest : public TempFolderTest {
 protected:
  // A filled rect as a Graphic, placed at (x, y) inside `parent`.
  Graphic* addRect(DisplayObject& parent, double x, double y, double w, double h, Color c) {
    auto* g = parent.add(std::make_unique<Graphic>(rectArt(w, h, c)));
    g->setPosition(x, y);
    return g;
  }

  PixelView draw(int w = 100, int h = 100) {
    renderer_->setOutputSize(w, h);
    renderer_->render(stage_);
    return renderer_->pixels();
  }
  Rgba at(int x, int y) const { return pixelAt(renderer_->pixels(), x, y); }

  // Renders the same stage with a new renderer and compares every pixel with ours: a frame
  // drawn from caches, tiles or only in part must look like one drawn from nothing.
  void expectLikeFreshRender(int w, int h, int tolerance = 0) {
    auto fresh = makeCairoRenderer();
    fresh->setOutputSize(w, h);
    fresh->render(stage_);
    int bad = 0;
    for (int y = 0; y < h && bad < 5; ++y) {
      for (int x = 0; x < w && bad < 5; ++x) {
        Rgba a = pixelAt(renderer_->pixels(), x, y), b = pixelAt(fresh->pixels(), x, y);
        if (!near(a, b.r, b.g, b.b, tolerance)) {
          ADD_FAILURE() << "at " << x << "," << y << ": " << a << " against a fresh render's " << b;
          ++bad;
        }
      }
    }
  }

  Stage stage_{100, 100, 30};
  std::unique_ptr<Renderer> renderer_ = makeCairoRenderer();
};

}  // namespace eq::test
