/*
 * Stores rendered art by key, each entry either as a drawable surface or as compressed bytes, and
 * keeps a running total of what they hold. Rasters come in live or packed; a lookup for drawing
 * turns a packed one live, and packing swaps it back. Every change of form goes through the byte
 * total, which trimming relies on to decide when to stop evicting. Surfaces handed out are
 * borrowed: they last only while the cache, or a reference the caller takes, holds them.
 */
#include "platform/render/cairo/raster_cache.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/render/cairo/raster_packing.h"

namespace eq {

size_t RasterKeyHash::operator()(const RasterKey& k) const {
  uint64_t h = hashMix(reinterpret_cast<uintptr_t>(k.art), k.textSig);
  for (int64_t v : {k.linear.a, k.linear.b, k.linear.c, k.linear.d, k.tile}) h = hashMix(h, static_cast<uint64_t>(v));
  return static_cast<size_t>(h);
}

size_t rasterBytes(int width, int height) {
  return static_cast<size_t>(cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, width)) * static_cast<size_t>(height);
}

// Pixels beyond the last full block on the right and bottom are ignored, so the result can fall up
// to 3 pixels short there but never covers a pixel that is not opaque. Among equal areas the first
// found wins.
Rect findOpaqueArea(cairo_surface_t* raster) {
  // Blocks of 4 x 4 pixels, each opaque or not; the largest rectangle of opaque blocks
  // (row by row, the classic histogram scan). Small rasters hide too little to matter.
  constexpr int kBlock = 4;
  constexpr int kMinSide = 128;
  const int w = cairo_image_surface_get_width(raster), h = cairo_image_surface_get_height(raster);
  if (w < kMinSide || h < kMinSide || cairo_image_surface_get_format(raster) != CAIRO_FORMAT_ARGB32) return Rect{};
  cairo_surface_flush(raster);
  const unsigned char* data = cairo_image_surface_get_data(raster);
  const int stride = cairo_image_surface_get_stride(raster);
  const int bw = w / kBlock, bh = h / kBlock;
  std::vector<int> height(static_cast<size_t>(bw) + 1, 0);  // opaque blocks above, per column; a 0 sentinel
  std::vector<uint8_t> opaque(static_cast<size_t>(bw));
  std::vector<int> stack;
  int bestArea = 0, bestX = 0, bestY = 0, bestW = 0, bestH = 0;
  for (int by = 0; by < bh; ++by) {
    std::fill(opaque.begin(), opaque.end(), 1);
    for (int row = by * kBlock; row < (by + 1) * kBlock; ++row) {
      const uint32_t* px = reinterpret_cast<const uint32_t*>(data + static_cast<ptrdiff_t>(row) * stride);
      for (int bx = 0; bx < bw; ++bx) {
        const uint32_t* b = px + bx * kBlock;
        // ANDing the four pixels keeps the top byte at 0xff only if all four alphas are 0xff; a
        // single 0xfe brings the value below the limit.
        if ((b[0] & b[1] & b[2] & b[3]) < 0xff000000u) opaque[static_cast<size_t>(bx)] = 0;
      }
    }
    for (int bx = 0; bx < bw; ++bx) height[static_cast<size_t>(bx)] = opaque[static_cast<size_t>(bx)] ? height[static_cast<size_t>(bx)] + 1 : 0;
    stack.clear();
    // The stack holds columns of rising height. A column no higher than the top one ends that
    // one's rectangle, which reaches back to just after the next column on the stack. Heights 2,
    // 3, 1: at column 2 the 3 closes with area 3 * 1, then the 2 with 2 * 2 = 4, the best; at the
    // sentinel the 1 closes with 1 * 3.
    for (int bx = 0; bx <= bw; ++bx) {
      const int hx = height[static_cast<size_t>(bx)];
      while (!stack.empty() && height[static_cast<size_t>(stack.back())] >= hx) {
        const int top = height[static_cast<size_t>(stack.back())];
        stack.pop_back();
        const int left = stack.empty() ? 0 : stack.back() + 1;
        if (top * (bx - left) > bestArea) {
          bestArea = top * (bx - left);
          bestX = left, bestW = bx - left, bestH = top, bestY = by - top + 1;
        }
      }
      stack.push_back(bx);
    }
  }
  if (bestArea == 0) return Rect{};
  return Rect::of(bestX * kBlock, bestY * kBlock, bestW * kBlock, bestH * kBlock);
}

Rect RasterCache::opaqueArea(const RasterKey& key) const {
  auto it = entries_.find(key);
  return it == entries_.end() ? Rect{} : it->second.opaque;
}

cairo_surface_t* RasterCache::find(const RasterKey& key, uint64_t frame) {
  auto it = entries_.find(key);
  if (it == entries_.end()) return nullptr;
  Entry& e = it->second;
  // Stamped before unpacking, which protects the entry from a trim in the same frame.
  e.lastUsed = frame;
  if (!e.surface) {
    e.surface = unpackRaster(e.packed, e.width, e.height, buffers_.get());
    // The packed size leaves the total before the outcome is known, so a failed unpack can simply
    // erase the entry. The caller then sees a miss, as if the raster had never been cached.
    bytes_ -= e.bytes;
    if (!e.surface) {
      entries_.erase(it);
      return nullptr;
    }
    ++unpacked_;
    e.packed = {};
    e.bytes = rasterBytes(e.width, e.height);
    bytes_ += e.bytes;
  }
  return e.surface;
}

bool RasterCache::isPacked(const RasterKey& key) const {
  auto it = entries_.find(key);
  return it != entries_.end() && !it->second.surface;
}

size_t RasterCache::heldBytes(const RasterKey& key) const {
  auto it = entries_.find(key);
  return it == entries_.end() ? 0 : it->second.bytes;
}

cairo_surface_t* RasterCache::liveSurface(const RasterKey& key) const {
  auto it = entries_.find(key);
  return it == entries_.end() ? nullptr : it->second.surface;
}

int RasterCache::takeUnpacked() {
  int n = unpacked_;
  unpacked_ = 0;
  return n;
}

// Drops the pixels in either form but leaves the entry in the map with its size, opaque area and
// pin, which pack() relies on. Zeroing `bytes` keeps a second call from subtracting twice.
void RasterCache::release(Entry& e) {
  bytes_ -= e.bytes;
  if (e.surface) cairo_surface_destroy(e.surface);
  e.surface = nullptr;
  e.packed = {};
  e.bytes = 0;
}

cairo_surface_t* RasterCache::nearest(const void* art, double scale, LinearKey& madeFor) const {
  // Rather shrink a bigger raster than blow up a smaller one.
  auto rank = [scale](double s) { return s >= scale ? s - scale : 1e9 + (scale - s); };
  const Entry* best = nullptr;
  double bestRank = 0;
  for (const auto& [k, e] : entries_) {
    if (k.art != art || k.tile != -1 || !e.surface) continue;
    // The matrix parts count in units of 1/65536, so their products are divided by 65536 twice.
    // With a = d = 131072 and b = c = 0 the determinant is 4, and its root gives a scale of 2.
    double det = (static_cast<double>(k.linear.a) * k.linear.d - static_cast<double>(k.linear.b) * k.linear.c) /
                 (65536.0 * 65536.0);
    double r = rank(std::sqrt(std::fabs(det)));
    if (!best || r < bestRank) best = &e, bestRank = r, madeFor = k.linear;
  }
  return best ? best->surface : nullptr;
}

void RasterCache::put(const RasterKey& key, cairo_surface_t* surface, std::shared_ptr<const void> pin,
                      uint64_t frame, const Rect& opaque) {
  Entry& e = entries_[key];
  // An existing entry under this key gives up its old surface or bytes first; otherwise they would
  // leak or stay in the total. A pointer borrowed from it earlier may be dead after this.
  release(e);
  e.opaque = opaque;
  e.surface = surface;
  e.width = cairo_image_surface_get_width(surface), e.height = cairo_image_surface_get_height(surface);
  e.pin = std::move(pin);
  e.bytes = static_cast<size_t>(cairo_image_surface_get_stride(surface)) * cairo_image_surface_get_height(surface);
  e.lastUsed = frame;
  bytes_ += e.bytes;
}

void RasterCache::putPacked(const RasterKey& key, std::vector<uint8_t> packed, int width, int height,
                            std::shared_ptr<const void> pin, uint64_t frame, const Rect& opaque) {
  // Empty bytes mean packing failed; an entry already there is left alone.
  if (packed.empty()) return;
  Entry& e = entries_[key];
  release(e);
  e.opaque = opaque;
  e.packed = std::move(packed);
  e.width = width, e.height = height;
  e.pin = std::move(pin);
  e.bytes = e.packed.size();
  e.lastUsed = frame;
  bytes_ += e.bytes;
}

void RasterCache::pack(const RasterKey& key, cairo_surface_t* surface, std::vector<uint8_t> packed) {
  auto it = entries_.find(key);
  // The entry may have been evicted, replaced or packed since its pixels were read; comparing
  // surfaces keeps stale bytes from overwriting it. A failed packing leaves it live.
  if (it == entries_.end() || it->second.surface != surface || packed.empty()) return;
  Entry& e = it->second;
  release(e);
  e.packed = std::move(packed);
  e.bytes = e.packed.size();
  bytes_ += e.bytes;
}

void RasterCache::trim(uint64_t frame, const RasterKeySet& keep, size_t target) {
  if (bytes_ <= target) return;
  // Keys are copied out first, because erasing while walking the map would disturb the walk.
  // Eviction stops once the target is met: holding 100 with a target of 70, entries of 20 go until
  // 60 is left.
  std::vector<std::pair<uint64_t, RasterKey>> order;
  for (const auto& [k, e] : entries_) {
    if (e.lastUsed != frame && !keep.count(k)) order.emplace_back(e.lastUsed, k);
  }
  std::sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& [used, k] : order) {
    if (bytes_ <= target) break;
    // No check for a miss: the key was just read from this map, and each key occurs once in the
    // list.
    auto it = entries_.find(k);
    release(it->second);
    entries_.erase(it);
  }
}

void RasterCache::clear() {
  for (auto& [k, e] : entries_) release(e);
  entries_.clear();
  bytes_ = 0;
}

}  // namespace eq
