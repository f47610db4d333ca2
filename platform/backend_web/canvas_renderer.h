#pragma once
// The browser's Renderer: the display tree composited on a Canvas 2D, with the same design
// as the Cairo one.
//   - a frame whose stage revision and size are unchanged is skipped;
//   - the scene tracker finds the damaged area; only pieces meeting it are painted, clipped to it;
//   - leaf art is blitted from an offscreen canvas made once per (art, device scale);
//   - filtered objects keep their content's pixels and filtered result per object;
//   - glow and blur are the platform's own box blurs on the content's pixels, so both
//     renderers draw them alike; masks clip by the mask's drawn coverage.
// The frame lives in the page's stage canvas, so pixels() is empty here.
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/display/art.h"
#include "platform/render/renderer.h"
#include "platform/render/scene_tracker.h"

namespace eq {

class DisplayObject;

// SVG pieces the page decodes before the first frame, by file and element id.
class SvgPieces {
 public:
  // The page's handle for the piece, registering it on first sight.
  int handleFor(const SvgArt& art);

 private:
  std::map<std::string, int> handles_;
};
SvgPieces& svgPieces();

class CanvasRenderer final : public Renderer {
 public:
  // `canvas` 0 draws into the page's stage canvas; other ids are the renderer's own.
  explicit CanvasRenderer(int canvas = 0);
  ~CanvasRenderer() override;

  void setOutputSize(int pixelWidth, int pixelHeight) override;
  void setBackground(Color color) override;
  bool render(const Stage& stage) override;
  PixelView pixels() const override { return {}; }
  Rect lastDamage() const override { return lastDamage_; }
  std::vector<Rect> lastDamageRects() const override { return lastDamageRects_; }
  RenderStats stats() const override { return stats_; }
  // Keeps the frame for the page under `path` (window.eqShots) rather than on a disk.
  Status writePng(const std::string& path) const override;
  Status renderToPng(const Stage& stage, int width, int height, const std::string& path) override;
  // SVG pieces finished decoding after they were first drawn: every raster is made again.
  void artArrived();

 private:
  struct PaintCtx {
    int target;       // canvas painted into
    Matrix m;         // parent space to the target
    double alpha;     // applied to pieces not inside a group
    bool main;        // painting the frame (culled by damage, using the tracker's records)
    Matrix toTarget;  // output pixels to the target
    int width, height;  // the target's size
  };
  struct Raster {
    int canvas = 0;
    size_t bytes = 0;
    uint64_t lastUsed = 0;
    std::shared_ptr<const void> pin;  // the art, so its address is not reused while cached
  };
  struct RasterKey {
    const void* art = nullptr;
    uint64_t textSig = 0;
    LinearKey linear;
    bool operator==(const RasterKey&) const = default;
  };
  struct RasterKeyHash {
    size_t operator()(const RasterKey& k) const;
  };
  struct FilterEntry {
    uint64_t contentSig = 0;
    LinearKey linear;
    std::vector<Filter> filters;
    int result = 0;
    int w = 0, h = 0;
    std::vector<uint32_t> pixels;  // the content's, read once, so a changed filter reads nothing back
    void release();
  };

  void paintNode(const DisplayObject& o, const PaintCtx& pc, bool maskRoot = false);
  void paintContent(const DisplayObject& o, const Matrix& m, double alpha, bool grouped, const PaintCtx& pc,
                    const SceneTracker::Record* rec);
  void paintLeaf(const DisplayObject& o, const Matrix& m, double alpha, const PaintCtx& pc,
                 const SceneTracker::Record* rec);
  void paintFiltered(const DisplayObject& o, const Matrix& m, double alpha, const PaintCtx& pc);
  int renderContent(const DisplayObject& o, const CachedPlacement& p, const Matrix& m, const PaintCtx& pc);
  // A cleared canvas the target's size for a group at `depth`, reused frame to frame.
  int groupCanvas(size_t depth, int w, int h);
  void drawArt(int canvas, const DisplayObject& o);
  void trimRasters();
  void dropCaches();

  int frame_;
  bool ownsFrame_;
  std::unordered_map<RasterKey, Raster, RasterKeyHash> rasters_;
  size_t rasterBytes_ = 0;
  SceneTracker tracker_;
  std::unordered_map<const DisplayObject*, FilterEntry> filtered_;
  struct Group {
    int canvas = 0, w = 0, h = 0;
  };
  std::vector<Group> groups_;
  size_t groupDepth_ = 0;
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

// Canvas calls for a ShapeArt in the current transform (canvas_shapes.cpp).
void drawShapeArt(int canvas, const ShapeArt& art);
// Filters on premultiplied ARGB32 pixels, as the Cairo renderer applies them (canvas_filters.cpp).
void applyFiltersToPixels(std::vector<uint32_t>& pixels, int w, int h, const std::vector<Filter>& filters,
                          double scaleX, double scaleY);
// A canvas's pixels as premultiplied ARGB32 words, and back.
std::vector<uint32_t> readCanvasPixels(int canvas, int w, int h);
void writeCanvasPixels(int canvas, const std::vector<uint32_t>& pixels, int w, int h);

}  // namespace eq
