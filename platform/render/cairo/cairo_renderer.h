#pragma once
// Internal to the Cairo backend: the Renderer that composites the display tree.
//
// Caching, from cheapest to dearest reuse:
//   - a frame whose stage revision and size are unchanged is skipped;
//   - the tracker finds the damaged area; only pieces meeting it are painted, clipped to it;
//   - leaf art is blitted from a raster made once per (art, device scale), at whole pixels;
//   - filtered objects keep their offscreen content and filtered result per object, so a
//     moving blurred or glowing object is only blitted, and a changed glow reuses the content.
#include <cairo.h>

#include <memory>
#include <unordered_map>

#include "platform/display/art.h"
#include "platform/render/cairo/raster_cache.h"
#include "platform/render/cairo/shape_painter.h"
#include "platform/render/cairo/svg_library.h"
#include "platform/render/cairo/text_painter.h"
#include "platform/render/renderer.h"
#include "platform/render/scene_tracker.h"

namespace eq {

class DisplayObject;

class CairoRenderer final : public Renderer {
 public:
  CairoRenderer();
  ~CairoRenderer() override;

  void setOutputSize(int pixelWidth, int pixelHeight) override;
  void setBackground(Color color) override;
  bool render(const Stage& stage) override;
  PixelView pixels() const override;
  Rect lastDamage() const override { return lastDamage_; }
  std::vector<Rect> lastDamageRects() const override { return lastDamageRects_; }
  RenderStats stats() const override { return stats_; }
  Status writePng(const std::string& path) const override;
  Status renderToPng(const Stage& stage, int width, int height, const std::string& path) override;

 private:
  struct PaintCtx {
    cairo_t* cr;
    Matrix m;         // parent space to the target surface
    double alpha;     // applied to pieces not inside a group
    bool main;        // painting the frame (culled by damage, using the tracker's records)
    Matrix toTarget;  // output pixels to the target surface
  };
  struct FilterEntry {
    uint64_t contentSig = 0;
    LinearKey linear;
    std::vector<Filter> filters;
    cairo_surface_t* content = nullptr;
    cairo_surface_t* result = nullptr;
    void release();
  };

  void paintNode(const DisplayObject& o, const PaintCtx& pc, bool maskRoot = false);
  void paintContent(const DisplayObject& o, const Matrix& m, double alpha, bool grouped, const PaintCtx& pc,
                    const SceneTracker::Record* rec);
  void paintLeaf(const DisplayObject& o, const Matrix& m, double alpha, const PaintCtx& pc,
                 const SceneTracker::Record* rec);
  void paintFiltered(const DisplayObject& o, const Matrix& m, double alpha, const PaintCtx& pc);
  cairo_surface_t* renderContent(const DisplayObject& o, const CachedPlacement& p, const Matrix& m,
                                 const PaintCtx& pc);
  void drawArt(cairo_t* cr, const DisplayObject& o);
  void dropCaches();

  std::shared_ptr<SvgLibrary> svg_;
  TextPainter text_;
  ShapePainter shapes_;
  RasterCache rasters_;
  SceneTracker tracker_;
  std::unordered_map<const DisplayObject*, FilterEntry> filtered_;

  cairo_surface_t* frame_ = nullptr;
  int width_ = 0, height_ = 0;
  bool needFull_ = true;
  Color background_ = Color::rgb(0xffffff);
  const Stage* lastStage_ = nullptr;
  uint64_t lastRevision_ = 0;
  uint64_t frameNo_ = 0;
  Rect lastDamage_;
  std::vector<Rect> lastDamageRects_;
  RenderStats stats_;
};

}  // namespace eq
