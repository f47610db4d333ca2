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

cairo_surface_t* RasterCache::find(const RasterKey& key, uint64_t frame) {
  auto it = entries_.find(key);
  if (it == entries_.end()) return nullptr;
  Entry& e = it->second;
  e.lastUsed = frame;
  if (!e.surface) {
    e.surface = unpackRaster(e.packed, e.width, e.height);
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

cairo_surface_t* RasterCache::liveSurface(const RasterKey& key) const {
  auto it = entries_.find(key);
  return it == entries_.end() ? nullptr : it->second.surface;
}

int RasterCache::takeUnpacked() {
  int n = unpacked_;
  unpacked_ = 0;
  return n;
}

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
    double det = (static_cast<double>(k.linear.a) * k.linear.d - static_cast<double>(k.linear.b) * k.linear.c) /
                 (65536.0 * 65536.0);
    double r = rank(std::sqrt(std::fabs(det)));
    if (!best || r < bestRank) best = &e, bestRank = r, madeFor = k.linear;
  }
  return best ? best->surface : nullptr;
}

void RasterCache::put(const RasterKey& key, cairo_surface_t* surface, std::shared_ptr<const void> pin,
                      uint64_t frame) {
  Entry& e = entries_[key];
  release(e);
  e.surface = surface;
  e.width = cairo_image_surface_get_width(surface), e.height = cairo_image_surface_get_height(surface);
  e.pin = std::move(pin);
  e.bytes = static_cast<size_t>(cairo_image_surface_get_stride(surface)) * cairo_image_surface_get_height(surface);
  e.lastUsed = frame;
  bytes_ += e.bytes;
}

void RasterCache::putPacked(const RasterKey& key, std::vector<uint8_t> packed, int width, int height,
                            std::shared_ptr<const void> pin, uint64_t frame) {
  if (packed.empty()) return;
  Entry& e = entries_[key];
  release(e);
  e.packed = std::move(packed);
  e.width = width, e.height = height;
  e.pin = std::move(pin);
  e.bytes = e.packed.size();
  e.lastUsed = frame;
  bytes_ += e.bytes;
}

void RasterCache::pack(const RasterKey& key, cairo_surface_t* surface, std::vector<uint8_t> packed) {
  auto it = entries_.find(key);
  if (it == entries_.end() || it->second.surface != surface || packed.empty()) return;
  Entry& e = it->second;
  release(e);
  e.packed = std::move(packed);
  e.bytes = e.packed.size();
  bytes_ += e.bytes;
}

void RasterCache::trim(uint64_t frame, const RasterKeySet& keep, size_t target) {
  if (bytes_ <= target) return;
  std::vector<std::pair<uint64_t, RasterKey>> order;
  for (const auto& [k, e] : entries_) {
    if (e.lastUsed != frame && !keep.count(k)) order.emplace_back(e.lastUsed, k);
  }
  std::sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& [used, k] : order) {
    if (bytes_ <= target) break;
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
