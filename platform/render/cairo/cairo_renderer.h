#pragma once
// Internal to the Cairo backend: the Renderer that composites the display tree.
//
// Caching, from cheapest to dearest reuse:
//   - a frame whose stage revision and size are unchanged is skipped;
//   - the tracker finds the damaged area; only pieces meeting it are painted, clipped to it;
//   - leaf art is blitted from a raster made once per (art, device scale), at whole pixels;
//     art too big for one raster (a long text) is cut into tiles, made as they show;
//   - art whose scale animates (a flying item) is drawn from its nearest raster, scaled,
//     and only settles into a raster of its own when it holds still;
//   - filtered objects keep their offscreen content and filtered result per object, so a
//     moving blurred or glowing object is only blitted, and a changed glow reuses the content;
//   - a rectangular mask is a clip, not a layer;
//   - what an opaque piece above hides is not painted (the hidden launcher under a game,
//     the view under a panel): the rasters keep their largest opaque rectangle.
// The rasters the screen shows are kept; the others live within a budget of two
// screenfuls, packed mostly. Art the engines say comes next (prepare, nearest first) is
// rasterised on a worker thread while the screen is still, as much as the budget holds,
// and kept over anything else not on screen (raster_prefetch.cpp).
#include <cairo.h>

#include <memory>
#include <unordered_map>

#include "platform/display/art.h"
#include "platform/render/cairo/raster_cache.h"
#include "platform/render/cairo/raster_worker.h"
#include "platform/render/cairo/shape_painter.h"
#include "platform/render/cairo/svg_library.h"
#include "platform/render/cairo/text_painter.h"
#include "platform/render/occlusion.h"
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
  void prepare(std::vector<ArtToPrepare> art) override;
  void finishPreparing() override;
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
  // A raster of the leaf's own art, made now if it is not cached; `tile` as in RasterKey.
  cairo_surface_t* rasterFor(const DisplayObject& o, const Matrix& m, const CachedPlacement& p, int64_t tile);
  void paintTiles(const DisplayObject& o, const Matrix& m, double alpha, const PaintCtx& pc,
                  const SceneTracker::Record& rec);
  // A leaf whose scale animates, from the raster of its art nearest in scale; false when
  // there is none close enough.
  bool paintScaled(const DisplayObject& o, const Matrix& m, double alpha, const PaintCtx& pc, const Rect& bounds);
  // A mask that is one opaque axis-aligned rectangle: clips, returns true.
  bool clipToRectMask(const DisplayObject& mask, const PaintCtx& pc, const SceneTracker::Record* rec);
  void paintFiltered(const DisplayObject& o, const Matrix& m, double alpha, const PaintCtx& pc);
  cairo_surface_t* renderContent(const DisplayObject& o, const CachedPlacement& p, const Matrix& m,
                                 const PaintCtx& pc);
  void drawArt(cairo_t* cr, const DisplayObject& o);
  void dropCaches();
  // The plain pieces on screen whose rasters are opaque over a large area, by paint order.
  void findOccluders();
  // What of `area` (a piece, or a subtree, painted up to `order`) shows in the damaged
  // area once the opaque pieces above it are painted: nothing, all of it, or the parts in
  // visible_ (the caller clips to them: clipToVisible).
  enum class Shown { None, All, Part };
  Shown shownPart(const Rect& area, uint32_t order);
  void clipToVisible(cairo_t* cr) const;
  // The cache key of a leaf's own art drawn with a matrix of linear part `linear`.
  static RasterKey keyOf(const DisplayObject& o, const LinearKey& linear);

  // --- working ahead (raster_prefetch.cpp) ---
  // Turns the prepared list into raster jobs within the budget, after a render.
  void planPrefetch();
  // Takes the worker's finished rasters into the cache.
  void takePrepared();
  // Rasters of the pieces the tracker drew from the cache in its last walk (tiles left
  // out), and the bytes they hold.
  struct OnScreen {
    RasterKeySet keys;
    size_t bytes = 0;
  };
  OnScreen onScreen() const;
  void trimCache();

  std::shared_ptr<SvgLibrary> svg_;
  TextPainter text_;
  ShapePainter shapes_;
  RasterCache rasters_;
  SceneTracker tracker_;
  Occluders occluders_;
  std::vector<Rect> visible_, fragments_;
  std::unordered_map<const DisplayObject*, FilterEntry> filtered_;
  std::vector<ArtToPrepare> hints_;
  RasterKeySet wanted_;  // rasters the prepared list keeps, within the budget
  bool planDirty_ = false;
  struct PackedSoFar {
    int count = 0;
    size_t raw = 0, packed = 0;
  } packs_;  // what packing took, to reckon what the plan's rasters will hold
  std::unique_ptr<RasterWorker> worker_;  // made with the first job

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
