#pragma once
// Internal to the Cairo backend. Makes rasters of leaf art on a thread of its own, ahead
// of the frames that will show them, and packs them (raster_packing.h); it also packs
// rasters the screen no longer shows. It is handed immutable inputs only: the art (pinned
// by its shared pointer), the matrix into the raster and the raster's size, or a raster
// to read (the main thread only reads it too while it is being packed). It draws with
// its own SVG documents and shape painter, so it shares no display object, cairo context
// or SVG handle with the main thread. The thread runs at the lowest priority, so on one
// core it works only while the main thread waits (the screen is still), and it is
// started on the first job.
#include <cairo.h>

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/display/art.h"
#include "platform/render/cairo/raster_cache.h"

namespace eq {

class RasterWorker {
 public:
  struct Job {
    RasterKey key;
    LeafArt art;
    Matrix rasterMatrix;  // local units to raster pixels
    int width = 0, height = 0;
    cairo_surface_t* packOnly = nullptr;  // set: pack this raster (a reference the job holds)
  };
  struct Done {
    RasterKey key;
    std::vector<uint8_t> packed;
    int width = 0, height = 0;
    Rect opaque;  // findOpaqueArea of a made raster
    std::shared_ptr<const void> pin;
    cairo_surface_t* packedFrom = nullptr;  // a pack job's raster; the taker drops the reference
  };

  RasterWorker() = default;
  ~RasterWorker();  // waits for the job in hand, drops the rest
  RasterWorker(const RasterWorker&) = delete;
  RasterWorker& operator=(const RasterWorker&) = delete;

  // The jobs to do, in order; replaces those not yet started.
  void replaceQueue(std::vector<Job> jobs);
  // Drops a queued job (the main thread needed that raster at once and made it).
  void forget(const RasterKey& key);
  std::vector<Done> takeDone();
  // Blocks until nothing is queued or in hand.
  void waitIdle();

 private:
  void run();

  std::mutex mutex_;
  std::condition_variable wake_, idle_;
  std::deque<Job> queue_;
  std::vector<Done> done_;
  bool busy_ = false, stop_ = false;
  std::thread thread_;
};

}  // namespace eq
