/*
 * Lends pixel memory to cairo surfaces and takes it back when cairo frees them. A request takes a
 * fitting buffer out of the kept list or allocates one, wraps it in a surface and attaches a
 * lease. Cairo's destroy callback ends the lease, which returns the buffer to the list. The mutex
 * guards the list and the size threshold, and is not held while memory is allocated or cleared.
 */
#include "platform/render/cairo/raster_buffers.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace eq {

// Rides on the surface as its user data; frees or gives back the buffer with it.
struct RasterBuffers::Lease {
  // Keeps the pool alive while a surface still borrows from it, even after everyone else has let
  // go.
  std::shared_ptr<RasterBuffers> owner;
  Buffer buffer;
  static void end(void* p) {
    auto* lease = static_cast<Lease*>(p);
    // Returned before the lease is deleted: the lease may hold the last reference to the pool,
    // whose destructor then frees this buffer with the rest.
    lease->owner->giveBack(lease->buffer);
    delete lease;
  }
};

namespace {
// Cairo tells user data apart by the key's address; its content does not matter.
const cairo_user_data_key_t kLeaseKey{};
}  // namespace

RasterBuffers::~RasterBuffers() { release(); }

void RasterBuffers::setMinBytes(size_t bytes) {
  std::lock_guard lock(mutex_);
  minBytes_ = bytes;
}

cairo_surface_t* RasterBuffers::surface(int width, int height, bool clear) {
  const int stride = cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, width);
  const size_t bytes = static_cast<size_t>(stride) * static_cast<size_t>(std::max(height, 0));
  Buffer b;
  {
    std::lock_guard lock(mutex_);
    // Cairo reports a width it cannot handle as a stride of -1, which would turn into a huge byte
    // count and pass the size test, hence the second check.
    if (bytes < minBytes_ || stride <= 0) return cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    // The smallest kept buffer that holds it without wasting much.
    auto best = kept_.end();
    for (auto it = kept_.begin(); it != kept_.end(); ++it) {
      // A request for 8 MB accepts kept buffers from 8 to 10 MB and takes the smallest of them.
      if (it->bytes >= bytes && it->bytes <= bytes * kMaxSlack && (best == kept_.end() || it->bytes < best->bytes)) best = it;
    }
    if (best != kept_.end()) {
      b = *best;
      kept_.erase(best);
    }
  }
  const bool fresh = !b.data;
  if (fresh) {
    b.data = static_cast<unsigned char*>(clear ? std::calloc(bytes, 1) : std::malloc(bytes));
    b.bytes = bytes;
    if (!b.data) return cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);  // an error surface, as cairo's own
  } else if (clear) {
    std::memset(b.data, 0, bytes);
  }
  cairo_surface_t* s = cairo_image_surface_create_for_data(b.data, CAIRO_FORMAT_ARGB32, width, height, stride);
  auto* lease = new Lease{shared_from_this(), b};
  if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS ||
      cairo_surface_set_user_data(s, &kLeaseKey, lease, &Lease::end) != CAIRO_STATUS_SUCCESS) {
    // The lease is not attached at this point, so destroying the surface does not end it. It is
    // ended by hand, after the surface has stopped using the memory.
    cairo_surface_destroy(s);
    Lease::end(lease);
    return cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  }
  return s;
}

void RasterBuffers::giveBack(Buffer b) {
  std::lock_guard lock(mutex_);
  // The newcomer competes too: with 8 and 6 MB kept, a returning 4 MB buffer is itself the one
  // freed.
  kept_.push_back(b);
  if (kept_.size() <= kKept) return;
  // The smallest goes: the big ones are the dear ones to fault in again.
  auto smallest = std::min_element(kept_.begin(), kept_.end(), [](const Buffer& x, const Buffer& y) { return x.bytes < y.bytes; });
  std::free(smallest->data);
  kept_.erase(smallest);
}

// Buffers out on loan are untouched and join the list when their surfaces go.
void RasterBuffers::release() {
  std::lock_guard lock(mutex_);
  for (Buffer& b : kept_) std::free(b.data);
  kept_.clear();
}

size_t RasterBuffers::keptBytes() const {
  std::lock_guard lock(mutex_);
  size_t n = 0;
  for (const Buffer& b : kept_) n += b.bytes;
  return n;
}

}  // namespace eq
