// PNG output: the current frame, one-off screenshots and contact sheets.
#include <cstring>

#include "platform/render/cairo/cairo_renderer.h"
#include "platform/render/cairo/text_painter.h"

namespace eq {
namespace {

// Turns cairo's status into an Error carrying the path. The surface stays the caller's to destroy,
// on failure too.
Status writeSurface(cairo_surface_t* s, const std::string& path) {
  cairo_status_t st = cairo_surface_write_to_png(s, path.c_str());
  if (st != CAIRO_STATUS_SUCCESS) return Error{path, std::string("cannot write PNG: ") + cairo_status_to_string(st)};
  return okStatus();
}

}  // namespace

Status CairoRenderer::writePng(const std::string& path) const {
  if (!frame_ || !lastStage_) return Error{path, "nothing rendered yet"};
  return writeSurface(frame_, path);
}

// Renders in a temporary renderer, so this one's frame and output size stay as they are. The
// background is handed over explicitly, and both it and the size are set before the render that
// uses them.
Status CairoRenderer::renderToPng(const Stage& stage, int width, int height, const std::string& path) {
  if (width <= 0 || height <= 0) return Error{path, "screenshot size must be positive"};
  CairoRenderer shot;
  shot.setBackground(background_);
  shot.setOutputSize(width, height);
  shot.render(stage);
  return shot.writePng(path);
}

Status writeContactSheet(const std::vector<SheetCell>& cells, int cellW, int cellH, int columns,
                         const std::string& path) {
  constexpr int kCaption = 20, kGap = 4;
  if (cells.empty() || cellW <= 0 || cellH <= 0 || columns <= 0) return Error{path, "contact sheet needs cells and a positive size"};
  // The row copies below read exactly this many bytes per cell, e.g. 100 x 50 x 4 = 20000. All
  // cells are checked before a surface exists, so the early returns have nothing to free.
  const size_t expected = static_cast<size_t>(cellW) * cellH * 4;
  for (size_t i = 0; i < cells.size(); ++i) {
    if (cells[i].pixels.size() != expected) {
      return Error{path, "cell " + std::to_string(i) + " (" + cells[i].caption + ") has " +
                             std::to_string(cells[i].pixels.size()) + " bytes, expected " + std::to_string(expected)};
    }
  }
  // Never more columns than cells: 5 cells with 8 columns allowed make one row of 5. Rows round
  // up, so 7 cells in 3 columns take (7 + 2) / 3 = 3.
  const int cols = std::min<int>(columns, static_cast<int>(cells.size()));
  const int rows = static_cast<int>((cells.size() + cols - 1) / cols);
  const int pitchX = cellW + kGap, pitchY = cellH + kCaption + kGap;
  // Each pitch includes one gap, and the extra one closes the far edge: 3 columns of 100 are 3 *
  // 104 + 4 = 316 wide.
  cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, cols * pitchX + kGap, rows * pitchY + kGap);
  cairo_t* cr = cairo_create(sheet);
  cairo_set_source_rgb(cr, 0.85, 0.85, 0.85);
  cairo_paint(cr);
  // One scratch surface serves all the cells. It is flushed before each rewrite and marked dirty
  // after, so that cairo draws the new pixels and not something it kept from the previous cell.
  cairo_surface_t* cell = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, cellW, cellH);
  for (size_t i = 0; i < cells.size(); ++i) {
    cairo_surface_flush(cell);
    uint8_t* dst = cairo_image_surface_get_data(cell);
    int stride = cairo_image_surface_get_stride(cell);
    for (int y = 0; y < cellH; ++y) {
      std::memcpy(dst + static_cast<ptrdiff_t>(y) * stride, cells[i].pixels.data() + static_cast<size_t>(y) * cellW * 4,
                  static_cast<size_t>(cellW) * 4);
    }
    cairo_surface_mark_dirty(cell);
    // With 3 columns of 100 x 50 cells, cell 4 is in column 1, row 1: x = 4 + 104 = 108, y = 4 +
    // 74 = 78.
    double x = kGap + static_cast<double>(i % cols) * pitchX, y = kGap + static_cast<double>(i / cols) * pitchY;
    cairo_set_source_surface(cr, cell, x, y);
    cairo_paint(cr);
    cairo_set_source_rgb(cr, 0.1, 0.1, 0.1);
    drawCaption(cr, cells[i].caption, x + 2, y + cellH + 2, 13);
  }
  cairo_surface_destroy(cell);
  cairo_destroy(cr);
  Status st = writeSurface(sheet, path);
  cairo_surface_destroy(sheet);
  return st;
}

}  // namespace eq
