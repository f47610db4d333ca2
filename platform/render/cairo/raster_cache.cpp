#include "platform/render/cairo/raster_cache.h"

#include <algorithm>
#include <vector>

namespace eq {

size_t RasterKeyHash::operator()(const RasterKey& k) const {
  uint64_t h = hashMix(reinterpret_cast<uintptr_t>(k.art), k.textSig);
  for (int64_t v : {k.linear.a, k.linear.b, k.linear.c, k.linear.d}) h = hashMix(h, static_cast<uint64_t>(v));
  return static_cast<size_t>(h);
}

cairo_surface_t* RasterCache::find(const RasterKey& key, uint64_t frame) {
  auto it = entries_.find(key);
  if (it == entries_.end()) return nullptr;
  it->second.lastUsed = frame;
  return it->second.surface;
}

void RasterCache::put(const RasterKey& key, cairo_surface_t* surface, std::shared_ptr<const void> pin,
                      uint64_t frame) {
  Entry& e = entries_[key];
  if (e.surface) {
    bytes_ -= e.bytes;
    cairo_surface_destroy(e.surface);
  }
  e.surface = surface;
  e.pin = std::move(pin);
  e.bytes = static_cast<size_t>(cairo_image_surface_get_stride(surface)) * cairo_image_surface_get_height(surface);
  e.lastUsed = frame;
  bytes_ += e.bytes;
}

void RasterCache::trim(uint64_t frame) {
  if (bytes_ <= budget_) return;
  std::vector<std::pair<uint64_t, RasterKey>> order;
  for (const auto& [k, e] : entries_) {
    if (e.lastUsed != frame) order.emplace_back(e.lastUsed, k);
  }
  std::sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& [used, k] : order) {
    if (bytes_ <= budget_ * 3 / 4) break;
    auto it = entries_.find(k);
    bytes_ -= it->second.bytes;
    cairo_surface_destroy(it->second.surface);
    entries_.erase(it);
  }
}

void RasterCache::clear() {
  for (auto& [k, e] : entries_) cairo_surface_destroy(e.surface);
  entries_.clear();
  bytes_ = 0;
}

}  // namespace eq
