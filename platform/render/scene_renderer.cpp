/*
 * Decides whether a frame needs drawing and walks the display tree to paint the damaged part.
 * render() lets the tracker compare the stage with its records, then paintNode() and
 * paintContent() call each other down the tree, passing matrix, alpha and target in a PaintCtx.
 * The backend's virtual methods do the drawing, and its layers and clips are opened and closed in
 * strict nesting. The tracker must be updated before painting, because the walk culls by its
 * records and damage.
 */
#include "platform/render/scene_renderer.h"

#include <algorithm>
#include <cmath>

#include "platform/display/leaves.h"
#include "platform/display/stage.h"

namespace eq {

size_t rasterBudgetFor(int width, int height) {
  // Starting from 4.0 keeps the product out of int range limits. 1920 x 1080 gives 33,177,600
  // bytes, while 800 x 600 gives 7,680,000 and is raised to the minimum.
  const double screen = 4.0 * std::max(1, width) * std::max(1, height);
  return std::max(kMinRasterBudget, static_cast<size_t>(kRasterBudgetScreens * screen));
}

std::optional<Rect> rectMaskArea(const DisplayObject& mask, const Matrix& parentToTarget) {
  if (mask.kind() != ObjectKind::Graphic || mask.numChildren() > 0 || mask.alpha() < 1) return std::nullopt;
  const ShapeArt* art = static_cast<const Graphic&>(mask).shape();
  if (!art || art->items.size() != 1) return std::nullopt;
  const ShapePrimitive& item = art->items.front();
  const Paint& paint = item.paint;
  if (item.kind != ShapePrimitive::Kind::Rect || !paint.fill || paint.fill->a < 1 || paint.gradient) return std::nullopt;
  if (paint.stroke && paint.strokeWidth > 0) return std::nullopt;
  const Matrix m = parentToTarget * mask.localMatrix();
  // Requiring b and c to be zero rules out quarter turns as well, though their result would still
  // be upright; those masks take the layer path. Mirroring passes.
  if (!saneMatrix(m) || m.b != 0 || m.c != 0 || m.a == 0 || m.d == 0) return std::nullopt;
  return m.apply(item.box);
}

const void* leafArtOf(const DisplayObject& leaf) {
  if (leaf.kind() != ObjectKind::Graphic) return nullptr;
  const auto& g = static_cast<const Graphic&>(leaf);
  return g.shape() ? static_cast<const void*>(g.shape()) : static_cast<const void*>(g.svg());
}

void SceneRenderer::setBackground(Color color) {
  if (color == background_) return;
  background_ = color;
  needFull_ = true;
}

void SceneRenderer::outputSizeChanged(int width, int height) {
  width_ = width, height_ = height;
  // The records hold bounds in pixels of the old size, so none can be compared with the new frame.
  tracker_.clear();
  needFull_ = true;
}

bool SceneRenderer::render(const Stage& stage) {
  if (width_ == 0) {
    setOutputSize(static_cast<int>(std::lround(stage.stageWidth())), static_cast<int>(std::lround(stage.stageHeight())));
  }
  const bool full = needFull_ || &stage != lastStage_;
  if (!full && stage.revision() == lastRevision_) {
    lastDamage_ = Rect{};
    lastDamageRects_.clear();
    // Only the per-frame counters are zeroed; cacheBytes and cacheBudget keep their last values.
    stats_.piecesDrawn = stats_.cacheHits = stats_.cacheMisses = stats_.liveDraws = stats_.damageRects = 0;
    stats_.prepared = 0;
    stillFrame();
    return false;
  }
  ++frameNo_;
  tracker_.update(stage, width_, height_, full);
  lastStage_ = &stage;
  lastRevision_ = stage.revision();
  // Cleared before the hooks below, so a repaintAll() made from one of them still counts for the
  // next render.
  needFull_ = false;
  trackerUpdated();

  stats_ = RenderStats{};
  const DamageRegion& damage = tracker_.damage();
  lastDamage_ = damage.bounds();
  lastDamageRects_ = damage.rects();
  stats_.damageRects = static_cast<int>(damage.rects().size());
  if (damage.empty()) {
    stillFrame();
    return false;
  }
  if (!readyToPaint()) {
    // The tracker has already stored the new state, so without this the next update would find
    // nothing changed and the area would stay stale.
    needFull_ = true;  // what the tracker saw was not drawn
    lastDamage_ = Rect{};
    lastDamageRects_.clear();
    return false;
  }
  const Surface frame = beginFrame(damage);
  paintNode(stage, PaintCtx{frame, tracker_.deviceMatrix(), 1.0, true, Matrix{}, width_, height_});
  endFrame();
  framePainted();
  return true;
}

void SceneRenderer::paintNode(const DisplayObject& o, const PaintCtx& pc, bool maskRoot) {
  // A mask is in the tracker's mask set and would be turned away here, hence the exception when it
  // is painted as coverage.
  if (!maskRoot && !drawsAt(o, tracker_.masks())) return;
  const SceneTracker::Record* rec = nullptr;
  if (pc.main) {
    rec = tracker_.record(&o);
    if (!rec || !tracker_.damage().intersects(rec->subtree)) return;
  }
  const Matrix m = pc.m * o.localMatrix();
  const double alpha = pc.alpha * o.alpha();
  // A childless object needs no layer, as its alpha can go straight to its one piece of art.
  const bool layered = o.numChildren() > 0 && o.alpha() < 1;
  const DisplayObject* mask = maskRoot ? nullptr : o.mask();
  if (!mask) {
    if (!o.filters().empty()) {
      paintFiltered(o, m, alpha, pc);
    } else {
      paintContent(o, m, alpha, layered, pc, rec);
    }
    return;
  }
  const Rect* within = rec ? &rec->subtree : nullptr;
  // The mask is placed by its own parent's position on the stage, not by the object it masks, so
  // it may live in another branch.
  const Matrix maskParentToTarget =
      pc.toTarget * tracker_.deviceMatrix() * (mask->parent() ? mask->parent()->stageMatrix() : Matrix{});
  if (std::optional<Rect> area = rectMaskArea(*mask, maskParentToTarget)) {
    pushClip(pc, *area, within);
    if (!o.filters().empty()) {
      paintFiltered(o, m, alpha, pc);
    } else {
      paintContent(o, m, alpha, layered, pc, rec);
    }
    popClip(pc);
    return;
  }
  // The content in a layer, kept only where the mask draws, then put on the target.
  PaintCtx inLayer = pc;
  inLayer.target = openLayer(pc);
  if (!o.filters().empty()) {
    paintFiltered(o, m, alpha, inLayer);
  } else {
    paintContent(o, m, alpha, layered, inLayer, rec);
  }
  // main is false because masks have no tracker records, and culling by record would drop them.
  PaintCtx coverage{openLayer(pc), maskParentToTarget, 1.0, false, pc.toTarget, pc.width, pc.height};
  paintNode(*mask, coverage, true);
  closeMaskedLayer(pc, inLayer.target, coverage.target, within);
}

void SceneRenderer::paintContent(const DisplayObject& o, const Matrix& m, double alpha, bool layered,
                                 const PaintCtx& pc, const SceneTracker::Record* rec) {
  PaintCtx child = pc;
  child.m = m;
  // In a layer the children paint at full strength and alpha is applied once on closing. Two
  // overlapping opaque children at 0.5 each would otherwise cover 0.75 where they meet.
  child.alpha = layered ? 1.0 : alpha;
  if (layered) child.target = openLayer(pc);
  if ((o.kind() == ObjectKind::Graphic || o.kind() == ObjectKind::Text) && !o.contentBounds().empty) {
    paintLeaf(o, m, child.alpha, child, rec);
  }
  for (size_t i = 0; i < o.numChildren(); ++i) paintNode(*o.childAt(i), child);
  if (layered) closeLayer(pc, child.target, alpha, rec ? &rec->subtree : nullptr);
}

}  // namespace eq
