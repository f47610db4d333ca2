/*
 * Gathers changed areas into a short list of whole-pixel rectangles. reset() must come first,
 * since add() clips to the size it sets, which starts at zero by zero. add() folds each new
 * rectangle into those it meets, so the stored ones do not overlap.
 */
#include "platform/render/damage.h"

#include <cmath>

namespace eq {

Rect roundOut(const Rect& r) {
  if (r.empty) return r;
  double l = std::floor(r.x), t = std::floor(r.y);
  return Rect::of(l, t, std::ceil(r.right()) - l, std::ceil(r.bottom()) - t);
}

void DamageRegion::reset(int width, int height) {
  rects_.clear();
  width_ = width, height_ = height;
}

namespace {
double area(const Rect& r) { return r.empty ? 0 : r.w * r.h; }
}  // namespace

void DamageRegion::add(const Rect& in) {
  Rect r = roundOut(in).intersected(Rect::of(0, 0, width_, height_));
  if (r.empty || r.w <= 0 || r.h <= 0) return;
  // Merge with any rect it overlaps, or whose union wastes little; repeat as merges grow.
  for (bool merged = true; merged;) {
    merged = false;
    for (size_t i = 0; i < rects_.size(); ++i) {
      Rect u = rects_[i].united(r);
      // Two 10x10 rects 4 pixels apart merge, as 240 <= 1.25 * 200; 6 apart they stay separate at
      // 260.
      if (rects_[i].intersects(r) || area(u) <= 1.25 * (area(rects_[i]) + area(r))) {
        r = u;
        rects_.erase(rects_.begin() + static_cast<std::ptrdiff_t>(i));
        merged = true;
        // The grown rect may reach ones already passed, so the scan starts over; each merge
        // removes one, so it ends.
        break;
      }
    }
  }
  rects_.push_back(r);
  if (rects_.size() > kMaxRects) {
    Rect all = bounds();
    rects_.assign(1, all);
  }
}

bool DamageRegion::intersects(const Rect& r) const {
  for (const Rect& d : rects_) {
    if (d.intersects(r)) return true;
  }
  return false;
}

Rect DamageRegion::bounds() const {
  Rect out;
  for (const Rect& d : rects_) out = out.united(d);
  return out;
}

}  // namespace eq
