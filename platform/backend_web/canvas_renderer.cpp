/*
 * Paints the scene onto browser canvases, known here by integer handles, as the drawing side of
 * SceneRenderer. A leaf the tracker marks as cached is drawn once into a raster and copied from
 * there; another is scaled from a raster of the same art or drawn live. Filtered objects keep
 * their unfiltered pixels and their filtered result apart. A frame is clipped to the damage
 * between beginFrame and endFrame, and layers close in the reverse of their opening order. The
 * canvases are not C++ memory, so their handles have to be freed by hand.
 */
#include "platform/backend_web/canvas_renderer.h"

#include <algorithm>
#include <cmath>

#include "platform/backend_web/web_api.h"
#include "platform/display/leaves.h"
#include "platform/display/stage.h"
#include "platform/render/box_blur.h"

namespace eq {
namespace {

// A scaling piece is drawn from a raster at most this much smaller than it is.
constexpr double kMaxBlowUp = 2;
constexpr int kTile = SceneTracker::kTileSize;

// Art flattened to a line or a point has a determinant near zero: nothing of it would show, and
// its matrix could not be inverted.
bool drawable(const Matrix& m) { return saneMatrix(m) && std::fabs(m.a * m.d - m.b * m.c) > 1e-12; }

// One scale for both directions, the square root of the change in area: stretching by 2 and by 8
// gives 4.
double scaleOf(const Matrix& m) { return std::sqrt(std::fabs(m.a * m.d - m.b * m.c)); }

void setMatrix(int canvas, const Matrix& m) { eqw_set_transform(canvas, m.a, m.b, m.c, m.d, m.tx, m.ty); }

// `r` is in canvas pixels, as the transform is reset first, and it stays reset: a caller sets its
// own matrix afterwards. Clips add up until a restore, so the caller saves first.
void clipTo(int canvas, const Rect& r) {
  eqw_set_transform(canvas, 1, 0, 0, 1, 0, 0);
  eqw_path_begin(canvas);
  eqw_path_rect(canvas, r.x, r.y, r.w, r.h);
  eqw_clip(canvas);
}

int canvasOf(intptr_t surface) { return static_cast<int>(surface); }

const SvgArt* svgOf(const DisplayObject& o) {
  return o.kind() == ObjectKind::Graphic ? static_cast<const Graphic&>(o).svg() : nullptr;
}

// Draws leaf art in the canvas's current transform; false when an SVG piece is not decoded.
bool drawLeafArt(int canvas, const LeafArt& art) {
  if (const auto* shape = std::get_if<std::shared_ptr<const ShapeArt>>(&art)) {
    if (*shape) drawShapeArt(canvas, **shape);
    return true;
  }
  const SvgArt* s = std::get<std::shared_ptr<const SvgArt>>(art).get();
  // Art with nothing to show counts as drawn, so it does not keep a raster from being complete.
  if (!s || s->bounds.empty || s->bounds.w <= 0 || s->bounds.h <= 0) return true;
  int handle = svgPieces().handleFor(*s);
  if (!svgPieces().settled(handle)) return false;
  eqw_draw_svg(canvas, handle, s->bounds.w, s->bounds.h);
  return true;
}

// Draws a leaf's own art in the canvas's current transform; false as drawLeafArt.
bool drawArt(int canvas, const DisplayObject& o) {
  if (o.kind() == ObjectKind::Graphic) return drawLeafArt(canvas, static_cast<const Graphic&>(o).art());
  if (o.kind() == ObjectKind::Text) {
    const auto& t = static_cast<const TextField&>(o);
    if (t.text().empty()) return true;
    const TextStyle& s = t.style();
    int align = s.align == TextAlign::Center ? 1 : s.align == TextAlign::Right ? 2 : 0;
    eqw_draw_text(canvas, t.text().c_str(), s.font.c_str(), s.size, s.bold, s.italic, s.color.r, s.color.g, s.color.b,
                  s.color.a, align, s.wrap, s.lineSpacing, t.boxWidth(), t.boxHeight());
  }
  return true;
}

}  // namespace

size_t CanvasRenderer::RasterKeyHash::operator()(const RasterKey& k) const {
  uint64_t h = hashMix(reinterpret_cast<uintptr_t>(k.art), k.textSig);
  for (int64_t v : {k.linear.a, k.linear.b, k.linear.c, k.linear.d}) h = hashMix(h, static_cast<uint64_t>(v));
  return static_cast<size_t>(hashMix(h, static_cast<uint64_t>(k.tile)));
}

// Objects showing the same art at the same scale and rotation share a raster, since the key has
// the art's address and no translation. An object without shared art is told apart by a signature
// of its own content.
CanvasRenderer::RasterKey CanvasRenderer::keyOf(const DisplayObject& o, const LinearKey& linear) {
  const void* art = leafArtOf(o);
  return RasterKey{art, art ? 0 : ownArtSignature(o), linear};
}

// Empty pixels are what paintFiltered takes as a sign to draw the content again.
void CanvasRenderer::FilterEntry::release() {
  if (result) eqw_canvas_free(result);
  result = 0;
  pixels.clear();
}

// Handle 0 is the page's stage, the one canvas setOutputSize resizes through eqw_stage_size. Only
// a renderer on it holds a frame back for art that is still decoding.
CanvasRenderer::CanvasRenderer(int canvas) : frame_(canvas), ownsFrame_(false), holdForArt_(canvas == 0) {
  tracker_.setTiling(true);
}

CanvasRenderer::~CanvasRenderer() {
  dropCaches();
  for (const Layer& l : layers_) eqw_canvas_free(l.canvas);
  if (ownsFrame_) eqw_canvas_free(frame_);
}

// The hints outlive the caches, so when there are any, the work ahead is planned again from
// nothing.
void CanvasRenderer::dropCaches() {
  for (auto& [k, r] : rasters_) eqw_canvas_free(r.canvas);
  rasters_.clear();
  rasterBytes_ = 0;
  for (auto& [o, e] : filtered_) e.release();
  filtered_.clear();
  wanted_.clear();
  ahead_.clear();
  planDirty_ = !hints_.empty();
}

// An unchanged size returns early and keeps the caches. Layers are left alone here, because
// openLayer replaces one whose size no longer fits.
void CanvasRenderer::setOutputSize(int w, int h) {
  w = std::max(1, w), h = std::max(1, h);
  if (w == width_ && h == height_) return;
  if (frame_ == 0) eqw_stage_size(w, h);
  dropCaches();
  outputSizeChanged(w, h);
  budget_ = rasterBudgetFor(w, h);
}

// planAhead passes over a piece that is not decoded, so an arrival means the plan may now have
// more to make.
void CanvasRenderer::artArrived() {
  if (!hints_.empty()) planDirty_ = true;
}

// --- surfaces --------------------------------------------------------------------------

SceneRenderer::Surface CanvasRenderer::beginFrame(const DamageRegion& damage) {
  // Paired with the restore in endFrame, which lifts the damage clip. Outside that clip the last
  // frame's pixels stay as they are.
  eqw_save(frame_);
  eqw_set_transform(frame_, 1, 0, 0, 1, 0, 0);
  eqw_path_begin(frame_);
  for (const Rect& r : damage.rects()) eqw_path_rect(frame_, r.x, r.y, r.w, r.h);
  eqw_clip(frame_);
  eqw_fill_background(frame_, background_.r, background_.g, background_.b, background_.a);
  layerDepth_ = 0;
  return frame_;
}

void CanvasRenderer::endFrame() { eqw_restore(frame_); }

// Layers are kept by depth and used again, so a frame with the same nesting makes no new canvases.
// A reused one still has its old picture and must be cleared.
SceneRenderer::Surface CanvasRenderer::openLayer(const PaintCtx& pc) {
  if (layers_.size() <= layerDepth_) layers_.resize(layerDepth_ + 1);
  Layer& l = layers_[layerDepth_++];
  if (!l.canvas || l.w != pc.width || l.h != pc.height) {
    if (l.canvas) eqw_canvas_free(l.canvas);
    l = Layer{eqw_canvas_new(pc.width, pc.height), pc.width, pc.height};
  }
  eqw_set_transform(l.canvas, 1, 0, 0, 1, 0, 0);
  eqw_clear(l.canvas, 0, 0, l.w, l.h);
  return l.canvas;
}

// Copies the layer onto its target and gives its depth back; the canvas itself stays in layers_
// for the next use.
void CanvasRenderer::closeLayer(const PaintCtx& pc, Surface layer, double alpha, const Rect* clip) {
  const int target = canvasOf(pc.target);
  eqw_save(target);
  if (clip) clipTo(target, *clip);
  eqw_draw_canvas(target, canvasOf(layer), 0, 0, alpha, 0);
  eqw_restore(target);
  --layerDepth_;
}

// The coverage was opened after the content, so its depth is given back first and closeLayer gives
// back the content's.
void CanvasRenderer::closeMaskedLayer(const PaintCtx& pc, Surface content, Surface coverage, const Rect* clip) {
  eqw_draw_canvas(canvasOf(content), canvasOf(coverage), 0, 0, 1, 1);
  --layerDepth_;  // the coverage
  closeLayer(pc, content, 1, clip);
}

// One save covers both clips, so a single popClip undoes them. Together they leave only the part
// of `area` that lies in `within`.
void CanvasRenderer::pushClip(const PaintCtx& pc, const Rect& area, const Rect* within) {
  const int target = canvasOf(pc.target);
  eqw_save(target);
  if (within) clipTo(target, *within);
  clipTo(target, area);
}

void CanvasRenderer::popClip(const PaintCtx& pc) { eqw_restore(canvasOf(pc.target)); }

// --- frames ----------------------------------------------------------------------------

void CanvasRenderer::trackerUpdated() {
  // The entries are keyed by object address. One the tracker no longer records is dropped, or a
  // later object at that address could be taken for it.
  for (auto it = filtered_.begin(); it != filtered_.end();) {
    if (!tracker_.record(it->first)) {
      it->second.release();
      it = filtered_.erase(it);
    } else {
      ++it;
    }
  }
}

// Tells whether the object's SVG pieces can be drawn now, and asks urgently for those that cannot.
// It does not stop at the first one missing, so all of them are requested in one go. A cached leaf
// whose raster exists needs no piece at all.
bool CanvasRenderer::artSettled(const DisplayObject& o, const SceneTracker::Record& rec) {
  bool settled = true;
  auto check = [&](const DisplayObject& leaf, bool cached, const LinearKey& linear) {
    const SvgArt* svg = svgOf(leaf);
    if (!svg || (cached && rasters_.count(keyOf(leaf, linear)))) return;
    int handle = svgPieces().handleFor(*svg);
    if (svgPieces().settled(handle)) return;
    svgPieces().want(handle, ArtNeed::Now);
    settled = false;
  };
  if (o.filters().empty()) {
    check(o, rec.cached, rec.lastLinear);
    return settled;
  }
  // A filtered object is one unit: its content is drawn afresh when it changes.
  std::vector<const DisplayObject*> todo{&o};
  while (!todo.empty()) {
    const DisplayObject* n = todo.back();
    todo.pop_back();
    // Passed as not cached, since a filter's content is drawn from the art itself and a raster of
    // the leaf would not help.
    check(*n, false, {});
    for (size_t i = 0; i < n->numChildren(); ++i) todo.push_back(n->childAt(i));
  }
  return settled;
}

bool CanvasRenderer::readyToPaint() {
  waitingForArt_ = false;
  if (!holdForArt_) return true;
  const DamageRegion& damage = tracker_.damage();
  bool settled = true;
  // Goes through all records even after one is unsettled, so each damaged unit gets its requests
  // in. Units outside the damage are not painted and do not hold the frame back.
  for (const auto& [o, rec] : tracker_.records()) {
    if (damage.intersects(rec.unit) && !artSettled(*o, rec)) settled = false;
  }
  waitingForArt_ = !settled;
  return settled;
}

CanvasRenderer::RasterKeySet CanvasRenderer::keysOnScreen() const {
  RasterKeySet out;
  for (const auto& [o, rec] : tracker_.records()) {
    // Filtered objects keep their pictures in filtered_, so they have no raster to protect here.
    if (!rec.cached || !o->filters().empty()) continue;
    if (o->kind() == ObjectKind::Graphic || o->kind() == ObjectKind::Text) out.insert(keyOf(*o, rec.lastLinear));
  }
  return out;
}

void CanvasRenderer::framePainted() {
  if (rasterBytes_ > budget_) {
    RasterKeySet keep = keysOnScreen();
    keep.insert(wanted_.begin(), wanted_.end());
    trimRasters(keep, budget_ / 8 * 7);  // some slack, so not every frame trims
  }
  stats_.cacheBytes = rasterBytes_;
  stats_.cacheBudget = budget_;
  // Four bytes a pixel for each of the two copies: a 100 by 50 entry counts 40,000. This is for
  // the statistics only; trimming goes by rasterBytes_.
  for (const auto& [o, e] : filtered_) stats_.cacheBytes += static_cast<size_t>(e.w) * e.h * 4 * 2;  // pixels and result
}

// Frees the least recently used rasters first until the total is down to `target`. Those in `keep`
// or used in this frame stay, so the total can end up above it.
void CanvasRenderer::trimRasters(const RasterKeySet& keep, size_t target) {
  if (rasterBytes_ <= target) return;
  std::vector<std::pair<uint64_t, RasterKey>> order;
  for (const auto& [k, r] : rasters_) {
    if (r.lastUsed != frameNo_ && !keep.count(k)) order.emplace_back(r.lastUsed, k);
  }
  std::sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& [used, k] : order) {
    if (rasterBytes_ <= target) break;
    auto it = rasters_.find(k);
    rasterBytes_ -= it->second.bytes;
    eqw_canvas_free(it->second.canvas);
    rasters_.erase(it);
  }
}

// --- leaves ----------------------------------------------------------------------------

int CanvasRenderer::makeRaster(const RasterKey& key, const LeafArt* art, const DisplayObject* o,
                               const CachedPlacement& p, const Matrix& m, bool ahead) {
  // Either `art` is given, for work ahead, or `o`, when a frame needs the raster.
  const int w = static_cast<int>(p.surface.w), h = static_cast<int>(p.surface.h);
  const int raster = eqw_canvas_new(w, h);
  setMatrix(raster, p.rasterMatrix(m));
  const bool complete = art ? drawLeafArt(raster, *art) : drawArt(raster, *o);
  if (!complete) {  // drawn without a piece still decoding: shown once, never kept
    // The minus sign tells the caller that the canvas is its own to free after use.
    return -raster;
  }
  if (ahead) eqw_flush(raster);
  // The key has only the art's address. Holding the art alive keeps that address from passing to
  // other art, which would then match this raster.
  std::shared_ptr<const void> pin;
  if (art) {
    pin = std::visit([](const auto& a) { return std::shared_ptr<const void>(a); }, *art);
  } else if (o->kind() == ObjectKind::Graphic) {
    pin = std::visit([](const auto& a) { return std::shared_ptr<const void>(a); }, static_cast<const Graphic&>(*o).art());
  }
  const size_t bytes = static_cast<size_t>(w) * h * 4;
  // The key must not be in the map yet, as rasterFor and workAhead check: overwriting an entry
  // would lose its canvas handle and count its bytes twice.
  rasters_[key] = Raster{raster, bytes, frameNo_, std::move(pin), ahead};
  rasterBytes_ += bytes;
  return raster;
}

// Paints from a raster where the record says cached, else from a scaled raster, else live. Without
// a record there is no damage test and no use of rasters: the art is drawn live.
void CanvasRenderer::paintLeaf(const DisplayObject& o, const Matrix& m, double alpha, const PaintCtx& pc,
                               const SceneTracker::Record* rec) {
  if (!drawable(m)) return;
  const int target = canvasOf(pc.target);
  const Rect own = o.contentBounds();
  if (rec && rec->cached) {
    if (!tracker_.damage().intersects(rec->unit)) return;
    if (rec->tiled) return paintTiles(o, m, alpha, pc, *rec);
    CachedPlacement p = cachedPlacement(m, own);
    const int raster = rasterFor(keyOf(o, LinearKey::of(m)), o, p, m);
    ++stats_.piecesDrawn;
    eqw_draw_canvas(target, std::abs(raster), p.originX + p.surface.x, p.originY + p.surface.y, alpha, 0);
    // A negative handle is a raster makeRaster did not keep, so it is freed once it has been
    // shown.
    if (raster < 0) eqw_canvas_free(-raster);
    return;
  }
  Rect bounds = rec ? rec->unit : livePlacement(m, own);
  if (rec && !tracker_.damage().intersects(bounds)) return;
  ++stats_.piecesDrawn;
  ++stats_.liveDraws;
  if (rec && paintScaled(o, m, alpha, pc, bounds)) return;
  eqw_save(target);
  clipTo(target, bounds);  // damage tracking relies on nothing landing outside the bounds
  setMatrix(target, m);
  eqw_set_alpha(target, alpha);
  drawArt(target, o);
  eqw_restore(target);
}

int CanvasRenderer::rasterFor(const RasterKey& key, const DisplayObject& o, const CachedPlacement& p, const Matrix& m) {
  auto found = rasters_.find(key);
  if (found == rasters_.end()) {
    ++stats_.cacheMisses;
    return makeRaster(key, nullptr, &o, p, m, false);
  }
  ++stats_.cacheHits;
  Raster& r = found->second;
  r.lastUsed = frameNo_;
  // A raster made ahead is counted once, at its first use, and is an ordinary one from then on.
  if (r.ahead) ++stats_.prepared;
  r.ahead = false;
  return r.canvas;
}

void CanvasRenderer::paintTiles(const DisplayObject& o, const Matrix& m, double alpha, const PaintCtx& pc,
                                const SceneTracker::Record& rec) {
  const CachedPlacement p = cachedPlacement(m, o.contentBounds());
  const int target = canvasOf(pc.target);
  RasterKey key = keyOf(o, LinearKey::of(m));
  for (int64_t tile : tracker_.tilesToPaint(p, rec.unit)) {
    // The number has the column in its low 32 bits and the row above them: 0x200000003 is column
    // 3, row 2, which starts at 3 * kTile, 2 * kTile in the surface.
    key.tile = tile;
    // The square as a placement of its own: same origin, its part of the surface.
    const double x0 = static_cast<double>(tile & 0xffffffff) * kTile, y0 = static_cast<double>(tile >> 32) * kTile;
    CachedPlacement square = p;
    // The last column and row may be narrower: in a surface 2.5 tiles wide the third square is
    // half a tile.
    square.surface = Rect::of(p.surface.x + x0, p.surface.y + y0, std::min<double>(kTile, p.surface.w - x0),
                              std::min<double>(kTile, p.surface.h - y0));
    const int raster = rasterFor(key, o, square, m);
    ++stats_.piecesDrawn;
    eqw_draw_canvas(target, std::abs(raster), square.originX + square.surface.x, square.originY + square.surface.y, alpha, 0);
    if (raster < 0) eqw_canvas_free(-raster);
  }
}

// Stands in for live drawing while a leaf has no raster of its own, by stretching one made of the
// same art at another scale. False means none is close enough, and the caller draws live.
bool CanvasRenderer::paintScaled(const DisplayObject& o, const Matrix& m, double alpha, const PaintCtx& pc,
                                 const Rect& bounds) {
  if (o.kind() != ObjectKind::Graphic) return false;
  const void* art = leafArtOf(o);
  const double scale = scaleOf(m);
  constexpr double q = 65536.0;
  const Raster* best = nullptr;
  Matrix bestLinear;
  double bestScore = 0;
  for (const auto& [k, r] : rasters_) {
    if (k.art != art || k.tile >= 0) continue;  // a square holds only part of the art
    // The key holds the matrix in 65536ths, so 98304 is 1.5.
    const Matrix linear{k.linear.a / q, k.linear.b / q, k.linear.c / q, k.linear.d / q, 0, 0};
    const double s = scaleOf(linear);
    // A leaf at scale 3 can use a raster from scale 1.5 up, but not one at 1.4.
    if (!drawable(linear) || s * kMaxBlowUp < scale) continue;
    // Nearest in scale, and one at least as big before a smaller one.
    const double score = (s >= scale ? 0 : 1e6) + std::fabs(std::log(s / scale));
    // For a leaf at scale 1, a raster at 2 scores about 0.69 and one at 0.9 over a million, so the
    // larger one is taken although the other is nearer.
    if (!best || score < bestScore) best = &r, bestLinear = linear, bestScore = score;
  }
  if (!best) return false;
  // Raster pixels to the target: back to local units, then as this leaf stands.
  const Matrix fromRaster = m * cachedPlacement(bestLinear, o.contentBounds()).rasterMatrix(bestLinear).inverted();
  const int target = canvasOf(pc.target);
  eqw_save(target);
  clipTo(target, bounds);
  eqw_draw_canvas_matrix(target, best->canvas, fromRaster.a, fromRaster.b, fromRaster.c, fromRaster.d, fromRaster.tx,
                         fromRaster.ty, alpha);
  eqw_restore(target);
  return true;
}

// --- filtered objects ------------------------------------------------------------------

int CanvasRenderer::renderContent(const DisplayObject& o, const CachedPlacement& p, const Matrix& m,
                                  const PaintCtx& pc) {
  int w = static_cast<int>(p.surface.w), h = static_cast<int>(p.surface.h);
  int canvas = eqw_canvas_new(w, h);
  // Moves the surface's top-left corner to 0, 0 of the new canvas.
  Matrix shift{1, 0, 0, 1, -(p.originX + p.surface.x), -(p.originY + p.surface.y)};
  PaintCtx sub{canvas, Matrix{}, 1.0, false, shift * pc.toTarget, w, h};
  // Layers inside are sized to this canvas; the depth goes on from the caller's.
  paintContent(o, p.rasterMatrix(m), 1.0, false, sub, nullptr);
  return canvas;
}

// Caches in two stages: the content's pixels before filtering, and the filtered canvas. When only
// the filters change, as in a pulsing glow, the content is not drawn again.
void CanvasRenderer::paintFiltered(const DisplayObject& o, const Matrix& m, double alpha, const PaintCtx& pc) {
  if (!drawable(m)) return;
  // The lengths of the transformed axes, which turn the filters' sizes into pixels even when the
  // object is rotated.
  const double sx = std::hypot(m.a, m.b), sy = std::hypot(m.c, m.d);
  FilterReach reach = filterReach(o.filters(), sx, sy);
  CachedPlacement p = cachedPlacement(m, o.localBounds(), 1 + reach.x, 1 + reach.y);
  // A limit on memory: with an output of 1000 by 500 it is 6 million pixels, and an object needing
  // more is not drawn.
  if (p.surface.empty || p.surface.w * p.surface.h > 4.0 * width_ * height_ + 4e6) return;
  int w = static_cast<int>(p.surface.w), h = static_cast<int>(p.surface.h);
  auto filtered = [&](std::vector<uint32_t> px) {
    applyFiltersToPixels(px, w, h, o.filters(), sx, sy);
    int result = eqw_canvas_new(w, h);
    writeCanvasPixels(result, px, w, h);
    return result;
  };
  int result = 0;
  bool owned = false;
  if (pc.main) {
    FilterEntry& e = filtered_[&o];
    uint64_t sig = contentSignature(o);
    LinearKey lk = LinearKey::of(m);
    // A filter whose reach changed needs a raster of another size or place.
    const bool placed = e.w == w && e.h == h && e.x == p.surface.x && e.y == p.surface.y;
    if (e.pixels.empty() || e.contentSig != sig || !(e.linear == lk) || !placed) {
      e.release();
      int content = renderContent(o, p, m, pc);
      e.pixels = readCanvasPixels(content, w, h);
      eqw_canvas_free(content);
      e.contentSig = sig;
      e.linear = lk;
      e.w = w, e.h = h, e.x = p.surface.x, e.y = p.surface.y;
      ++stats_.cacheMisses;
    }
    // release() has zeroed the result when the content changed, so that case is filtered again as
    // well. The filters work on a copy, and e.pixels stays unfiltered for the next change.
    if (!e.result || e.filters != o.filters()) {
      if (e.result) eqw_canvas_free(e.result);
      e.result = filtered(e.pixels);
      e.filters = o.filters();
    } else {
      ++stats_.cacheHits;
    }
    result = e.result;
  } else {
    // Outside the main target nothing is cached: the result is made for this one draw and freed
    // after it.
    int content = renderContent(o, p, m, pc);
    std::vector<uint32_t> px = readCanvasPixels(content, w, h);
    eqw_canvas_free(content);
    result = filtered(std::move(px));
    owned = true;
  }
  ++stats_.piecesDrawn;
  eqw_draw_canvas(canvasOf(pc.target), result, p.originX + p.surface.x, p.originY + p.surface.y, alpha, 0);
  if (owned) eqw_canvas_free(result);
}

// --- pictures for the page -------------------------------------------------------------

Status CanvasRenderer::writePng(const std::string& path) const {
  if (!lastStage_) return Error{path, "nothing rendered yet"};
  eqw_keep_png(frame_, path.c_str());
  return okStatus();
}

Status CanvasRenderer::renderToPng(const Stage& stage, int width, int height, const std::string& path) {
  if (width <= 0 || height <= 0) return Error{path, "screenshot size must be positive"};
  // A renderer of its own, so the picture's size does not disturb the caches of this one. Its
  // canvas is not 0, so it does not wait for art still decoding.
  CanvasRenderer shot(eqw_canvas_new(width, height));
  // Set so that the destructor frees the canvas, which happens only after writePng has used it.
  shot.ownsFrame_ = true;
  shot.setBackground(background_);
  shot.setOutputSize(width, height);
  shot.render(stage);
  return shot.writePng(path);
}

}  // namespace eq
