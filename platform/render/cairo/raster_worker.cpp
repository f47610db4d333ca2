/*
 * Draws and packs rasters on a background thread that takes one job at a time from a queue and
 * leaves results for collection. Jobs enter through replaceQueue, run() carries them out with the
 * mutex released, and takeDone hands over what has finished. The mutex guards the queue, the
 * results and the busy and stop flags. A pack job's surface reference travels with it: the queue
 * owns it, then the result, then whoever takes the result.
 */
#include "platform/render/cairo/raster_worker.h"

#include <algorithm>

#include "platform/render/cairo/raster_packing.h"
#include "platform/render/cairo/shape_painter.h"
#include "platform/render/cairo/svg_library.h"

#ifdef __linux__
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace eq {

namespace {
// Clearing the deque alone would leak, since a Job does not release its packOnly reference itself.
void dropJobs(std::deque<RasterWorker::Job>& jobs) {
  for (RasterWorker::Job& j : jobs) {
    if (j.packOnly) cairo_surface_destroy(j.packOnly);
  }
  jobs.clear();
}
}  // namespace

RasterWorker::~RasterWorker() {
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
    dropJobs(queue_);
  }
  wake_.notify_all();
  // After the join the worker can no longer touch done_, so it is read without the lock; a pack
  // job finished during shutdown has its reference released here.
  if (thread_.joinable()) thread_.join();
  for (Done& d : done_) {
    if (d.packedFrom) cairo_surface_destroy(d.packedFrom);
  }
}

void RasterWorker::replaceQueue(std::vector<Job> jobs) {
  {
    std::lock_guard lock(mutex_);
    dropJobs(queue_);
    queue_.assign(std::make_move_iterator(jobs.begin()), std::make_move_iterator(jobs.end()));
    if (!thread_.joinable() && !queue_.empty()) thread_ = std::thread([this] { run(); });
  }
  wake_.notify_all();
}

void RasterWorker::forget(const RasterKey& key) {
  std::lock_guard lock(mutex_);
  // Packing jobs stay: they hold a reference, and packing what is on screen is refused later.
  queue_.erase(std::remove_if(queue_.begin(), queue_.end(), [&](const Job& j) { return j.key == key && !j.packOnly; }),
               queue_.end());
}

std::vector<RasterWorker::Done> RasterWorker::takeDone() {
  std::lock_guard lock(mutex_);
  return std::move(done_);
}

void RasterWorker::waitIdle() {
  std::unique_lock lock(mutex_);
  idle_.wait(lock, [this] { return queue_.empty() && !busy_; });
}

void RasterWorker::run() {
#ifdef __linux__
  // Per thread on Linux: frames on the main thread always come first.
  setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), 19);
#endif
  SvgLibrary svg(true);  // documents of its own: an SVG handle is never shared between threads
  ShapePainter shapes(true);
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stop_ || !queue_.empty(); });
    if (stop_) return;
    Job job = std::move(queue_.front());
    queue_.pop_front();
    // Set before unlocking: the queue may already be empty, and waitIdle must not take that for
    // idle while this job is being drawn.
    busy_ = true;
    lock.unlock();
    Done done{job.key, {}, job.width, job.height, Rect{}, nullptr, job.packOnly};
    if (job.packOnly) {
      done.packed = packRaster(job.packOnly);
    } else {
      cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, job.width, job.height);
      cairo_t* cr = cairo_create(s);
      cairo_matrix_t cm;
      const Matrix& m = job.rasterMatrix;
      cairo_matrix_init(&cm, m.a, m.b, m.c, m.d, m.tx, m.ty);
      cairo_set_matrix(cr, &cm);
      if (const auto* shape = std::get_if<std::shared_ptr<const ShapeArt>>(&job.art)) {
        if (*shape) shapes.draw(cr, **shape);
        done.pin = *shape;
      } else if (const auto* art = std::get_if<std::shared_ptr<const SvgArt>>(&job.art)) {
        if (*art) svg.draw(cr, **art);
        done.pin = *art;
      }
      cairo_destroy(cr);
      // Pending drawing must reach the pixels before they are scanned and packed.
      cairo_surface_flush(s);
      done.opaque = findOpaqueArea(s);
      done.packed = packRaster(s);
      cairo_surface_destroy(s);
    }
    lock.lock();
    done_.push_back(std::move(done));
    busy_ = false;
    if (queue_.empty()) idle_.notify_all();
  }
}

}  // namespace eq
