#pragma once
// Draws the display tree into a pixel frame. Backends (Cairo today, a browser canvas
// later) sit behind this interface; no backend types appear here.
//
// A frame redraws only what changed: each drawn piece's device bounds are remembered,
// and a render repaints the union of old and new bounds of changed pieces. Static art is
// rasterised once per output size and reused, within a memory budget of a few screenfuls.
//
// Working ahead: prepare() hands the renderer the art the player can reach next, nearest
// first (the engines know it: neighbouring views, close-ups, documents, and the views
// they lead to in turn; they give it through ArtPrefetch, platform/movie/art_prefetch.h).
// A renderer that can work ahead makes it ready while the screen is still (the Cairo
// renderer on a worker thread that is given only the immutable art and sizes), so a first
// visit finds it done; one that cannot ignores it. A renderer makes as much of the list as
// its budget holds. Art neither shown nor prepared is what a renderer drops first.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/base/color.h"
#include "platform/base/geometry.h"
#include "platform/base/result.h"
#include "platform/display/art.h"

namespace eq {

class Stage;

// Premultiplied ARGB32 in native byte order (one uint32 per pixel, alpha in the top byte).
struct PixelView {
  const uint8_t* data = nullptr;
  int width = 0, height = 0, stride = 0;  // stride in bytes
};

// Counters from the last render, for the benchmark and for tuning.
struct RenderStats {
  int piecesDrawn = 0;     // leaves and filtered groups painted in the damaged area
  int cacheHits = 0;       // pieces blitted from a cached raster
  int cacheMisses = 0;     // rasters made this frame
  int liveDraws = 0;       // pieces drawn as vectors or scaled from a raster (animating scale or rotation)
  size_t cacheBytes = 0;   // pixels held by all raster caches
  size_t cacheBudget = 0;  // what the rasters of leaf art not on screen may hold
  int damageRects = 0;
  int prepared = 0;        // pieces drawn from rasters made ahead of time (prepare) or kept packed
};

class Renderer {
 public:
  virtual ~Renderer() = default;

  // The window's size in pixels (hi-dpi aware). A change drops every raster cache.
  virtual void setOutputSize(int pixelWidth, int pixelHeight) = 0;
  // Colour under the stage; opaque white by default.
  virtual void setBackground(Color color) = 0;

  // Draws the stage stretched to the output size (x and y scaled independently).
  // Returns false when nothing was drawn: the stage revision and size are unchanged, or
  // the change touched no pixels. Masks must be objects on the stage to be tracked.
  virtual bool render(const Stage& stage) = 0;
  virtual PixelView pixels() const = 0;
  // Output-pixel area changed by the last render (empty after a skipped frame).
  virtual Rect lastDamage() const = 0;
  // The same area as the few whole-pixel rectangles it was drawn in (they may overlap);
  // a backend that sends only what changed sends these.
  virtual std::vector<Rect> lastDamageRects() const = 0;
  virtual RenderStats stats() const = 0;

  // The art to have ready next, nearest first; replaces the previous list. Cheap: the
  // work happens later, off the frame. Art too big for one raster is left out.
  virtual void prepare(std::vector<ArtToPrepare> art) { (void)art; }
  // Waits until what prepare() asked for is made; the next render takes it in (tests
  // and tools; a frame never waits).
  virtual void finishPreparing() {}

  // Writes the current frame; slow (tens of ms), keep it out of the frame loop.
  virtual Status writePng(const std::string& path) const = 0;
  // One-off render at w x h into a PNG (headless screenshots); leaves this renderer's
  // frame and caches alone.
  virtual Status renderToPng(const Stage& stage, int width, int height, const std::string& path) = 0;
};

std::unique_ptr<Renderer> makeCairoRenderer();

// Every renderer's rasters of leaf art may hold this many screenfuls of the output, and at
// least kMinRasterBudget bytes: enough for a view, what lies under it and the views next
// to it, and small enough for a phone's memory at its own pixel density. (The Cairo
// renderer keeps what the screen shows whatever it takes, and the rest within half of it.)
constexpr double kRasterBudgetScreens = 4;
constexpr size_t kMinRasterBudget = size_t{16} << 20;
size_t rasterBudgetFor(int width, int height);

// Bounds of an element (empty id: the whole document) in document units, strokes
// included. SVG documents are loaded once per file and shared with the renderers.
Result<Rect> measureSvg(const std::string& file, const std::string& elementId);

// A whole SVG document, given as its text, drawn into width x height pixels (its page
// scaled to fill them): straight, not premultiplied, ARGB32 (alpha in the top byte), row
// after row. For pictures outside the stage, such as the window's icon. Sizes up to 4096.
Result<std::vector<uint32_t>> rasteriseSvgText(std::string_view svg, int width, int height);

// One frame for a contact sheet: a caption and cellW x cellH premultiplied ARGB32
// pixels (row stride cellW * 4).
struct SheetCell {
  std::string caption;
  std::vector<uint8_t> pixels;
};

// Lays frames out in a grid, captions under each, and writes a PNG.
Status writeContactSheet(const std::vector<SheetCell>& cells, int cellW, int cellH, int columns,
                         const std::string& path);

}  // namespace eq
