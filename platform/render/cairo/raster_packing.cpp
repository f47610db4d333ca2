#include "platform/render/cairo/raster_packing.h"

#include <zstd.h>

#include <memory>

#include "platform/render/cairo/raster_buffers.h"

namespace eq {

std::vector<uint8_t> packRaster(cairo_surface_t* raster) {
  const size_t size = static_cast<size_t>(cairo_image_surface_get_stride(raster)) * cairo_image_surface_get_height(raster);
  // Left uninitialised: only the pages zstd writes are touched (a screenful packs to a
  // few hundred kB of a bound as big as the raster).
  const size_t bound = ZSTD_compressBound(size);
  std::unique_ptr<uint8_t[]> scratch(new uint8_t[bound]);
  size_t n = ZSTD_compress(scratch.get(), bound, cairo_image_surface_get_data(raster), size, 1);
  if (ZSTD_isError(n)) return {};
  return std::vector<uint8_t>(scratch.get(), scratch.get() + n);
}

cairo_surface_t* unpackRaster(const std::vector<uint8_t>& packed, int width, int height, RasterBuffers* buffers) {
  if (packed.empty()) return nullptr;
  cairo_surface_t* s = buffers ? buffers->surface(width, height, false) : cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(s);
    return nullptr;
  }
  const size_t size = static_cast<size_t>(cairo_image_surface_get_stride(s)) * height;
  size_t n = ZSTD_decompress(cairo_image_surface_get_data(s), size, packed.data(), packed.size());
  if (ZSTD_isError(n) || n != size) {
    cairo_surface_destroy(s);
    return nullptr;
  }
  cairo_surface_mark_dirty(s);
  return s;
}

}  // namespace eq
