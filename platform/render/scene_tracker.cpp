/*
 * Finds which pixels of a frame differ from the last one. update() walks the visible tree, and for
 * each object reached it computes a device rectangle and a signature hash of what affects its
 * look; a difference from the stored record adds the old and new rectangles to the damage. Records
 * the walk did not reach are then dropped and their areas damaged. Masks are gathered before the
 * walk, since it must skip them as pieces and use them as clips. The walk also settles whether a
 * piece is drawn from a raster, from tiles or live.
 */
#include "platform/render/scene_tracker.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>

#include "platform/display/leaves.h"
#include "platform/display/stage.h"
#include "platform/render/box_blur.h"

namespace eq {

// The order of calls matters: mixing the same values in another sequence gives another result,
// which lets signatures notice reordered content.
uint64_t hashMix(uint64_t h, uint64_t v) {
  v += 0x9e3779b97f4a7c15ull;
  v = (v ^ (v >> 30)) * 0xbf58476d1ce4e5b9ull;
  v = (v ^ (v >> 27)) * 0x94d049bb133111ebull;
  v ^= v >> 31;
  return (h ^ v) * 0x100000001b3ull + 0x632be59bd9b4e019ull;
}

uint64_t hashDouble(uint64_t h, double v) {
  uint64_t bits;
  // Compares bit patterns, so 0.0 and -0.0 hash differently; the cost is at most a needless
  // repaint.
  std::memcpy(&bits, &v, sizeof bits);
  return hashMix(h, bits);
}

uint64_t hashMatrix(uint64_t h, const Matrix& m) {
  for (double v : {m.a, m.b, m.c, m.d, m.tx, m.ty}) h = hashDouble(h, v);
  return h;
}

namespace {
uint64_t ptrBits(const void* p) { return reinterpret_cast<uintptr_t>(p); }
uint64_t hashColor(uint64_t h, const Color& c) {
  for (double v : {c.r, c.g, c.b, c.a}) h = hashDouble(h, v);
  return h;
}
uint64_t hashFilters(uint64_t h, const std::vector<Filter>& filters) {
  for (const Filter& f : filters) {
    // The leading 1 or 2 keeps a glow and a blur with equal numbers apart.
    if (const auto* g = std::get_if<GlowFilter>(&f)) {
      h = hashColor(hashMix(h, 1), g->color);
      for (double v : {g->alpha, g->blurX, g->blurY, g->strength}) h = hashDouble(h, v);
      // The two flags fill the low bits below quality: quality 2 with inner set and knockout clear
      // gives 10.
      h = hashMix(h, static_cast<uint64_t>(g->quality) * 4 + g->inner * 2 + g->knockout);
    } else if (const auto* b = std::get_if<BlurFilter>(&f)) {
      h = hashDouble(hashDouble(hashMix(h, 2), b->blurX), b->blurY);
      h = hashMix(h, static_cast<uint64_t>(b->quality));
    }
  }
  return h;
}
bool sameRect(const Rect& a, const Rect& b) {
  // Two empty rectangles are equal whatever their coordinates, so an object that stays without
  // area causes no damage.
  if (a.empty || b.empty) return a.empty == b.empty;
  return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}
}  // namespace

LinearKey LinearKey::of(const Matrix& m) {
  // Rounding to steps of 1/65536 hides tiny arithmetic noise: 1.5 becomes 98304. The translation
  // is left out, so a moving object keeps its key.
  auto q = [](double v) { return static_cast<int64_t>(std::llround(v * 65536.0)); };
  return {q(m.a), q(m.b), q(m.c), q(m.d)};
}

Matrix CachedPlacement::rasterMatrix(const Matrix& m) const {
  // Drops the translation and shifts the surface's top left corner to the raster's pixel (0,0).
  return Matrix{m.a, m.b, m.c, m.d, -surface.x, -surface.y};
}

// Lists the tiles of a large raster that damage within `unit` touches. The tile grid starts at the
// surface's top left corner, so it moves with the object.
std::vector<int64_t> SceneTracker::tilesToPaint(const CachedPlacement& p, const Rect& unit) const {
  const double left = p.originX + p.surface.x, top = p.originY + p.surface.y;
  const int columns = static_cast<int>(std::ceil(p.surface.w / kTileSize));
  const int rows = static_cast<int>(std::ceil(p.surface.h / kTileSize));
  auto index = [](double at, int count) { return std::clamp(static_cast<int>(std::floor(at / kTileSize)), 0, count - 1); };
  std::vector<int64_t> out;
  for (const Rect& d : damage_.rects()) {
    Rect area = d.intersected(unit);
    if (area.empty || area.w <= 0 || area.h <= 0) continue;
    // The small subtraction keeps an area that ends exactly on a tile edge from pulling in the
    // next tile: a right edge at 2 * kTileSize gives column 1, not 2.
    const int c0 = index(area.x - left, columns), c1 = index(area.right() - left - 1e-6, columns);
    const int r0 = index(area.y - top, rows), r1 = index(area.bottom() - top - 1e-6, rows);
    for (int row = r0; row <= r1; ++row) {
      for (int col = c0; col <= c1; ++col) {
        // Row in the upper 32 bits, column in the lower: row 2, column 3 is 2 * 2^32 + 3.
        const int64_t tile = (static_cast<int64_t>(row) << 32) | col;
        if (std::find(out.begin(), out.end(), tile) == out.end()) out.push_back(tile);  // met by two rects: once
      }
    }
  }
  return out;
}

CachedPlacement cachedPlacement(const Matrix& m, const Rect& local, int padX, int padY) {
  CachedPlacement p;
  // The origin snaps to the nearest whole pixel (10.4 to 10, 10.5 to 11) and the surface is
  // measured relative to it, so moving an object changes the origin and leaves its raster usable.
  p.originX = static_cast<int>(std::floor(m.tx + 0.5));
  p.originY = static_cast<int>(std::floor(m.ty + 0.5));
  Rect r = roundOut(Matrix{m.a, m.b, m.c, m.d, 0, 0}.apply(local));
  if (!r.empty) p.surface = Rect::of(r.x - padX, r.y - padY, r.w + 2 * padX, r.h + 2 * padY);
  return p;
}

Rect livePlacement(const Matrix& m, const Rect& local) { return roundOut(m.apply(local)).inflated(1); }

bool saneMatrix(const Matrix& m) {
  for (double v : {m.a, m.b, m.c, m.d}) {
    // Written as a negated "less than" so that NaN is refused too. The limits also keep the later
    // conversions of translations to int in range.
    if (!(std::fabs(v) < 1e5)) return false;
  }
  return std::fabs(m.tx) < 1e7 && std::fabs(m.ty) < 1e7;
}

// Both the tracker's walk and the renderer's painting ask this, so they skip the same objects.
bool drawsAt(const DisplayObject& o, const std::unordered_set<const DisplayObject*>& masks) {
  return o.visible() && o.alpha() > 0 && o.kind() != ObjectKind::HitArea && !masks.count(&o);
}

uint64_t ownArtSignature(const DisplayObject& o) {
  if (o.kind() == ObjectKind::Graphic) {
    const auto& g = static_cast<const Graphic&>(o);
    // Art is known by its address, so an edit inside the same art object would go unnoticed; a
    // change has to arrive as a different object.
    return hashMix(1, g.shape() ? ptrBits(g.shape()) : ptrBits(g.svg()));
  }
  if (o.kind() == ObjectKind::Text) {
    const auto& t = static_cast<const TextField&>(o);
    const TextStyle& s = t.style();
    uint64_t h = hashMix(2, std::hash<std::string>{}(t.text()));
    h = hashMix(h, std::hash<std::string>{}(s.font));
    h = hashColor(hashDouble(h, s.size), s.color);
    // Three flags and the alignment share one number: bold and wrap with alignment 1 give 1 + 4 +
    // 8 = 13.
    h = hashMix(h, s.bold | s.italic << 1 | s.wrap << 2 | static_cast<int>(s.align) << 3);
    h = hashDouble(hashDouble(hashDouble(h, s.lineSpacing), t.boxWidth()), t.boxHeight());
    return h;
  }
  return 0;
}

uint64_t contentSignature(const DisplayObject& o) {
  // The root's own filters and mask are applied to this content, so they stay out.
  uint64_t h = ownArtSignature(o);
  // Covers all descendants by recursion. Hidden children are hashed with their visibility, so
  // showing one changes the result.
  for (size_t i = 0; i < o.numChildren(); ++i) {
    const DisplayObject& c = *o.childAt(i);
    h = hashMatrix(hashMix(h, ptrBits(&c)), c.localMatrix());
    h = hashDouble(hashMix(h, c.visible()), c.alpha());
    h = hashMix(hashFilters(h, c.filters()), ptrBits(c.mask()));
    h = hashMix(h, contentSignature(c));
  }
  return h;
}

const SceneTracker::Record* SceneTracker::record(const DisplayObject* o) const {
  auto it = records_.find(o);
  return it == records_.end() ? nullptr : &it->second;
}

namespace {
void collectMasks(const DisplayObject& o, std::unordered_set<const DisplayObject*>& out) {
  // The whole tree is searched up front because a mask may come earlier in the tree than the
  // object that uses it.
  if (o.mask()) out.insert(o.mask());
  for (size_t i = 0; i < o.numChildren(); ++i) collectMasks(*o.childAt(i), out);
}
}  // namespace

void SceneTracker::update(const Stage& stage, int outWidth, int outHeight, bool full) {
  ++frame_;
  order_ = 0;
  outW_ = outWidth, outH_ = outHeight;
  damage_.reset(outWidth, outHeight);
  double sw = stage.stageWidth() > 0 ? stage.stageWidth() : outWidth;
  double sh = stage.stageHeight() > 0 ? stage.stageHeight() : outHeight;
  // Width and height scale separately: a stage of 800 x 600 on 1600 x 900 output gives 2 and 1.5.
  // A stage without a size falls back to the output's, which gives 1.
  device_ = Matrix{outWidth / sw, 0, 0, outHeight / sh, 0, 0};
  masks_.clear();
  collectMasks(stage, masks_);
  // The walk still runs on a full redraw, because the records must match what is about to be
  // painted.
  if (full) damage_.addAll();

  Ctx root;
  root.m = device_;
  root.clip = Rect::of(0, 0, outWidth, outHeight);
  walk(stage, root);

  for (auto it = records_.begin(); it != records_.end();) {
    if (it->second.seenFrame != frame_) {
      // The object's own unit is enough: descendants of something that vanished were not reached
      // either, and each adds its own area here.
      damage_.add(it->second.unit);
      it = records_.erase(it);
    } else {
      ++it;
    }
  }
}

bool SceneTracker::rasterFits(const Rect& s) const {
  return !s.empty && s.w <= 8192 && s.h <= 8192 && s.w * s.h <= kMaxRasterOutputs * outW_ * outH_;
}

void SceneTracker::setUnit(Record& r, const Rect& bounds, uint64_t sig) {
  // The comparison must come before the record is overwritten. Both areas are needed: the old one
  // to uncover what lay beneath, the new one to draw the piece.
  if (sig != r.sig || !sameRect(bounds, r.unit)) {
    damage_.add(r.unit);
    damage_.add(bounds);
  }
  r.unit = bounds;
  r.sig = sig;
}

void SceneTracker::walk(const DisplayObject& o, const Ctx& parent) {
  if (!drawsAt(o, masks_)) return;
  Ctx c = parent;
  c.m = parent.m * o.localMatrix();
  c.alpha = parent.alpha * o.alpha();
  // Returning before the record is touched leaves it unseen, so update() removes it and damages
  // where it was.
  if (!saneMatrix(c.m)) return;
  if (const DisplayObject* mask = o.mask()) {
    Matrix mm = device_ * mask->stageMatrix();
    if (!saneMatrix(mm)) return;
    c.clip = c.clip.intersected(roundOut(mm.apply(mask->localBounds())).inflated(1));
    // c.sig passes down to all children, so a change in the mask's content or position repaints
    // every piece under it.
    c.sig = hashMatrix(hashMix(hashMix(c.sig, ptrBits(mask)), contentSignature(*mask)), mm);
    c.masked = true;
  }

  Record& r = records_[&o];  // references survive rehashing
  bool fresh = r.seenFrame == 0;
  r.seenFrame = frame_;
  // Kept for checkOrder(), which needs the area covered before this frame.
  r.prevSubtree = r.subtree;
  r.order = ++order_;
  r.plain = !c.masked && c.alpha >= 1;
  r.device = Rect{};

  if (!o.filters().empty()) {
    // One unit: rendered offscreen, filtered, and cached as a whole.
    FilterReach reach = filterReach(o.filters(), std::hypot(c.m.a, c.m.b), std::hypot(c.m.c, c.m.d));
    CachedPlacement p = cachedPlacement(c.m, o.localBounds(), 1 + reach.x, 1 + reach.y);
    uint64_t sig = hashMix(c.sig, contentSignature(o));
    sig = hashFilters(hashDouble(sig, c.alpha), o.filters());
    sig = hashMix(hashMix(sig, p.originX), p.originY);
    const LinearKey lk = LinearKey::of(c.m);
    for (int64_t v : {lk.a, lk.b, lk.c, lk.d}) sig = hashMix(sig, static_cast<uint64_t>(v));
    r.cached = true;
    r.tiled = false;
    r.plain = false;  // what its filters make is not known here
    setUnit(r, p.device().intersected(c.clip), sig);
    r.subtree = r.unit;
    r.orderEnd = r.order;
    // Children are not walked here, so any records they had expire in update(); contentSignature()
    // stands in for them.
    r.children.clear();
    return;
  }

  Rect own = (o.kind() == ObjectKind::Graphic || o.kind() == ObjectKind::Text) ? o.contentBounds() : Rect{};
  if (!own.empty) {
    // Rasters are reused while the linear part holds; an animating scale or rotation draws live.
    LinearKey lk = LinearKey::of(c.m);
    // A new object starts at 1 and may be cached at once. A changed linear part resets the count
    // to 0 and draws live, and the first later walk with the same key makes it 1 and cached again.
    r.stableFrames = fresh ? 1 : (lk == r.lastLinear ? r.stableFrames + 1 : 0);
    r.lastLinear = lk;
    CachedPlacement p = cachedPlacement(c.m, own);
    const bool fits = rasterFits(p.surface);
    const bool tiles = !fits && tiling_ && !p.surface.empty && p.surface.w * p.surface.h <= kMaxTiledPixels;
    bool cached = r.stableFrames >= 1 && (fits || tiles);
    Rect bounds = cached ? p.device() : livePlacement(c.m, own);
    uint64_t sig = hashDouble(hashMix(c.sig, ownArtSignature(o)), c.alpha);
    // A cached piece hashes its rounded origin, so sliding from 10.1 to 10.4 changes nothing and
    // repaints nothing. A live piece hashes the exact matrix, so the same slide repaints it.
    sig = cached ? hashMix(hashMix(hashMix(sig, p.originX), p.originY), 7) : hashMatrix(sig, c.m);
    for (int64_t v : {lk.a, lk.b, lk.c, lk.d}) sig = hashMix(sig, static_cast<uint64_t>(v));
    r.cached = cached;
    r.tiled = cached && !fits;
    if (cached) r.device = p.device();
    setUnit(r, bounds.intersected(c.clip), sig);
  } else {
    // An object whose own art has gone still damages the area that art covered.
    setUnit(r, Rect{}, 0);
  }
  r.subtree = r.unit;

  std::vector<const DisplayObject*> drawn;
  drawn.reserve(o.numChildren());
  for (size_t i = 0; i < o.numChildren(); ++i) {
    const DisplayObject* child = o.childAt(i);
    if (!drawsAt(*child, masks_)) continue;
    walk(*child, c);
    auto it = records_.find(child);
    // A child whose matrix was refused has no record from this frame and must not widen the
    // subtree or count as drawn.
    if (it == records_.end() || it->second.seenFrame != frame_) continue;
    drawn.push_back(child);
    r.subtree = r.subtree.united(it->second.subtree);
  }
  // Numbers are given parent first, so order to orderEnd spans the object and its walked
  // descendants: order 5 with three of them ends at 8.
  r.orderEnd = order_;
  if (drawn != r.children) {
    // Must run before the new list replaces the old one.
    checkOrder(r.children, drawn);
    r.children = std::move(drawn);
  }
}

// Children kept from the last frame whose relative order changed: those outside the
// longest run still in order. Redrawing their areas (old and new) fixes every overlap.
void SceneTracker::checkOrder(const std::vector<const DisplayObject*>& before,
                              const std::vector<const DisplayObject*>& now) {
  // Pointers from the last frame serve only as keys and are not followed, since those objects may
  // be gone.
  std::unordered_map<const DisplayObject*, int> oldIndex;
  for (size_t i = 0; i < before.size(); ++i) oldIndex[before[i]] = static_cast<int>(i);
  std::vector<const DisplayObject*> kept;
  std::vector<int> pos;
  for (const DisplayObject* c : now) {
    auto it = oldIndex.find(c);
    // Added and removed children are left out: setUnit() and the cleanup in update() already
    // damage their areas.
    if (it != oldIndex.end()) kept.push_back(c), pos.push_back(it->second);
  }
  // Longest increasing subsequence of old positions (patience sorting).
  std::vector<int> tails, link(pos.size(), -1);
  // From A B C D to D A B C the old positions read 3 0 1 2. The entry for 0 replaces the one for
  // 3, then 1 and 2 extend it, and following the links back from 2 marks A, B and C. Only D counts
  // as moved.
  for (size_t i = 0; i < pos.size(); ++i) {
    auto at = std::lower_bound(tails.begin(), tails.end(), static_cast<int>(i),
                               [&](int t, int idx) { return pos[t] < pos[idx]; });
    if (at != tails.begin()) link[i] = *(at - 1);
    if (at == tails.end()) tails.push_back(static_cast<int>(i));
    else *at = static_cast<int>(i);
  }
  std::vector<bool> inOrder(pos.size(), false);
  for (int i = tails.empty() ? -1 : tails.back(); i >= 0; i = link[i]) inOrder[i] = true;
  for (size_t i = 0; i < kept.size(); ++i) {
    if (inOrder[i]) continue;
    const Record& moved = records_[kept[i]];
    damage_.add(moved.prevSubtree);
    damage_.add(moved.subtree);
  }
}

}  // namespace eq
