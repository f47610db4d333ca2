#pragma once
// The frame skeleton of a renderer that redraws what changed, for any drawing backend:
//   - a frame whose stage revision and size are unchanged is skipped;
//   - the scene tracker finds the damaged area; only pieces meeting it are painted, clipped to it;
//   - a parent with alpha below 1 is painted into a layer and put down at that alpha;
//   - a mask that is one opaque axis-aligned rectangle is a clip; any other mask is a layer
//     kept only where the mask draws.
// The backend owns its surfaces (the walk knows them as handles) and paints the leaves and
// filtered objects, from caches of its own. The canvas renderer of the web backend is built
// on it; nothing here knows a drawing library.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/render/renderer.h"
#include "platform/render/scene_tracker.h"

namespace eq {

class DisplayObject;

// Where a mask that is one opaque axis-aligned rectangle (a shape of one filled rect, no
// stroke, no gradient, no children, full alpha) covers the target, given the matrix from
// the mask's parent space to the target; nothing for any other mask.
std::optional<Rect> rectMaskArea(const DisplayObject& mask, const Matrix& parentToTarget);

// What a leaf's rasters are kept by: its graphic's art (a ShapeArt or SvgArt), null for text.
const void* leafArtOf(const DisplayObject& leaf);

class SceneRenderer : public Renderer {
 public:
  void setBackground(Color color) override;
  bool render(const Stage& stage) override;
  Rect lastDamage() const override { return lastDamage_; }
  std::vector<Rect> lastDamageRects() const override { return lastDamageRects_; }
  RenderStats stats() const override { return stats_; }

 protected:
  // A surface of the backend's: the frame, a layer, an offscreen picture.
  using Surface = intptr_t;
  struct PaintCtx {
    Surface target;     // painted into
    Matrix m;           // parent space to the target
    double alpha;       // applied to pieces not inside a layer
    bool main;          // painting the frame (culled by damage, using the tracker's records)
    Matrix toTarget;    // output pixels to the target
    int width, height;  // the target's size in pixels
  };

  // --- what the backend supplies -------------------------------------------------------
  // The frame, clipped to the damage's rectangles, with the background painted there.
  virtual Surface beginFrame(const DamageRegion& damage) = 0;
  virtual void endFrame() = 0;
  // A cleared layer the size of the context's target, to paint with the same matrices.
  virtual Surface openLayer(const PaintCtx& pc) = 0;
  // Puts the layer (the last one opened) down on the target at `alpha`, within `clip` if given.
  virtual void closeLayer(const PaintCtx& pc, Surface layer, double alpha, const Rect* clip) = 0;
  // Puts `content` down on the target only where `coverage` (opened after it) draws.
  virtual void closeMaskedLayer(const PaintCtx& pc, Surface content, Surface coverage, const Rect* clip) = 0;
  // Narrows the target's clip to `area` (and `within`, if given) until popClip.
  virtual void pushClip(const PaintCtx& pc, const Rect& area, const Rect* within) = 0;
  virtual void popClip(const PaintCtx& pc) = 0;
  // A leaf's own art (a graphic or a text), painted with `m` at `alpha`; `rec` is its
  // tracker record when painting the frame.
  virtual void paintLeaf(const DisplayObject& o, const Matrix& m, double alpha, const PaintCtx& pc,
                         const SceneTracker::Record* rec) = 0;
  // An object with filters, as one unit.
  virtual void paintFiltered(const DisplayObject& o, const Matrix& m, double alpha, const PaintCtx& pc) = 0;

  // --- moments the backend may use ----------------------------------------------------
  // After the tracker's walk: objects it no longer knows are gone.
  virtual void trackerUpdated() {}
  // Whether the damaged area can be painted now; when not, nothing is drawn, the frame's
  // picture stays as it was and the next render repaints everything.
  virtual bool readyToPaint() { return true; }
  // A render that drew nothing (the stage unchanged, or no damage).
  virtual void stillFrame() {}
  // After the frame was painted.
  virtual void framePainted() {}

  // --- for the backend ----------------------------------------------------------------
  // A new output size: every record goes, the next frame is drawn whole.
  void outputSizeChanged(int width, int height);
  // The next frame is drawn whole (art the frame shows changed under it).
  void repaintAll() { needFull_ = true; }
  void paintNode(const DisplayObject& o, const PaintCtx& pc, bool maskRoot = false);
  // The object's own art and its children; `layered` paints them into a layer put down at `alpha`.
  void paintContent(const DisplayObject& o, const Matrix& m, double alpha, bool layered, const PaintCtx& pc,
                    const SceneTracker::Record* rec);

  SceneTracker tracker_;
  int width_ = 0, height_ = 0;
  Color background_ = Color::rgb(0xffffff);
  const Stage* lastStage_ = nullptr;
  uint64_t frameNo_ = 0;
  RenderStats stats_;

 private:
  bool needFull_ = true;
  uint64_t lastRevision_ = 0;
  Rect lastDamage_;
  std::vector<Rect> lastDamageRects_;
};

}  // namespace eq
