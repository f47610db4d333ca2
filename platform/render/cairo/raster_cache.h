#pragma once
// Internal to the Cairo backend. Rasters of leaf art at device resolution, keyed by art
// identity, the device matrix's linear part and, for art too big for one raster, the
// tile. Entries pin the art they were made from, so an address is never reused while
// cached. An entry is live (a surface) or packed (raster_packing.h): what was made ahead
// of time, and what the screen no longer shows but the player may come back to, waits
// packed and is unpacked when first drawn. The budget is in bytes held; trimming evicts
// the least recently used entries first, never those of the current frame nor those the
// caller keeps (what the screen shows, what the views the player can reach next need).
#include <cairo.h>

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/render/cairo/raster_buffers.h"
#include "platform/render/scene_tracker.h"

namespace eq {

struct RasterKey {
  const void* art = nullptr;  // ShapeArt or SvgArt; null for text
  uint64_t textSig = 0;       // text, style and box
  LinearKey linear;
  int64_t tile = -1;          // -1: the whole piece; else (row << 32) | column
  bool operator==(const RasterKey&) const = default;
};

struct RasterKeyHash {
  size_t operator()(const RasterKey& k) const;
};

using RasterKeySet = std::unordered_set<RasterKey, RasterKeyHash>;

// Bytes of a w x h ARGB32 raster as cairo lays it out.
size_t rasterBytes(int width, int height);

// A large rectangle of the raster where every pixel is opaque (in its pixels; empty when
// there is none worth knowing). Reads the pixels once; any thread.
Rect findOpaqueArea(cairo_surface_t* raster);

class RasterCache {
 public:
  // Until an output size gives the real one.
  static constexpr size_t kDefaultBudget = size_t{64} << 20;

  RasterCache() = default;
  ~RasterCache() { clear(); }
  RasterCache(const RasterCache&) = delete;
  RasterCache& operator=(const RasterCache&) = delete;

  // The live raster, unpacking a packed one; null when there is none.
  cairo_surface_t* find(const RasterKey& key, uint64_t frame);
  bool contains(const RasterKey& key) const { return entries_.count(key) != 0; }
  bool isPacked(const RasterKey& key) const;
  // What an entry holds, live or packed; 0 when there is none.
  size_t heldBytes(const RasterKey& key) const;
  // The surface of a live entry (null when packed or missing), without touching it.
  cairo_surface_t* liveSurface(const RasterKey& key) const;
  // The whole-piece raster of `art` whose linear scale is nearest `scale` (preferring one
  // at least as big), with the linear part it was made for; null when there is none.
  cairo_surface_t* nearest(const void* art, double scale, LinearKey& madeFor) const;
  // Takes ownership of the surface. `opaque`: findOpaqueArea of it.
  void put(const RasterKey& key, cairo_surface_t* surface, std::shared_ptr<const void> pin, uint64_t frame,
           const Rect& opaque);
  void putPacked(const RasterKey& key, std::vector<uint8_t> packed, int width, int height,
                 std::shared_ptr<const void> pin, uint64_t frame, const Rect& opaque);
  // The opaque area of a held raster, live or packed (in its pixels; empty if none).
  Rect opaqueArea(const RasterKey& key) const;
  // Swaps a live entry for its packed bytes, if it still holds `surface`.
  void pack(const RasterKey& key, cairo_surface_t* surface, std::vector<uint8_t> packed);
  // Rasters unpacked by find() since the last call.
  int takeUnpacked();
  // Evicts least recently used entries, none used in `frame` or listed in `keep`, until
  // at most `target` bytes are held (or nothing more may go).
  void trim(uint64_t frame, const RasterKeySet& keep, size_t target);
  void clear();
  size_t bytes() const { return bytes_; }
  size_t size() const { return entries_.size(); }
  size_t budget() const { return budget_; }
  void setBudget(size_t bytes) { budget_ = bytes; }
  // Where big rasters, unpacked or made, take their pixels from.
  RasterBuffers& buffers() { return *buffers_; }

 private:
  struct Entry {
    cairo_surface_t* surface = nullptr;  // live, or
    std::vector<uint8_t> packed;         // packed
    int width = 0, height = 0;
    Rect opaque;
    std::shared_ptr<const void> pin;
    size_t bytes = 0;
    uint64_t lastUsed = 0;
  };
  void release(Entry& e);
  std::unordered_map<RasterKey, Entry, RasterKeyHash> entries_;
  size_t bytes_ = 0;
  int unpacked_ = 0;
  size_t budget_ = kDefaultBudget;
  std::shared_ptr<RasterBuffers> buffers_ = RasterBuffers::make();
};

}  // namespace eq
