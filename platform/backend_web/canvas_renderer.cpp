#include "platform/backend_web/canvas_renderer.h"

#include <algorithm>
#include <cmath>

#include "platform/backend_web/web_api.h"
#include "platform/base/log.h"
#include "platform/display/leaves.h"
#include "platform/display/stage.h"
#include "platform/render/box_blur.h"

namespace eq {
namespace {

// Offscreen canvases for leaf art, over which the least recently used are let go.
constexpr size_t kRasterBudget = size_t{256} << 20;

bool hasOwnArt(const DisplayObject& o) {
  return (o.kind() == ObjectKind::Graphic || o.kind() == ObjectKind::Text) && !o.contentBounds().empty;
}

bool drawable(const Matrix& m) { return saneMatrix(m) && std::fabs(m.a * m.d - m.b * m.c) > 1e-12; }

void setMatrix(int canvas, const Matrix& m) { eqw_set_transform(canvas, m.a, m.b, m.c, m.d, m.tx, m.ty); }

void clipTo(int canvas, const Rect& r) {
  eqw_set_transform(canvas, 1, 0, 0, 1, 0, 0);
  eqw_path_begin(canvas);
  eqw_path_rect(canvas, r.x, r.y, r.w, r.h);
  eqw_clip(canvas);
}

std::shared_ptr<const void> pinOf(const Graphic& g) {
  return std::visit([](const auto& p) { return std::shared_ptr<const void>(p); }, g.art());
}

}  // namespace

int SvgPieces::handleFor(const SvgArt& art) {
  std::string key = art.file + "#" + art.elementId;
  auto it = handles_.find(key);
  if (it != handles_.end()) return it->second;
  int handle = eqw_svg_piece(art.file.c_str(), art.elementId.c_str(), art.bounds.x, art.bounds.y, art.bounds.w,
                             art.bounds.h);
  handles_.emplace(std::move(key), handle);
  return handle;
}

SvgPieces& svgPieces() {
  static SvgPieces pieces;
  return pieces;
}

size_t CanvasRenderer::RasterKeyHash::operator()(const RasterKey& k) const {
  uint64_t h = hashMix(reinterpret_cast<uintptr_t>(k.art), k.textSig);
  for (int64_t v : {k.linear.a, k.linear.b, k.linear.c, k.linear.d}) h = hashMix(h, static_cast<uint64_t>(v));
  return static_cast<size_t>(h);
}

void CanvasRenderer::FilterEntry::release() {
  if (result) eqw_canvas_free(result);
  result = 0;
  pixels.clear();
}

CanvasRenderer::CanvasRenderer(int canvas) : frame_(canvas), ownsFrame_(false) {}

CanvasRenderer::~CanvasRenderer() {
  dropCaches();
  for (const Group& g : groups_) eqw_canvas_free(g.canvas);
  if (ownsFrame_) eqw_canvas_free(frame_);
}

void CanvasRenderer::dropCaches() {
  for (auto& [k, r] : rasters_) eqw_canvas_free(r.canvas);
  rasters_.clear();
  rasterBytes_ = 0;
  for (auto& [o, e] : filtered_) e.release();
  filtered_.clear();
  tracker_.clear();
}

void CanvasRenderer::setOutputSize(int w, int h) {
  w = std::max(1, w), h = std::max(1, h);
  if (w == width_ && h == height_) return;
  if (frame_ == 0) eqw_stage_size(w, h);
  width_ = w, height_ = h;
  dropCaches();
  needFull_ = true;
}

void CanvasRenderer::artArrived() {
  dropCaches();
  needFull_ = true;
}

void CanvasRenderer::setBackground(Color color) {
  if (color == background_) return;
  background_ = color;
  needFull_ = true;
}

int CanvasRenderer::groupCanvas(size_t depth, int w, int h) {
  if (groups_.size() <= depth) groups_.resize(depth + 1);
  Group& g = groups_[depth];
  if (!g.canvas || g.w != w || g.h != h) {
    if (g.canvas) eqw_canvas_free(g.canvas);
    g = Group{eqw_canvas_new(w, h), w, h};
  }
  eqw_set_transform(g.canvas, 1, 0, 0, 1, 0, 0);
  eqw_clear(g.canvas, 0, 0, w, h);
  return g.canvas;
}

bool CanvasRenderer::render(const Stage& stage) {
  if (width_ == 0) setOutputSize(static_cast<int>(std::lround(stage.stageWidth())), static_cast<int>(std::lround(stage.stageHeight())));
  bool full = needFull_ || &stage != lastStage_;
  if (!full && stage.revision() == lastRevision_) {
    lastDamage_ = Rect{};
    lastDamageRects_.clear();
    stats_.piecesDrawn = stats_.cacheHits = stats_.cacheMisses = stats_.liveDraws = stats_.damageRects = 0;
    return false;
  }
  ++frameNo_;
  tracker_.update(stage, width_, height_, full);
  lastStage_ = &stage;
  lastRevision_ = stage.revision();
  needFull_ = false;
  for (auto it = filtered_.begin(); it != filtered_.end();) {
    if (!tracker_.record(it->first)) {
      it->second.release();
      it = filtered_.erase(it);
    } else {
      ++it;
    }
  }

  stats_ = RenderStats{};
  const DamageRegion& damage = tracker_.damage();
  lastDamage_ = damage.bounds();
  lastDamageRects_ = damage.rects();
  stats_.damageRects = static_cast<int>(damage.rects().size());
  if (damage.empty()) return false;

  eqw_save(frame_);
  eqw_set_transform(frame_, 1, 0, 0, 1, 0, 0);
  eqw_path_begin(frame_);
  for (const Rect& r : damage.rects()) eqw_path_rect(frame_, r.x, r.y, r.w, r.h);
  eqw_clip(frame_);
  eqw_fill_background(frame_, background_.r, background_.g, background_.b, background_.a);
  groupDepth_ = 0;
  paintNode(stage, PaintCtx{frame_, tracker_.deviceMatrix(), 1.0, true, Matrix{}, width_, height_});
  eqw_restore(frame_);

  trimRasters();
  stats_.cacheBytes = rasterBytes_;
  for (const auto& [o, e] : filtered_) stats_.cacheBytes += static_cast<size_t>(e.w) * e.h * 4 * 2;  // pixels and result
  return true;
}

void CanvasRenderer::trimRasters() {
  if (rasterBytes_ <= kRasterBudget) return;
  std::vector<std::pair<uint64_t, RasterKey>> order;
  for (const auto& [k, r] : rasters_) {
    if (r.lastUsed != frameNo_) order.emplace_back(r.lastUsed, k);
  }
  std::sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& [used, k] : order) {
    if (rasterBytes_ <= kRasterBudget * 3 / 4) break;
    auto it = rasters_.find(k);
    rasterBytes_ -= it->second.bytes;
    eqw_canvas_free(it->second.canvas);
    rasters_.erase(it);
  }
}

void CanvasRenderer::paintNode(const DisplayObject& o, const PaintCtx& pc, bool maskRoot) {
  if (!maskRoot && !drawsAt(o, tracker_.masks())) return;
  const SceneTracker::Record* rec = nullptr;
  if (pc.main) {
    rec = tracker_.record(&o);
    if (!rec || !tracker_.damage().intersects(rec->subtree)) return;
  }
  const Matrix m = pc.m * o.localMatrix();
  const double alpha = pc.alpha * o.alpha();
  const DisplayObject* mask = maskRoot ? nullptr : o.mask();
  if (!mask) {
    if (!o.filters().empty()) {
      paintFiltered(o, m, alpha, pc);
    } else {
      paintContent(o, m, alpha, o.numChildren() > 0 && o.alpha() < 1, pc, rec);
    }
    return;
  }
  // The content in a group, kept only where the mask draws, then put on the target.
  int content = groupCanvas(groupDepth_++, pc.width, pc.height);
  int coverage = groupCanvas(groupDepth_++, pc.width, pc.height);
  PaintCtx inGroup = pc;
  inGroup.target = content;
  if (!o.filters().empty()) {
    paintFiltered(o, m, alpha, inGroup);
  } else {
    paintContent(o, m, alpha, o.numChildren() > 0 && o.alpha() < 1, inGroup, rec);
  }
  Matrix parentToStage = mask->parent() ? mask->parent()->stageMatrix() : Matrix{};
  PaintCtx maskCtx{coverage, pc.toTarget * tracker_.deviceMatrix() * parentToStage, 1.0, false, pc.toTarget,
                   pc.width, pc.height};
  paintNode(*mask, maskCtx, true);
  eqw_draw_canvas(content, coverage, 0, 0, 1, 1);
  eqw_save(pc.target);
  if (rec) clipTo(pc.target, rec->subtree);
  eqw_draw_canvas(pc.target, content, 0, 0, 1, 0);
  eqw_restore(pc.target);
  groupDepth_ -= 2;
}

void CanvasRenderer::paintContent(const DisplayObject& o, const Matrix& m, double alpha, bool grouped,
                                  const PaintCtx& pc, const SceneTracker::Record* rec) {
  PaintCtx child = pc;
  child.m = m;
  child.alpha = grouped ? 1.0 : alpha;
  if (grouped) child.target = groupCanvas(groupDepth_++, pc.width, pc.height);
  if (hasOwnArt(o)) paintLeaf(o, m, child.alpha, child, rec);
  for (size_t i = 0; i < o.numChildren(); ++i) paintNode(*o.childAt(i), child);
  if (grouped) {
    eqw_save(pc.target);
    if (rec) clipTo(pc.target, rec->subtree);
    eqw_draw_canvas(pc.target, child.target, 0, 0, alpha, 0);
    eqw_restore(pc.target);
    --groupDepth_;
  }
}

void CanvasRenderer::drawArt(int canvas, const DisplayObject& o) {
  if (o.kind() == ObjectKind::Graphic) {
    const auto& g = static_cast<const Graphic&>(o);
    if (const ShapeArt* s = g.shape()) drawShapeArt(canvas, *s);
    if (const SvgArt* s = g.svg()) {
      if (!s->bounds.empty && s->bounds.w > 0 && s->bounds.h > 0)
        eqw_draw_svg(canvas, svgPieces().handleFor(*s), s->bounds.w, s->bounds.h);
    }
  } else if (o.kind() == ObjectKind::Text) {
    const auto& t = static_cast<const TextField&>(o);
    if (t.text().empty()) return;
    const TextStyle& s = t.style();
    int align = s.align == TextAlign::Center ? 1 : s.align == TextAlign::Right ? 2 : 0;
    eqw_draw_text(canvas, t.text().c_str(), s.font.c_str(), s.size, s.bold, s.italic, s.color.r, s.color.g, s.color.b,
                  s.color.a, align, s.wrap, s.lineSpacing, t.boxWidth(), t.boxHeight());
  }
}

void CanvasRenderer::paintLeaf(const DisplayObject& o, const Matrix& m, double alpha, const PaintCtx& pc,
                               const SceneTracker::Record* rec) {
  if (!drawable(m)) return;
  const Rect own = o.contentBounds();
  if (rec && rec->cached) {
    if (!tracker_.damage().intersects(rec->unit)) return;
    CachedPlacement p = cachedPlacement(m, own);
    RasterKey key;
    if (o.kind() == ObjectKind::Graphic) {
      const auto& g = static_cast<const Graphic&>(o);
      key.art = g.shape() ? static_cast<const void*>(g.shape()) : static_cast<const void*>(g.svg());
    } else {
      key.textSig = ownArtSignature(o);
    }
    key.linear = LinearKey::of(m);
    auto found = rasters_.find(key);
    int raster;
    if (found != rasters_.end()) {
      ++stats_.cacheHits;
      found->second.lastUsed = frameNo_;
      raster = found->second.canvas;
    } else {
      ++stats_.cacheMisses;
      int w = static_cast<int>(p.surface.w), h = static_cast<int>(p.surface.h);
      raster = eqw_canvas_new(w, h);
      setMatrix(raster, p.rasterMatrix(m));
      drawArt(raster, o);
      std::shared_ptr<const void> pin = o.kind() == ObjectKind::Graphic ? pinOf(static_cast<const Graphic&>(o)) : nullptr;
      size_t bytes = static_cast<size_t>(w) * h * 4;
      rasters_[key] = Raster{raster, bytes, frameNo_, std::move(pin)};
      rasterBytes_ += bytes;
    }
    ++stats_.piecesDrawn;
    eqw_draw_canvas(pc.target, raster, p.originX + p.surface.x, p.originY + p.surface.y, alpha, 0);
    return;
  }
  Rect bounds = rec ? rec->unit : livePlacement(m, own);
  if (rec && !tracker_.damage().intersects(bounds)) return;
  ++stats_.piecesDrawn;
  ++stats_.liveDraws;
  eqw_save(pc.target);
  clipTo(pc.target, bounds);  // damage tracking relies on nothing landing outside the bounds
  setMatrix(pc.target, m);
  eqw_set_alpha(pc.target, alpha);
  drawArt(pc.target, o);
  eqw_restore(pc.target);
}

int CanvasRenderer::renderContent(const DisplayObject& o, const CachedPlacement& p, const Matrix& m,
                                  const PaintCtx& pc) {
  int w = static_cast<int>(p.surface.w), h = static_cast<int>(p.surface.h);
  int canvas = eqw_canvas_new(w, h);
  Matrix shift{1, 0, 0, 1, -(p.originX + p.surface.x), -(p.originY + p.surface.y)};
  PaintCtx sub{canvas, Matrix{}, 1.0, false, shift * pc.toTarget, w, h};
  // Groups inside are sized to this canvas; the depth goes on from the caller's.
  paintContent(o, p.rasterMatrix(m), 1.0, false, sub, nullptr);
  return canvas;
}

void CanvasRenderer::paintFiltered(const DisplayObject& o, const Matrix& m, double alpha, const PaintCtx& pc) {
  if (!drawable(m)) return;
  const double sx = std::hypot(m.a, m.b), sy = std::hypot(m.c, m.d);
  FilterReach reach = filterReach(o.filters(), sx, sy);
  CachedPlacement p = cachedPlacement(m, o.localBounds(), 1 + reach.x, 1 + reach.y);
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
    if (e.pixels.empty() || e.contentSig != sig || !(e.linear == lk)) {
      e.release();
      int content = renderContent(o, p, m, pc);
      e.pixels = readCanvasPixels(content, w, h);
      eqw_canvas_free(content);
      e.contentSig = sig;
      e.linear = lk;
      e.w = w, e.h = h;
      ++stats_.cacheMisses;
    }
    if (!e.result || e.filters != o.filters()) {
      if (e.result) eqw_canvas_free(e.result);
      e.result = filtered(e.pixels);
      e.filters = o.filters();
    } else {
      ++stats_.cacheHits;
    }
    result = e.result;
  } else {
    int content = renderContent(o, p, m, pc);
    std::vector<uint32_t> px = readCanvasPixels(content, w, h);
    eqw_canvas_free(content);
    result = filtered(std::move(px));
    owned = true;
  }
  ++stats_.piecesDrawn;
  eqw_draw_canvas(pc.target, result, p.originX + p.surface.x, p.originY + p.surface.y, alpha, 0);
  if (owned) eqw_canvas_free(result);
}

Status CanvasRenderer::writePng(const std::string& path) const {
  if (!lastStage_) return Error{path, "nothing rendered yet"};
  eqw_keep_png(frame_, path.c_str());
  return okStatus();
}

Status CanvasRenderer::renderToPng(const Stage& stage, int width, int height, const std::string& path) {
  if (width <= 0 || height <= 0) return Error{path, "screenshot size must be positive"};
  CanvasRenderer shot(eqw_canvas_new(width, height));
  shot.ownsFrame_ = true;
  shot.setBackground(background_);
  shot.setOutputSize(width, height);
  shot.render(stage);
  return shot.writePng(path);
}

}  // namespace eq
