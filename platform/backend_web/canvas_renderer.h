#pragma once
// The browser's Renderer: the display tree composited on a Canvas 2D, on the frame
// skeleton shared with the Cairo renderer (platform/render/scene_renderer.h):
//   - leaf art is blitted from an offscreen canvas made once per (art, device scale), within
//     a budget of a few screenfuls of the output; a still piece too big for one (the
//     walkthrough's long text) from squares made as they first show;
//   - art whose scale animates (an item flying into the strip) is drawn from its nearest
//     raster, scaled, and gets a raster of its own once it holds still;
//   - filtered objects keep their content's pixels and filtered result per object;
//   - glow and blur are the platform's own box blurs on the content's pixels, so both
//     renderers draw them alike; masks clip by the mask's drawn coverage (a rectangle: a clip);
//   - SVG art is decoded by the browser as it is needed: a frame that would show a piece
//     still decoding is held, the picture staying as it was, until the piece is there;
//   - the art the engines say comes next (prepare) is rasterised in small slices while the
//     screen is still (canvas_ahead.cpp), since the page has one thread.
// The frame lives in the page's stage canvas, so pixels() is empty here.
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/backend_web/svg_pieces.h"
#include "platform/display/art.h"
#include "platform/render/scene_renderer.h"

namespace eq {

class DisplayObject;

class CanvasRenderer final : public SceneRenderer {
 public:
  // `canvas` 0 draws into the page's stage canvas; other ids are the renderer's own.
  explicit CanvasRenderer(int canvas = 0);
  ~CanvasRenderer() override;

  void setOutputSize(int pixelWidth, int pixelHeight) override;
  PixelView pixels() const override { return {}; }
  void prepare(std::vector<ArtToPrepare> art) override;
  // Makes what can be made of the prepared list now (art still decoding is left out).
  void finishPreparing() override;
  // Keeps the frame for the page under `path` (window.eqShots) rather than on a disk.
  Status writePng(const std::string& path) const override;
  Status renderToPng(const Stage& stage, int width, int height, const std::string& path) override;

  // The last render was held: art it must show is still decoding.
  bool waitingForArt() const { return waitingForArt_; }
  // SVG pieces finished decoding: a held frame can be drawn, the prepared list goes on.
  void artArrived();
  // Whether rasters of the prepared list are still to be made.
  bool workingAhead() const { return planDirty_ || !ahead_.empty(); }
  // Makes rasters of the prepared list for about `budgetMs` (at least one).
  void workAhead(double budgetMs);

 private:
  struct RasterKey {
    const void* art = nullptr;
    uint64_t textSig = 0;
    LinearKey linear;
    int64_t tile = -1;  // row << 32 | column of a big piece's square, -1 for a whole piece
    bool operator==(const RasterKey&) const = default;
  };
  struct RasterKeyHash {
    size_t operator()(const RasterKey& k) const;
  };
  using RasterKeySet = std::unordered_set<RasterKey, RasterKeyHash>;
  struct Raster {
    int canvas = 0;
    size_t bytes = 0;
    uint64_t lastUsed = 0;
    std::shared_ptr<const void> pin;  // the art, so its address is not reused while cached
    bool ahead = false;               // made ahead of time and not shown yet
  };
  struct FilterEntry {
    uint64_t contentSig = 0;
    LinearKey linear;
    std::vector<Filter> filters;
    int result = 0;
    int w = 0, h = 0;
    double x = 0, y = 0;           // the raster's place beside its origin; pixels match only there
    std::vector<uint32_t> pixels;  // the content's, read once, so a changed filter reads nothing back
    void release();
  };
  struct AheadJob {
    RasterKey key;
    LeafArt art;
    CachedPlacement placement;
    Matrix m;
  };

  // --- the frame skeleton's hooks ---
  Surface beginFrame(const DamageRegion& damage) override;
  void endFrame() override;
  Surface openLayer(const PaintCtx& pc) override;
  void closeLayer(const PaintCtx& pc, Surface layer, double alpha, const Rect* clip) override;
  void closeMaskedLayer(const PaintCtx& pc, Surface content, Surface coverage, const Rect* clip) override;
  void pushClip(const PaintCtx& pc, const Rect& area, const Rect* within) override;
  void popClip(const PaintCtx& pc) override;
  void paintLeaf(const DisplayObject& o, const Matrix& m, double alpha, const PaintCtx& pc,
                 const SceneTracker::Record* rec) override;
  void paintFiltered(const DisplayObject& o, const Matrix& m, double alpha, const PaintCtx& pc) override;
  void trackerUpdated() override;
  bool readyToPaint() override;
  void framePainted() override;

  // A leaf whose scale animates, from the raster of its art nearest in scale; false when
  // there is none close enough.
  bool paintScaled(const DisplayObject& o, const Matrix& m, double alpha, const PaintCtx& pc, const Rect& bounds);
  // A still piece too big for one raster, from squares made as the damage first meets them.
  void paintTiles(const DisplayObject& o, const Matrix& m, double alpha, const PaintCtx& pc,
                  const SceneTracker::Record& rec);
  // The cached raster of `key` (placed by `p`), made now if missing; negative: drawn
  // without a piece still decoding, to be freed once shown.
  int rasterFor(const RasterKey& key, const DisplayObject& o, const CachedPlacement& p, const Matrix& m);
  int renderContent(const DisplayObject& o, const CachedPlacement& p, const Matrix& m, const PaintCtx& pc);
  // Whether the SVG art in the subtree that the damage meets and no raster holds is decoded;
  // what is not is asked for at once.
  bool artSettled(const DisplayObject& o, const SceneTracker::Record& rec);
  int makeRaster(const RasterKey& key, const LeafArt* art, const DisplayObject* o, const CachedPlacement& p,
                 const Matrix& m, bool ahead);
  static RasterKey keyOf(const DisplayObject& o, const LinearKey& linear);
  RasterKeySet keysOnScreen() const;
  void planAhead();
  void trimRasters(const RasterKeySet& keep, size_t target);
  void dropCaches();

  int frame_;
  bool ownsFrame_;
  bool holdForArt_;  // the page's frame waits for art; a screenshot draws what there is
  bool waitingForArt_ = false;
  std::unordered_map<RasterKey, Raster, RasterKeyHash> rasters_;
  size_t rasterBytes_ = 0;
  size_t budget_ = kMinRasterBudget;
  std::unordered_map<const DisplayObject*, FilterEntry> filtered_;
  struct Layer {
    int canvas = 0, w = 0, h = 0;
  };
  std::vector<Layer> layers_;
  size_t layerDepth_ = 0;
  std::vector<ArtToPrepare> hints_;
  RasterKeySet wanted_;  // rasters the prepared list keeps, within the budget
  std::vector<AheadJob> ahead_;  // still to make, nearest last
  bool planDirty_ = false;
};

// Canvas calls for a ShapeArt in the current transform (canvas_shapes.cpp).
void drawShapeArt(int canvas, const ShapeArt& art);
// Filters on premultiplied ARGB32 pixels, as the Cairo renderer applies them (canvas_filters.cpp).
void applyFiltersToPixels(std::vector<uint32_t>& pixels, int w, int h, const std::vector<Filter>& filters,
                          double scaleX, double scaleY);
// A canvas's pixels as premultiplied ARGB32 words, and back.
std::vector<uint32_t> readCanvasPixels(int canvas, int w, int h);
void writeCanvasPixels(int canvas, const std::vector<uint32_t>& pixels, int w, int h);

}  // namespace eq
