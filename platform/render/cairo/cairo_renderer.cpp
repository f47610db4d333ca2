/*
 * Composites the display tree into one image surface that lasts from frame to frame. render() has
 * the tracker compare the stage with what was drawn before, clears the damaged area to the
 * background and walks the tree through paintNode, paintContent and paintLeaf or paintFiltered.
 * Leaves come from cached rasters where the tracker allows it, and are drawn live otherwise. The
 * order inside render() matters: the tracker's records must be current before stale filter entries
 * are dropped, and finished rasters must be in the cache before occluders are looked up. Painting
 * offscreen uses the same methods without tracker records, so nothing is culled there.
 */
#include "platform/render/cairo/cairo_renderer.h"

#include <algorithm>
#include <cmath>

#include "platform/base/log.h"
#include "platform/display/leaves.h"
#include "platform/display/stage.h"
#include "platform/render/box_blur.h"
#include "platform/render/cairo/filter_effects.h"

namespace eq {
namespace {

cairo_matrix_t toCairo(const Matrix& m) {
  cairo_matrix_t c;
  cairo_matrix_init(&c, m.a, m.b, m.c, m.d, m.tx, m.ty);
  return c;
}

// Takes target pixels, and leaves the identity matrix set, so callers set their own matrix
// afterwards. A cairo clip can only shrink, so the caller needs a save and restore around it.
void clipTo(cairo_t* cr, const Rect& r) {
  cairo_identity_matrix(cr);
  cairo_rectangle(cr, r.x, r.y, r.w, r.h);
  cairo_clip(cr);
}

bool hasOwnArt(const DisplayObject& o) {
  return (o.kind() == ObjectKind::Graphic || o.kind() == ObjectKind::Text) && !o.contentBounds().empty;
}

// A matrix cairo accepts (a zero scale would put the context in an error state).
bool drawable(const Matrix& m) { return saneMatrix(m) && std::fabs(m.a * m.d - m.b * m.c) > 1e-12; }

// The raster key holds only the art's address. This shared pointer goes into the cache with the
// raster, so that the address is not reused by other art while the pin is held.
std::shared_ptr<const void> pinOf(const Graphic& g) {
  return std::visit([](const auto& p) { return std::shared_ptr<const void>(p); }, g.art());
}

// The tracker picks tile numbers and rasterFor cuts the tiles, so both must use the same size.
constexpr int kTile = SceneTracker::kTileSize;
// Rasters this big made while a frame waits are worth a debug line.
constexpr int kLoggedPixels = 256 * 256;
// Rasters of at least this share of a screenful take their pixels from kept buffers.
constexpr size_t kBufferedShare = 4;
// A scaling piece is drawn from a raster at most this much smaller than it is.
constexpr double kMaxBlowUp = 2;
// What the screen shows is kept whatever it takes; the rasters of leaf art not on screen
// (made ahead, the way back, packed mostly) live within this share of the common budget.
constexpr size_t kAsideShare = 2;

// The geometric mean of the two axis scales, unaffected by rotation or mirroring: 2 by 8 gives 4.
double scaleOf(const Matrix& m) { return std::sqrt(std::fabs(m.a * m.d - m.b * m.c)); }

}  // namespace

// Graphics are keyed by the address of their art, so objects sharing art share rasters; text is
// keyed by a signature instead. The tile is left for the caller to set.
RasterKey CairoRenderer::keyOf(const DisplayObject& o, const LinearKey& linear) {
  RasterKey key;
  if (o.kind() == ObjectKind::Graphic) {
    const auto& g = static_cast<const Graphic&>(o);
    key.art = g.shape() ? static_cast<const void*>(g.shape()) : static_cast<const void*>(g.svg());
  } else {
    key.textSig = ownArtSignature(o);
  }
  key.linear = linear;
  return key;
}

// Entries have no destructor that does this, so whoever erases or refills one must call it first.
// Clearing the pointers makes a second call harmless.
void CairoRenderer::FilterEntry::release() {
  if (content) cairo_surface_destroy(content);
  if (result) cairo_surface_destroy(result);
  content = result = nullptr;
}

CairoRenderer::CairoRenderer() : svg_(SvgLibrary::shared()) { tracker_.setTiling(true); }

CairoRenderer::~CairoRenderer() {
  dropCaches();
  if (frame_) cairo_surface_destroy(frame_);
}

void CairoRenderer::dropCaches() {
  if (worker_) {
    // The queue is emptied before finished work is collected. Nobody will take these results into
    // the cache, so their surfaces are destroyed here.
    worker_->replaceQueue({});
    for (RasterWorker::Done& d : worker_->takeDone()) {
      if (d.packedFrom) cairo_surface_destroy(d.packedFrom);
    }
  }
  wanted_.clear();
  // With the wanted set gone, any prepared list still held has to be planned again.
  planDirty_ = !hints_.empty();
  rasters_.clear();
  for (auto& [o, e] : filtered_) e.release();
  filtered_.clear();
  tracker_.clear();
}

void CairoRenderer::setOutputSize(int w, int h) {
  w = std::max(1, w), h = std::max(1, h);
  // An unchanged size returns early, which keeps the frame and all the caches.
  if (frame_ && w == width_ && h == height_) return;
  if (frame_) cairo_surface_destroy(frame_);
  frame_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  width_ = w, height_ = h;
  dropCaches();
  rasters_.setBudget(rasterBudgetFor(w, h) / kAsideShare);
  rasters_.buffers().release();  // sized for the old output
  rasters_.buffers().setMinBytes(rasterBytes(w, h) / kBufferedShare);
  // The new surface holds nothing yet, so damage alone would leave most of it blank.
  needFull_ = true;
}

void CairoRenderer::setBackground(Color color) {
  if (color == background_) return;
  background_ = color;
  // The background is painted only inside damage, so a new colour needs the whole frame.
  needFull_ = true;
}

PixelView CairoRenderer::pixels() const {
  if (!frame_) return {};
  // Cairo requires a flush before its pixels are read directly. The view points into frame_, so it
  // is good only until setOutputSize replaces that surface.
  cairo_surface_flush(frame_);
  return {cairo_image_surface_get_data(frame_), width_, height_, cairo_image_surface_get_stride(frame_)};
}

// Returns true only when pixels were painted. Without an earlier setOutputSize, the first call
// takes its size from the stage.
bool CairoRenderer::render(const Stage& stage) {
  if (!frame_) setOutputSize(static_cast<int>(std::lround(stage.stageWidth())), static_cast<int>(std::lround(stage.stageHeight())));
  // Revisions are compared only for the same stage; another stage could carry an equal number.
  bool full = needFull_ || &stage != lastStage_;
  if (!full && stage.revision() == lastRevision_) {
    lastDamage_ = Rect{};
    lastDamageRects_.clear();
    stats_.piecesDrawn = stats_.cacheHits = stats_.cacheMisses = stats_.liveDraws = stats_.damageRects = 0;
    stats_.prepared = 0;
    planPrefetch();  // the tree is as the tracker last saw it
    return false;
  }
  ++frameNo_;
  tracker_.update(stage, width_, height_, full);
  lastStage_ = &stage;
  lastRevision_ = stage.revision();
  needFull_ = false;
  // Entries are keyed by object address, so one whose object has left the tree must go before a
  // new object can turn up at that address. This relies on the update above.
  for (auto it = filtered_.begin(); it != filtered_.end();) {
    if (!tracker_.record(it->first)) {
      it->second.release();
      it = filtered_.erase(it);
    } else {
      ++it;
    }
  }

  stats_ = RenderStats{};
  // Rasters finished by the worker enter the cache first, so this frame can blit them and
  // findOccluders can use their opaque areas.
  takePrepared();
  findOccluders();
  const DamageRegion& damage = tracker_.damage();
  lastDamage_ = damage.bounds();
  lastDamageRects_ = damage.rects();
  stats_.damageRects = static_cast<int>(damage.rects().size());
  stats_.cacheBudget = rasters_.budget();
  // The revision can change without any visible difference; the frame then stays as it is.
  if (damage.empty()) {
    planPrefetch();
    return false;
  }

  cairo_t* cr = cairo_create(frame_);
  // The rectangles go into one path because successive clips intersect: clipping to them one by
  // one would leave only their overlap.
  for (const Rect& r : damage.rects()) cairo_rectangle(cr, r.x, r.y, r.w, r.h);
  cairo_clip(cr);
  // SOURCE replaces the old pixels. With OVER, a translucent background would let the previous
  // frame show through.
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  cairo_set_source_rgba(cr, background_.r, background_.g, background_.b, background_.a);
  cairo_paint(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
  // Here the target is the output itself, so toTarget is the identity.
  paintNode(stage, PaintCtx{cr, tracker_.deviceMatrix(), 1.0, true, Matrix{}});
  cairo_destroy(cr);
  cairo_surface_flush(frame_);

  planPrefetch();  // first: a view just left may be the way back, kept by the new plan
  trimCache();
  stats_.prepared += rasters_.takeUnpacked();
  stats_.cacheBytes = rasters_.bytes() + rasters_.buffers().keptBytes();
  for (const auto& [o, e] : filtered_) {
    for (cairo_surface_t* s : {e.content, e.result}) {
      if (s) stats_.cacheBytes += static_cast<size_t>(cairo_image_surface_get_stride(s)) * cairo_image_surface_get_height(s);
    }
  }
  return true;
}

void CairoRenderer::findOccluders() {
  occluders_.clear();
  for (const auto& [o, rec] : tracker_.records()) {
    // Only untiled pieces that are blitted from a raster can hide others, since the opaque
    // rectangle is stored with a whole raster.
    if (!rec.plain || !rec.cached || rec.tiled || rec.device.empty || !hasOwnArt(*o)) continue;
    Rect opaque = rasters_.opaqueArea(keyOf(*o, rec.lastLinear));
    if (opaque.empty) continue;
    // The opaque area is in raster pixels and is moved to where the raster stands: one at 5,5 in a
    // raster placed at 20,30 covers from 25,35.
    occluders_.add(rec.order, Rect::of(rec.device.x + opaque.x, rec.device.y + opaque.y, opaque.w, opaque.h).intersected(rec.unit));
  }
  occluders_.finish();
}

// Each call overwrites visible_, so a caller that wants to clip must do so before asking again.
// None also results when the area misses the damage altogether.
CairoRenderer::Shown CairoRenderer::shownPart(const Rect& area, uint32_t order) {
  visible_.clear();
  bool hidden = false;
  for (const Rect& d : tracker_.damage().rects()) {
    Rect part = d.intersected(area);
    if (part.empty) continue;
    if (occluders_.hide(part, order, fragments_)) {
      hidden = true;
      visible_.insert(visible_.end(), fragments_.begin(), fragments_.end());
    } else {
      visible_.push_back(part);
    }
  }
  if (visible_.empty()) return Shown::None;
  return hidden ? Shown::Part : Shown::All;
}

void CairoRenderer::clipToVisible(cairo_t* cr) const {
  cairo_identity_matrix(cr);
  for (const Rect& r : visible_) cairo_rectangle(cr, r.x, r.y, r.w, r.h);
  cairo_clip(cr);
}

// With maskRoot the object is painted as the coverage of another one: the drawsAt test is skipped
// and its own mask is ignored.
void CairoRenderer::paintNode(const DisplayObject& o, const PaintCtx& pc, bool maskRoot) {
  if (!maskRoot && !drawsAt(o, tracker_.masks())) return;
  const SceneTracker::Record* rec = nullptr;
  // Offscreen targets skip the culling, because their content may be kept for later frames and
  // must be complete whatever is damaged now.
  if (pc.main) {
    rec = tracker_.record(&o);
    if (!rec || !tracker_.damage().intersects(rec->subtree)) return;
    // orderEnd is used so that pieces inside the subtree do not count as hiding it. Only the
    // answer matters here; paintLeaf asks again for its own clip.
    if (!occluders_.empty() && shownPart(rec->subtree, rec->orderEnd) == Shown::None) return;
  }
  const Matrix m = pc.m * o.localMatrix();
  const double alpha = pc.alpha * o.alpha();
  cairo_t* cr = pc.cr;
  const DisplayObject* mask = maskRoot ? nullptr : o.mask();
  const bool clipped = mask && clipToRectMask(*mask, pc, rec);
  if (mask && !clipped) {
    cairo_save(cr);
    // Clipping before the push keeps the group's surface no larger than the subtree.
    if (rec) clipTo(cr, rec->subtree);
    cairo_push_group(cr);
  }
  if (!o.filters().empty()) {
    paintFiltered(o, m, alpha, pc);
  } else {
    paintContent(o, m, alpha, o.numChildren() > 0 && o.alpha() < 1, pc, rec);
  }
  if (clipped) {
    cairo_restore(cr);
  } else if (mask) {
    // Clip to the mask's drawn pixels: its alpha, painted where it stands on the stage.
    cairo_pattern_t* content = cairo_pop_group(cr);
    cairo_push_group_with_content(cr, CAIRO_CONTENT_ALPHA);
    // The mask may stand elsewhere in the tree, so its position comes from its own parent's stage
    // matrix and not from pc.m. toTarget then carries it from output pixels to this surface.
    Matrix parentToStage = mask->parent() ? mask->parent()->stageMatrix() : Matrix{};
    paintNode(*mask, PaintCtx{cr, pc.toTarget * tracker_.deviceMatrix() * parentToStage, 1.0, false, pc.toTarget}, true);
    cairo_pattern_t* coverage = cairo_pop_group(cr);
    cairo_set_source(cr, content);
    cairo_mask(cr, coverage);
    cairo_pattern_destroy(coverage);
    cairo_pattern_destroy(content);
    cairo_restore(cr);
  }
}

// On true the context has been saved and clipped, and the caller must restore it. On false it is
// untouched, and the caller masks through a layer.
bool CairoRenderer::clipToRectMask(const DisplayObject& mask, const PaintCtx& pc, const SceneTracker::Record* rec) {
  if (mask.kind() != ObjectKind::Graphic || mask.numChildren() > 0 || mask.alpha() < 1) return false;
  const ShapeArt* art = static_cast<const Graphic&>(mask).shape();
  if (!art || art->items.size() != 1) return false;
  const ShapePrimitive& item = art->items.front();
  const Paint& paint = item.paint;
  if (item.kind != ShapePrimitive::Kind::Rect || !paint.fill || paint.fill->a < 1 || paint.gradient) return false;
  if (paint.stroke && paint.strokeWidth > 0) return false;
  Matrix parentToStage = mask.parent() ? mask.parent()->stageMatrix() : Matrix{};
  Matrix m = pc.toTarget * tracker_.deviceMatrix() * parentToStage * mask.localMatrix();
  // With rotation or skew the transformed box would no longer be the mask's outline, so those go
  // through a layer too.
  if (!drawable(m) || m.b != 0 || m.c != 0) return false;
  Rect r = m.apply(item.box);
  cairo_t* cr = pc.cr;
  cairo_save(cr);
  if (rec) clipTo(cr, rec->subtree);
  cairo_identity_matrix(cr);
  cairo_rectangle(cr, r.x, r.y, r.w, r.h);
  cairo_clip(cr);
  return true;
}

// When grouped, the pieces are painted at full strength and the alpha is applied once to the
// whole. Otherwise two overlapping children at 0.5 would cover 0.75 where they meet, instead of
// 0.5. Ungrouped alpha is multiplied down to the leaves.
void CairoRenderer::paintContent(const DisplayObject& o, const Matrix& m, double alpha, bool grouped,
                                 const PaintCtx& pc, const SceneTracker::Record* rec) {
  cairo_t* cr = pc.cr;
  if (grouped) {
    cairo_save(cr);
    if (rec) clipTo(cr, rec->subtree);
    cairo_push_group(cr);
  }
  const double inner = grouped ? 1.0 : alpha;
  // The object's own art comes first, so its children lie on top of it.
  if (hasOwnArt(o)) paintLeaf(o, m, inner, pc, rec);
  PaintCtx child = pc;
  child.m = m;
  child.alpha = inner;
  for (size_t i = 0; i < o.numChildren(); ++i) paintNode(*o.childAt(i), child);
  if (grouped) {
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, alpha);
    cairo_restore(cr);
  }
}

// Draws in the art's local units; the caller sets the matrix, and applies any alpha itself.
void CairoRenderer::drawArt(cairo_t* cr, const DisplayObject& o) {
  if (o.kind() == ObjectKind::Graphic) {
    const auto& g = static_cast<const Graphic&>(o);
    if (const ShapeArt* s = g.shape()) shapes_.draw(cr, *s);
    if (const SvgArt* s = g.svg()) svg_->draw(cr, *s);
  } else if (o.kind() == ObjectKind::Text) {
    text_.draw(cr, static_cast<const TextField&>(o));
  }
}

// Takes one of three ways: a blit from a cached raster or tiles, a scaled draw from a raster of
// nearly the same scale, or live drawing. Without a record, as in offscreen content, it always
// draws live.
void CairoRenderer::paintLeaf(const DisplayObject& o, const Matrix& m, double alpha, const PaintCtx& pc,
                              const SceneTracker::Record* rec) {
  if (!drawable(m)) return;
  cairo_t* cr = pc.cr;
  const Rect own = o.contentBounds();
  Shown shown = Shown::All;
  if (rec) {
    if (!tracker_.damage().intersects(rec->unit)) return;
    if (!occluders_.empty() && (shown = shownPart(rec->unit, rec->order)) == Shown::None) return;
  }
  if (rec && rec->cached) {
    // For All, the damage clip set by render() is enough; only a partly hidden piece needs the
    // narrower one.
    if (shown == Shown::Part) cairo_save(cr), clipToVisible(cr);
    if (rec->tiled) {
      paintTiles(o, m, alpha, pc, *rec);
    } else {
      CachedPlacement p = cachedPlacement(m, own);
      cairo_surface_t* raster = rasterFor(o, m, p, -1);
      ++stats_.piecesDrawn;
      cairo_identity_matrix(cr);
      // The raster is placed by its corner with no scaling. Alpha is applied at the blit and is
      // not part of the key, so a fading piece keeps its raster.
      cairo_set_source_surface(cr, raster, p.originX + p.surface.x, p.originY + p.surface.y);
      cairo_paint_with_alpha(cr, alpha);
    }
    if (shown == Shown::Part) cairo_restore(cr);
    return;
  }
  Rect bounds = rec ? rec->unit : livePlacement(m, own);
  ++stats_.piecesDrawn;
  ++stats_.liveDraws;
  cairo_save(cr);
  if (shown == Shown::Part) clipToVisible(cr);
  // The restore undoes the save above, which may include the visible clip.
  if (rec && paintScaled(o, m, alpha, pc, bounds)) return (void)cairo_restore(cr);
  clipTo(cr, bounds);  // damage tracking relies on nothing landing outside the bounds
  cairo_matrix_t cm = toCairo(m);
  cairo_set_matrix(cr, &cm);
  // Overlapping parts within one piece of art must fade together, so translucent art is drawn into
  // a group first.
  if (alpha < 1) cairo_push_group(cr);
  drawArt(cr, o);
  if (alpha < 1) {
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, alpha);
  }
  cairo_restore(cr);
}

// The key leaves out the translation, so a piece that only moves finds the same raster. A tile of
// -1 means the whole art. The cache owns the returned surface; callers must not destroy it.
cairo_surface_t* CairoRenderer::rasterFor(const DisplayObject& o, const Matrix& m, const CachedPlacement& p,
                                          int64_t tile) {
  RasterKey key = keyOf(o, LinearKey::of(m));
  key.tile = tile;
  if (cairo_surface_t* raster = rasters_.find(key, frameNo_)) {
    ++stats_.cacheHits;
    return raster;
  }
  ++stats_.cacheMisses;
  int x0 = 0, y0 = 0, w = static_cast<int>(p.surface.w), h = static_cast<int>(p.surface.h);
  if (tile >= 0) {
    // The low 32 bits are the column and the high bits the row: (2 << 32) + 3 starts 3 tiles
    // across and 2 down. Tiles at the right and bottom edges are cut to what is left of the
    // surface.
    x0 = static_cast<int>(tile & 0xffffffff) * kTile, y0 = static_cast<int>(tile >> 32) * kTile;
    w = std::min(kTile, w - x0), h = std::min(kTile, h - y0);
  }
  cairo_surface_t* raster = rasters_.buffers().surface(w, h, true);
  cairo_t* rc = cairo_create(raster);
  Matrix rm = p.rasterMatrix(m);
  // Moves the tile's corner to 0,0 of its own surface.
  rm.tx -= x0, rm.ty -= y0;
  cairo_matrix_t cm = toCairo(rm);
  cairo_set_matrix(rc, &cm);
  drawArt(rc, o);
  cairo_destroy(rc);
  std::shared_ptr<const void> pin = o.kind() == ObjectKind::Graphic ? pinOf(static_cast<const Graphic&>(o)) : nullptr;
  // Tiles get an empty opaque area, in line with findOccluders, which passes over tiled pieces.
  rasters_.put(key, raster, std::move(pin), frameNo_, tile < 0 ? findOpaqueArea(raster) : Rect{});
  if (worker_ && tile < 0) worker_->forget(key);  // made here after all
  if (tile < 0 && w * h >= kLoggedPixels && Log::level() <= LogLevel::Debug) {
    const SvgArt* svg = o.kind() == ObjectKind::Graphic ? static_cast<const Graphic&>(o).svg() : nullptr;
    logDebug("render: ", svg ? svg->elementId : std::string(o.kind() == ObjectKind::Text ? "a text" : "a shape"), " (", w,
             "x", h, ") rasterised on the frame, not ready ahead");
  }
  return raster;
}

void CairoRenderer::paintTiles(const DisplayObject& o, const Matrix& m, double alpha, const PaintCtx& pc,
                               const SceneTracker::Record& rec) {
  // All tiles share one placement and step by whole tiles from its corner, so neighbours meet on
  // the same pixel grid.
  CachedPlacement p = cachedPlacement(m, o.contentBounds());
  const double left = p.originX + p.surface.x, top = p.originY + p.surface.y;
  for (int64_t tile : tracker_.tilesToPaint(p, rec.unit)) {
    cairo_surface_t* raster = rasterFor(o, m, p, tile);
    ++stats_.piecesDrawn;
    cairo_identity_matrix(pc.cr);
    cairo_set_source_surface(pc.cr, raster, left + static_cast<int>(tile & 0xffffffff) * kTile,
                             top + static_cast<int>(tile >> 32) * kTile);
    cairo_paint_with_alpha(pc.cr, alpha);
  }
}

bool CairoRenderer::paintScaled(const DisplayObject& o, const Matrix& m, double alpha, const PaintCtx& pc,
                                const Rect& bounds) {
  if (o.kind() != ObjectKind::Graphic) return false;
  const double scale = scaleOf(m);
  LinearKey made;
  // nearest reports in `made` the linear part the raster was made with, as fixed-point numbers in
  // units of 1/65536.
  cairo_surface_t* raster = rasters_.nearest(keyOf(o, LinearKey{}).art, scale, made);
  if (!raster) return false;
  constexpr double q = 65536.0;
  Matrix linear{made.a / q, made.b / q, made.c / q, made.d / q, 0, 0};
  // A raster made at scale 1.5 serves up to scale 3; beyond that the caller draws live. This test
  // sets no limit on shrinking.
  if (!drawable(linear) || scaleOf(linear) * kMaxBlowUp < scale) return false;
  // Target pixels to the raster's: back to local units, then as the raster was made.
  Matrix toRaster = cachedPlacement(linear, o.contentBounds()).rasterMatrix(linear) * m.inverted();
  cairo_t* cr = pc.cr;
  cairo_save(cr);
  clipTo(cr, bounds);
  cairo_pattern_t* pattern = cairo_pattern_create_for_surface(raster);
  cairo_matrix_t cm = toCairo(toRaster);
  // Cairo pattern matrices map from user space to the pattern, hence the inverse direction. clipTo
  // left the identity set, so user space is target pixels. From a raster of scale 2 drawn at 3, a
  // point 30 pixels from the art's origin reads 20 pixels from it in the raster.
  cairo_pattern_set_matrix(pattern, &cm);
  cairo_pattern_set_filter(pattern, CAIRO_FILTER_GOOD);
  cairo_set_source(cr, pattern);
  cairo_paint_with_alpha(cr, alpha);
  cairo_pattern_destroy(pattern);
  cairo_restore(cr);
  return true;
}

// The caller owns the returned surface.
cairo_surface_t* CairoRenderer::renderContent(const DisplayObject& o, const CachedPlacement& p, const Matrix& m,
                                              const PaintCtx& pc) {
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(p.surface.w), static_cast<int>(p.surface.h));
  cairo_t* cr = cairo_create(s);
  // Moves the placement's corner to 0,0. Content gets the same shift through rasterMatrix, while
  // masks inside the object find their place through toTarget, so the two must agree.
  Matrix shift{1, 0, 0, 1, -(p.originX + p.surface.x), -(p.originY + p.surface.y)};
  PaintCtx sub{cr, Matrix{}, 1.0, false, shift * pc.toTarget};
  // The object's own alpha is applied when the filtered result is blitted.
  paintContent(o, p.rasterMatrix(m), 1.0, false, sub, nullptr);
  cairo_destroy(cr);
  return s;
}

void CairoRenderer::paintFiltered(const DisplayObject& o, const Matrix& m, double alpha, const PaintCtx& pc) {
  if (!drawable(m)) return;
  // Lengths of the transformed unit axes, so that rotation does not change the blur: a = 3, b = 4
  // gives 5.
  const double sx = std::hypot(m.a, m.b), sy = std::hypot(m.c, m.d);
  FilterReach reach = filterReach(o.filters(), sx, sy);
  CachedPlacement p = cachedPlacement(m, o.localBounds(), 1 + reach.x, 1 + reach.y);
  // Bounds the memory for one object: at 800 by 600 the limit is 5,920,000 pixels, and anything
  // larger is not drawn.
  if (p.surface.empty || p.surface.w * p.surface.h > 4.0 * width_ * height_ + 4e6) return;
  cairo_surface_t* result = nullptr;
  bool owned = false;
  if (pc.main) {
    FilterEntry& e = filtered_[&o];
    uint64_t sig = contentSignature(o);
    LinearKey lk = LinearKey::of(m);
    // New content or a new linear part makes both surfaces stale. release() clears the result as
    // well, so the test below then rebuilds it; a change of filters alone reuses the content.
    if (!e.content || e.contentSig != sig || !(e.linear == lk)) {
      e.release();
      e.content = renderContent(o, p, m, pc);
      e.contentSig = sig;
      e.linear = lk;
      ++stats_.cacheMisses;
    }
    if (!e.result || e.filters != o.filters()) {
      if (e.result) cairo_surface_destroy(e.result);
      e.result = applyFilters(e.content, o.filters(), sx, sy);
      e.filters = o.filters();
    } else {
      ++stats_.cacheHits;
    }
    result = e.result;
  } else {
    // Offscreen painting, such as a filtered object inside another, keeps nothing per object, so
    // both surfaces are freed here.
    cairo_surface_t* content = renderContent(o, p, m, pc);
    result = applyFilters(content, o.filters(), sx, sy);
    cairo_surface_destroy(content);
    owned = true;
  }
  ++stats_.piecesDrawn;
  cairo_identity_matrix(pc.cr);
  cairo_set_source_surface(pc.cr, result, p.originX + p.surface.x, p.originY + p.surface.y);
  cairo_paint_with_alpha(pc.cr, alpha);
  if (owned) cairo_surface_destroy(result);
}

std::unique_ptr<Renderer> makeCairoRenderer() { return std::make_unique<CairoRenderer>(); }

// Measures through the same shared library that the renderer draws from.
Result<Rect> measureSvg(const std::string& file, const std::string& elementId) {
  return SvgLibrary::shared()->measure(file, elementId);
}

}  // namespace eq
