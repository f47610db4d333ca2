#pragma once
// The display tree. Every object is a container: it owns its children (front-most
// last), has a local transform, alpha, visibility, filters, a mask and two pointer
// switches. Leaf kinds (shapes, SVG art, text, hit areas) draw; containers and clips
// group. Changes bump revision counters so the renderer redraws only what changed.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/geometry.h"
#include "platform/display/art.h"
#include "platform/display/event.h"

namespace eq {

class Stage;
class Clip;
class MovieContext;

enum class ObjectKind { Container, Clip, Loader, Graphic, Text, HitArea, Stage };

class DisplayObject : public EventTarget {
 public:
  DisplayObject();
  ~DisplayObject() override;
  DisplayObject(const DisplayObject&) = delete;
  DisplayObject& operator=(const DisplayObject&) = delete;

  virtual ObjectKind kind() const { return ObjectKind::Container; }
  // Registered class or symbol name, for dumps and messages.
  virtual std::string className() const { return typeName_.empty() ? "Container" : typeName_; }
  void setTypeName(std::string name) { typeName_ = std::move(name); }

  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }

  // --- tree -----------------------------------------------------------------
  DisplayObject* parent() const { return parent_; }
  Stage* stage() const;  // null when not on the stage
  size_t numChildren() const { return children_.size(); }
  DisplayObject* childAt(size_t index) const;
  DisplayObject* childByName(std::string_view name) const;  // first (back-most) match
  int childIndex(const DisplayObject* child) const;         // -1 if not a child
  bool contains(const DisplayObject* other) const;          // self or descendant

  // Adds on top (or at index). Takes ownership; returns the added object.
  DisplayObject* addChild(std::unique_ptr<DisplayObject> child);
  DisplayObject* addChildAt(std::unique_ptr<DisplayObject> child, size_t index);
  template <typename T>
  T* add(std::unique_ptr<T> child) { return static_cast<T*>(addChild(std::move(child))); }
  // Detaches and returns ownership; null if not a child.
  std::unique_ptr<DisplayObject> removeChild(DisplayObject* child);
  // Detaches many children in one pass over the list; returns them in the order asked
  // (null for any that is not a child).
  std::vector<std::unique_ptr<DisplayObject>> removeChildren(const std::vector<DisplayObject*>& which);
  // A new child to go right after `anchor` (a child of this), or at the back-most place
  // when `anchor` is null.
  struct Insertion {
    DisplayObject* anchor;
    std::unique_ptr<DisplayObject> child;
  };
  // Adds them in one pass over the list: children with the same anchor in the given
  // order. One whose anchor is no longer a child goes on top.
  void insertChildren(std::vector<Insertion> insertions);
  // Moves an existing child to another stacking position.
  void setChildIndex(DisplayObject* child, size_t index);
  // Moves `child` from its parent into this object on top, keeping ownership inside the tree.
  void adopt(DisplayObject* child);
  void removeAllChildren();

  // --- transform and look ------------------------------------------------------
  double x() const { return x_; }
  double y() const { return y_; }
  double scaleX() const { return scaleX_; }
  double scaleY() const { return scaleY_; }
  double rotation() const { return rotation_; }
  double alpha() const { return alpha_; }
  bool visible() const { return visible_; }
  void setX(double v);
  void setY(double v);
  void setPosition(double x, double y);
  void setScaleX(double v);
  void setScaleY(double v);
  void setRotation(double degrees);
  void setAlpha(double v);
  void setVisible(bool v);
  // Width and height of the bounds in the parent's space; setting them rescales.
  double width() const;
  double height() const;
  void setWidth(double w);
  void setHeight(double h);

  const std::vector<Filter>& filters() const { return filters_; }
  void setFilters(std::vector<Filter> filters);
  DisplayObject* mask() const { return mask_.get(); }
  // Only the bounds of `mask` (in stage space) show of this object, and only there does
  // it take hits. The mask itself is never drawn and never hit.
  void setMask(DisplayObject* mask);
  // Whether some object uses this one as its mask.
  bool isMask() const { return maskUsers_ > 0; }

  bool handCursor() const { return handCursor_; }
  void setHandCursor(bool on) { handCursor_ = on; }
  // Pointer input for this object itself, and for everything inside it.
  bool pointerEnabled() const { return pointerEnabled_; }
  bool childrenPointerEnabled() const { return childrenPointerEnabled_; }
  void setPointerEnabled(bool on) { pointerEnabled_ = on; }
  void setChildrenPointerEnabled(bool on) { childrenPointerEnabled_ = on; }
  // False: hit tests pass through this object and everything inside it, as if it were
  // absent (art drawn over the scene, such as a touch effect, that must not catch the pointer).
  bool hitTestable() const { return hitTestable_; }
  void setHitTestable(bool on) { hitTestable_ = on; }
  // Visible here and in every ancestor, and on the stage.
  bool effectivelyVisible() const;
  // Pointer input can reach this object: enabled, and no ancestor closes its subtree.
  bool effectivelyPointerEnabled() const;

  // --- geometry -------------------------------------------------------------
  Matrix localMatrix() const;
  Matrix stageMatrix() const;  // local to stage (root) coordinates
  Point localToStage(Point p) const;
  Point stageToLocal(Point p) const;
  // Bounds of what this object draws, children included, in its own coordinates.
  Rect localBounds() const;
  // The same bounds in `space`'s coordinates (null: stage coordinates).
  Rect boundsIn(const DisplayObject* space) const;
  // Bounding boxes overlap, in stage coordinates.
  bool overlaps(const DisplayObject& other) const;
  // Whether this object's own content covers a local point (leaves override).
  virtual bool hitsContent(Point local) const { return false; }
  // Own drawn content in local coordinates, without children.
  virtual Rect contentBounds() const { return Rect{}; }

  // --- change tracking for the renderer ----------------------------------------
  uint64_t revision() const { return revision_; }  // this object or anything inside changed
  void markChanged();

  // --- context ----------------------------------------------------------------
  MovieContext* context() const { return context_; }
  void setContext(MovieContext* ctx) { context_ = ctx; }
  // Display-frame number at which the object was made (new clips do not advance that frame).
  uint64_t bornFrame() const { return bornFrame_; }
  void setBornFrame(uint64_t f) { bornFrame_ = f; }

 protected:
  // Called when this object (or an ancestor) joins the stage; the default passes it on.
  virtual void onAddedToStage();

 private:
  void attachTo(DisplayObject* parent);

  std::string name_;
  std::string typeName_;
  DisplayObject* parent_ = nullptr;
  std::vector<std::unique_ptr<DisplayObject>> children_;
  double x_ = 0, y_ = 0, scaleX_ = 1, scaleY_ = 1, rotation_ = 0, alpha_ = 1;
  bool visible_ = true;
  bool handCursor_ = false;
  bool pointerEnabled_ = true;
  bool childrenPointerEnabled_ = true;
  bool hitTestable_ = true;
  std::vector<Filter> filters_;
  WeakRef<DisplayObject> mask_;
  int maskUsers_ = 0;
  uint64_t revision_ = 1;
  MovieContext* context_ = nullptr;
  uint64_t bornFrame_ = 0;
};

// Takes a removed object out of play: every WeakRef to it or to anything inside it
// turns null at once (timers, tweens and bindings stop reaching it), and the memory is
// freed after the frame, so a handler that removed its own clip can still return.
// Without a stage the object is freed at once.
void discard(std::unique_ptr<DisplayObject> object, Stage* stage);

// Finds an object by instance name or by a dotted chain "a.b.c" that may start
// anywhere below `root`. Among several matches the front-most visible one wins. A
// segment "#N" stands for the unnamed child at index N of the object before it; a chain
// that starts with "#N" starts at `root` itself ("#0.#2": the unnamed third child of
// root's unnamed first child).
DisplayObject* findByPath(DisplayObject& root, std::string_view path);
// All objects matching the path, back to front.
std::vector<DisplayObject*> findAllByPath(DisplayObject& root, std::string_view path);
// The path findByPath(stage, ...) takes back to `object`: instance names from the first
// named object down, an unnamed object as "#" and its index in its parent. Without a
// named object on the way, the chain runs from the stage ("#0.#1").
std::string pathOf(const DisplayObject& object);

}  // namespace eq
