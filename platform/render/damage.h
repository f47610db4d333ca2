#pragma once
// The output area to repaint this frame: a few pixel-aligned rectangles, merged when
// they overlap or sit close, so the redraw touches little more than what changed.
#include <vector>

#include "platform/base/geometry.h"

namespace eq {

// Smallest whole-pixel rect containing r.
Rect roundOut(const Rect& r);

class DamageRegion {
 public:
  static constexpr size_t kMaxRects = 12;

  void reset(int width, int height);  // empty, limited to the output
  void add(const Rect& r);
  void addAll() { add(Rect::of(0, 0, width_, height_)); }
  bool empty() const { return rects_.empty(); }
  bool intersects(const Rect& r) const;
  const std::vector<Rect>& rects() const { return rects_; }
  Rect bounds() const;

 private:
  std::vector<Rect> rects_;
  int width_ = 0, height_ = 0;
};

}  // namespace eq
