#pragma once
// Internal to the Cairo backend. Rasters kept off screen are packed: vector art at device
// resolution packs 15 to 25 times smaller with the fastest zstd level, and a screenful
// unpacks in a few milliseconds, far less than drawing it again. Safe on any thread.
#include <cairo.h>

#include <cstdint>
#include <vector>

namespace eq {

// Reads the raster's pixels only (no cairo call that changes it), so the main thread may
// draw from it meanwhile; it must have been flushed since it was last drawn into.
std::vector<uint8_t> packRaster(cairo_surface_t* raster);
class RasterBuffers;
// A new w x h raster (its pixels from `buffers` when given), or null when the bytes do
// not unpack to one.
cairo_surface_t* unpackRaster(const std::vector<uint8_t>& packed, int width, int height, RasterBuffers* buffers = nullptr);

}  // namespace eq
