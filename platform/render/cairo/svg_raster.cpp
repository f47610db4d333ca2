// An SVG document drawn on its own into pixels, for pictures outside the stage (the
// window's icon).
#include <cairo.h>
#include <librsvg/rsvg.h>

#include <algorithm>

#include "platform/base/log.h"
#include "platform/render/renderer.h"

namespace eq {

// Renders SVG text into width by height pixels, stored row after row without padding, each value
// holding alpha in the top byte, then red, green and blue. The text is parsed from memory without
// a base location, so relative references to other files have nothing to resolve against. An
// unreadable document comes back as an Error.
Result<std::vector<uint32_t>> rasteriseSvgText(std::string_view svg, int width, int height) {
  if (width <= 0 || height <= 0 || width > 4096 || height > 4096)
    return Error{"svg raster", "size " + std::to_string(width) + "x" + std::to_string(height) + " is out of range"};
  GError* err = nullptr;
  RsvgHandle* handle = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &err);
  if (!handle) {
    std::string why = oneLine(err && err->message ? err->message : "not an SVG document");
    if (err) g_error_free(err);
    return Error{"svg raster", "cannot read the document: " + why};
  }
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  cairo_t* cr = cairo_create(surface);
  // The viewport is the full image, so librsvg scales the document to fit it.
  RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
  gboolean drawn = rsvg_handle_render_document(handle, cr, &viewport, &err);
  cairo_destroy(cr);
  g_object_unref(handle);
  Result<std::vector<uint32_t>> out = Error{"svg raster", "cannot draw the document"};
  if (drawn) {
    cairo_surface_flush(surface);
    const uint8_t* data = cairo_image_surface_get_data(surface);
    int stride = cairo_image_surface_get_stride(surface);
    std::vector<uint32_t> pixels(static_cast<size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
      const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride);
      for (int x = 0; x < width; ++x) {
        // Cairo keeps colour multiplied by alpha; icons want it straight.
        uint32_t p = row[x];
        uint32_t a = p >> 24;
        // Alpha 0 would divide by zero, and 255 changes nothing.
        if (a != 0 && a != 255) {
          // Divides by alpha with rounding: at a = 128 a stored 64 becomes (64 * 255 + 64) / 128 =
          // 128. The cap keeps the result within a byte should a stored colour exceed its alpha.
          auto un = [a](uint32_t c) { return std::min<uint32_t>(255, (c * 255 + a / 2) / a); };
          p = (a << 24) | (un((p >> 16) & 255) << 16) | (un((p >> 8) & 255) << 8) | un(p & 255);
        }
        pixels[static_cast<size_t>(y) * width + x] = p;
      }
    }
    out = std::move(pixels);
  } else if (err) {
    out = Error{"svg raster", "cannot draw the document: " + oneLine(err->message ? err->message : "")};
  }
  if (err) g_error_free(err);
  cairo_surface_destroy(surface);
  return out;
}

}  // namespace eq
