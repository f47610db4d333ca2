/*
 * Works out which parts of an area remain visible beneath opaque rectangles painted later. Call
 * add() for each rectangle, finish() once, then hide() as often as needed; hide() cuts the area by
 * one occluder after another and keeps the pieces left.
 */
#include "platform/render/occlusion.h"

#include <algorithm>

namespace eq {

void Occluders::add(uint32_t order, const Rect& area) {
  if (area.empty || area.w * area.h < kMinArea) return;
  list_.push_back({order, area});
}

void Occluders::finish() {
  if (list_.size() <= kMaxOccluders) return;
  // Sorting by area loses the paint order, but each entry carries its own, which hide() compares.
  std::sort(list_.begin(), list_.end(), [](const Entry& a, const Entry& b) { return a.area.w * a.area.h > b.area.w * b.area.h; });
  list_.resize(kMaxOccluders);
}

namespace {
// `r` minus `hole`, as up to four rects appended to `out` (bands above and below, then
// the sides of the middle band).
void subtract(const Rect& r, const Rect& hole, std::vector<Rect>& out) {
  // A 100x100 rect with a 20x20 hole at (40, 40) leaves two 100x40 bands and two 40x20 sides, none
  // overlapping.
  const double top = std::max(r.y, hole.y), bottom = std::min(r.bottom(), hole.bottom());
  if (hole.y > r.y) out.push_back(Rect::of(r.x, r.y, r.w, hole.y - r.y));
  if (hole.bottom() < r.bottom()) out.push_back(Rect::of(r.x, hole.bottom(), r.w, r.bottom() - hole.bottom()));
  if (hole.x > r.x) out.push_back(Rect::of(r.x, top, hole.x - r.x, bottom - top));
  if (hole.right() < r.right()) out.push_back(Rect::of(hole.right(), top, r.right() - hole.right(), bottom - top));
}
}  // namespace

bool Occluders::hide(const Rect& area, uint32_t order, std::vector<Rect>& out) const {
  out.clear();
  if (area.empty) return false;
  bool touched = false;
  out.push_back(area);
  std::vector<Rect> next;
  for (const Entry& e : list_) {
    // Equal order counts as not above, so a piece listed under its own order does not hide itself.
    if (e.order <= order) continue;
    next.clear();
    for (const Rect& r : out) {
      if (!r.intersects(e.area)) {
        next.push_back(r);
        continue;
      }
      touched = true;
      subtract(r, e.area, next);
    }
    out.swap(next);
    if (out.empty()) return true;
    if (out.size() > kMaxFragments) {  // not worth it: paint it whole
      out.assign(1, area);
      // Returns false even though parts were covered, since out again holds the whole area.
      return false;
    }
  }
  if (!touched) return false;
  return true;
}

}  // namespace eq
