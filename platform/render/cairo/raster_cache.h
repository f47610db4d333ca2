#pragma once
// Internal to the Cairo backend. Rasters of leaf art at device resolution, keyed by art
// identity and the device matrix's linear part, evicted least recently used over a byte
// budget. Entries pin the art they were made from, so an address is never reused while cached.
#include <cairo.h>

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "platform/render/scene_tracker.h"

namespace eq {

struct RasterKey {
  const void* art = nullptr;  // ShapeArt or SvgArt; null for text
  uint64_t textSig = 0;       // text, style and box
  LinearKey linear;
  bool operator==(const RasterKey&) const = default;
};

struct RasterKeyHash {
  size_t operator()(const RasterKey& k) const;
};

class RasterCache {
 public:
  static constexpr size_t kDefaultBudget = size_t{384} << 20;

  RasterCache() = default;
  ~RasterCache() { clear(); }
  RasterCache(const RasterCache&) = delete;
  RasterCache& operator=(const RasterCache&) = delete;

  cairo_surface_t* find(const RasterKey& key, uint64_t frame);
  // Takes ownership of the surface.
  void put(const RasterKey& key, cairo_surface_t* surface, std::shared_ptr<const void> pin, uint64_t frame);
  // Evicts the least recently used entries (never this frame's) until under budget.
  void trim(uint64_t frame);
  void clear();
  size_t bytes() const { return bytes_; }
  size_t size() const { return entries_.size(); }
  void setBudget(size_t bytes) { budget_ = bytes; }

 private:
  struct Entry {
    cairo_surface_t* surface = nullptr;
    std::shared_ptr<const void> pin;
    size_t bytes = 0;
    uint64_t lastUsed = 0;
  };
  std::unordered_map<RasterKey, Entry, RasterKeyHash> entries_;
  size_t bytes_ = 0;
  size_t budget_ = kDefaultBudget;
};

}  // namespace eq
