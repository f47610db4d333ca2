#pragma once
// The root of the display tree and the pointer dispatcher.
//
// Hit testing: the target is the innermost visible container under the pointer whose
// input is on and whose ancestors let input into their subtrees. An object with a mask
// is hit only inside the mask's bounds; masks themselves are never hit. Leaves (art) are
// never targets: they make their container the target. A closed subtree (input lock)
// passes the hit to the nearest open ancestor. Events then bubble from the target
// through its ancestors to the stage.
#include <memory>
#include <vector>

#include "platform/display/clip.h"
#include "platform/display/display_object.h"

namespace eq {

enum class ScaleMode { ExactFit, ShowAll, NoScale };

class Stage final : public DisplayObject {
 public:
  Stage(double width, double height, double frameRate);
  ~Stage() override;
  ObjectKind kind() const override { return ObjectKind::Stage; }
  std::string className() const override { return "Stage"; }

  double stageWidth() const { return width_; }
  double stageHeight() const { return height_; }
  double frameRate() const { return frameRate_; }
  void setDesignSize(double w, double h, double frameRate);
  ScaleMode scaleMode() const { return scaleMode_; }
  void setScaleMode(ScaleMode m) { scaleMode_ = m; }

  // --- pointer input (stage coordinates) ------------------------------------
  void pointerMove(Point p);
  void pointerDown(Point p);
  void pointerUp(Point p);
  void pointerLeave();
  // The wheel turned `notches` (fractions for smooth wheels) with the pointer at `p`:
  // delivered to the target under the pointer and bubbled, like a press.
  void pointerWheel(Point p, double notches);
  // Re-evaluates roll-over state after the tree changed under a still pointer.
  void refreshHover();
  DisplayObject* hitTest(Point p);
  bool pointerInside() const { return pointerInside_; }
  Point pointer() const { return pointer_; }
  bool wantsHandCursor() const { return wantsHand_; }

  // --- dragging ---------------------------------------------------------------
  // The object follows the pointer; with lockOrigin its origin sits on the pointer,
  // otherwise it keeps its offset from the pointer.
  void startDrag(DisplayObject* object, bool lockOrigin = false);
  void stopDrag();
  DisplayObject* dragged() const { return dragged_.get(); }

  // --- frame phases -------------------------------------------------------------
  uint64_t frameNumber() const { return frameNumber_; }
  void beginFrame() { ++frameNumber_; }
  void dispatchEnterFrame();
  void advanceTimelines();  // playing clips step one frame; clips made this frame wait
  void dispatchActivation(bool active);
  // Frees objects discarded during the frame.
  void disposeParked();
  void parkForDisposal(std::unique_ptr<DisplayObject> object);
  // Whether another frame is wanted: a clip plays, a drag is on, or an object is
  // bound to the per-frame event.
  bool hasPlayingClips() const;

  // Runs e through target's ancestors to the stage, setting currentTarget.
  void dispatchBubbling(Event e, DisplayObject* target);

 private:
  void updateHover(DisplayObject* target);
  void followDrag();

  double width_, height_, frameRate_;
  ScaleMode scaleMode_ = ScaleMode::NoScale;
  uint64_t frameNumber_ = 0;
  std::vector<std::unique_ptr<DisplayObject>> parked_;
  std::vector<WeakRef<DisplayObject>> hoverChain_;  // innermost first
  WeakRef<DisplayObject> pressed_;
  WeakRef<DisplayObject> dragged_;
  Point dragOffset_;
  Point pointer_;
  bool pointerInside_ = false;
  bool wantsHand_ = false;
};

}  // namespace eq
