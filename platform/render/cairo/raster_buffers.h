#pragma once
// Internal to the Cairo backend. The pixels of big rasters (a view, a vignette) come from
// a few buffers kept back from big rasters freed before. Memory the system hands out anew
// costs a page fault every 4 kB on first touch: 7 to 10 ms for a screenful at 1080p, more
// than unpacking it, and a first visit unpacks two. Freed big rasters (a view just packed)
// are what the next visit needs, so a couple of buffers cover the moves between views.
// They count in the renderer's budget and are the first thing it drops.
// Surfaces made here may be freed on any thread.
#include <cairo.h>

#include <cstddef>
#include <memory>
#include <mutex>
#include <vector>

namespace eq {

class RasterBuffers : public std::enable_shared_from_this<RasterBuffers> {
 public:
  // Buffers kept back at most.
  static constexpr size_t kKept = 2;
  // A buffer serves a raster this much smaller than itself at most.
  static constexpr double kMaxSlack = 1.25;

  static std::shared_ptr<RasterBuffers> make() { return std::shared_ptr<RasterBuffers>(new RasterBuffers()); }
  ~RasterBuffers();
  RasterBuffers(const RasterBuffers&) = delete;
  RasterBuffers& operator=(const RasterBuffers&) = delete;

  // Rasters of at least this many bytes use the buffers; smaller ones are plain surfaces.
  void setMinBytes(size_t bytes);
  // A w x h ARGB32 raster, transparent when `clear` (else its pixels are left as they
  // were: the caller writes every one). Its buffer comes back when cairo frees it.
  cairo_surface_t* surface(int width, int height, bool clear);
  // Drops the buffers kept back.
  void release();
  size_t keptBytes() const;

 private:
  struct Buffer {
    unsigned char* data = nullptr;
    size_t bytes = 0;
  };
  struct Lease;
  RasterBuffers() = default;
  void giveBack(Buffer b);

  mutable std::mutex mutex_;
  std::vector<Buffer> kept_;
  size_t minBytes_ = SIZE_MAX;
};

}  // namespace eq
