#pragma once
// Change tracking for redraw-what-changed, independent of the drawing backend.
//
// Each frame the tracker walks the stage and gives every drawn piece (a leaf's own
// content, or a filtered object as one unit) a signature of everything that decides
// its pixels, and its device bounds. A piece whose signature or bounds changed damages
// its old and new bounds; a piece no longer drawn damages its old bounds; children
// whose stacking order changed damage their subtree bounds.
//
// Placement rule shared with backends: a piece drawn from a cached raster sits at its
// device origin rounded to whole pixels, so the raster can be reused as it moves.
#include <cstdint>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/base/geometry.h"
#include "platform/render/damage.h"

namespace eq {

class DisplayObject;
class Stage;

// 64-bit hash combining for signatures.
uint64_t hashMix(uint64_t h, uint64_t v);
uint64_t hashDouble(uint64_t h, double v);
uint64_t hashMatrix(uint64_t h, const Matrix& m);

// A device matrix's linear part, quantised: the key under which a raster is reusable.
struct LinearKey {
  int64_t a = 0, b = 0, c = 0, d = 0;
  bool operator==(const LinearKey&) const = default;
  static LinearKey of(const Matrix& m);
};

// Where a cached raster of `local` bounds drawn with `m` lands.
struct CachedPlacement {
  int originX = 0, originY = 0;  // m's translation rounded
  Rect surface;                  // raster rect relative to the origin (whole pixels)
  Rect device() const { return Rect::of(originX + surface.x, originY + surface.y, surface.w, surface.h); }
  Matrix rasterMatrix(const Matrix& m) const;  // draws local content into the raster
};
CachedPlacement cachedPlacement(const Matrix& m, const Rect& local, int padX = 1, int padY = 1);
// Device bounds of content drawn directly with `m`.
Rect livePlacement(const Matrix& m, const Rect& local);

// Finite and within a range whose pixel coordinates fit an int; other objects are not drawn.
bool saneMatrix(const Matrix& m);
// Objects the walk draws: visible, not transparent, not a hit area, not used as a mask.
bool drawsAt(const DisplayObject& o, const std::unordered_set<const DisplayObject*>& masks);
// Signature of a subtree's content, leaving out the root's own transform, alpha, filters and mask.
uint64_t contentSignature(const DisplayObject& o);
// Signature of a leaf's own art (art identity, or the text and its style).
uint64_t ownArtSignature(const DisplayObject& o);

class SceneTracker {
 public:
  struct Record {
    uint64_t sig = 0;
    Rect unit;         // own content's (or filtered unit's) device bounds
    Rect subtree;      // everything drawn by this object and its children
    Rect prevSubtree;
    bool cached = false;  // own content drawn from a raster this frame
    bool tiled = false;   // ... from several: too big for one (only with setTiling)
    bool plain = false;   // at full alpha with no mask above: its opaque pixels hide what lies under
    Rect device;          // a cached piece's raster placed on the output, before clipping
    uint32_t order = 0;     // paint order of its own content in the last walk (from 1)
    uint32_t orderEnd = 0;  // ... of the last piece painted in its subtree
    LinearKey lastLinear;
    int stableFrames = 0;
    uint64_t seenFrame = 0;
    std::vector<const DisplayObject*> children;
  };

  // Maximum raster size before a piece is always drawn live (or tiled), as a multiple of
  // the output area.
  static constexpr double kMaxRasterOutputs = 1.5;
  // Largest piece drawn from tiles, in raster pixels; beyond it a piece is drawn live.
  static constexpr double kMaxTiledPixels = 1 << 28;
  // Side of the squares a tiled piece is cut into, in raster pixels.
  static constexpr int kTileSize = 512;
  // The squares of a tiled piece (placed by `p`, its record's `unit`) that the damage
  // meets, each once: row << 32 | column.
  std::vector<int64_t> tilesToPaint(const CachedPlacement& p, const Rect& unit) const;

  // Renderers that can draw a big still piece from tiles (each one a raster placed by
  // the same whole-pixel rule) turn this on; others draw such pieces live.
  void setTiling(bool on) { tiling_ = on; }
  // Whether a raster of this size (relative to its origin) is made as one piece.
  bool rasterFits(const Rect& surface) const;

  // Walks the stage; `full` damages the whole output (first frame, new size).
  void update(const Stage& stage, int outWidth, int outHeight, bool full);
  const DamageRegion& damage() const { return damage_; }
  const Record* record(const DisplayObject* o) const;
  // Every piece drawn in the last update, by object (valid until the tree changes).
  const std::unordered_map<const DisplayObject*, Record>& records() const { return records_; }
  const std::unordered_set<const DisplayObject*>& masks() const { return masks_; }
  Matrix deviceMatrix() const { return device_; }  // stage to output pixels
  void clear() { records_.clear(); }

 private:
  struct Ctx {
    Matrix m;
    double alpha = 1;
    Rect clip;
    uint64_t sig = 0;
    bool masked = false;
  };
  void walk(const DisplayObject& o, const Ctx& parent);
  void setUnit(Record& r, const Rect& bounds, uint64_t sig);
  void checkOrder(const std::vector<const DisplayObject*>& before,
                  const std::vector<const DisplayObject*>& now);

  std::unordered_map<const DisplayObject*, Record> records_;
  std::unordered_set<const DisplayObject*> masks_;
  DamageRegion damage_;
  Matrix device_;
  uint64_t frame_ = 0;
  uint32_t order_ = 0;
  int outW_ = 0, outH_ = 0;
  bool tiling_ = false;
};

}  // namespace eq
