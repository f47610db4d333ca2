#pragma once
// What an opaque piece hides need not be painted. A renderer that knows which of its
// pieces are opaque over some rectangle (a view's background, a panel) lists them with
// their paint order; a piece painted earlier is then painted only where none of the
// opaque pieces above it covers it, and skipped where they cover it all. The result is
// the same pixels: what is skipped would be painted over in full.
#include <cstdint>
#include <vector>

#include "platform/base/geometry.h"

namespace eq {

class Occluders {
 public:
  // Smaller opaque areas (in output pixels) are not worth the bookkeeping.
  static constexpr double kMinArea = 128 * 128;
  // The largest areas kept; more only cost time in every test.
  static constexpr size_t kMaxOccluders = 16;
  // A piece left in more fragments than this is painted whole.
  static constexpr size_t kMaxFragments = 24;

  void clear() { list_.clear(); }
  // `area` is opaque in whole output pixels, painted at `order`.
  void add(uint32_t order, const Rect& area);
  // Keeps the largest kMaxOccluders; call once after the adds.
  void finish();
  bool empty() const { return list_.empty(); }

  // The parts of `area` not covered by any occluder painted after `order`: `area` itself
  // when none meets it (returns false, nothing hidden), else the rest in `out` (empty:
  // all hidden).
  bool hide(const Rect& area, uint32_t order, std::vector<Rect>& out) const;

 private:
  struct Entry {
    uint32_t order;
    Rect area;
  };
  std::vector<Entry> list_;
};

}  // namespace eq
