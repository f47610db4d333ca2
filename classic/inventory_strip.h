#pragma once
// The inventory strip of a classic game: offering and taking items, the fly-in, the
// row of slots scrolled by held arrows (or the mouse wheel), the highlight, dragging
// strip items, drop resolution against the Drop-target table, removal and the scroll
// pull-back. The row shows whole slots only: its window (`invMc.mask`) is fitted to the
// game's slots in view, and the row comes to rest on a slot. Part of the main clip:
// ClassicGame owns one and forwards the host calls to it.
#include <string>
#include <vector>

#include "classic/content.h"
#include "platform/base/tracked.h"
#include "platform/display/art.h"
#include "platform/display/clip.h"
#include "platform/tween/tween_engine.h"

namespace eq::classic {

class ClassicGame;

// An item in the strip and its home in the row (`vy` is always 0 there).
struct StripItem {
  WeakRef<DisplayObject> clip;
  double vx = 0, vy = 0;
};

class InventoryStrip final : public Tracked {
 public:
  static constexpr double kSlotPitch = 100;
  static constexpr double kItemSize = 50;
  static constexpr double kScrollSpeed = 10;
  static constexpr double kEase = 0.2;
  static constexpr double kFlyMs = 500;
  static constexpr double kSettleMs = 501;
  // An arrow with nothing more to show its way: drawn at this part of its own alpha.
  static constexpr double kSpentArrowAlpha = 0.35;
  // The refused-drop cue: a shake in the slot, this far and this long, under a red glow.
  static constexpr double kShakePx = 7;
  static constexpr double kShakeMs = 320;

  explicit InventoryStrip(ClassicGame& game);

  // "init": glow, speed 0, no arrow held, no drag, empty invArr, invMc1 = invMc.mc.
  void reset();
  // 1 ms after "init": row at 0, arrows armed, stage release / leave / per-frame armed.
  void Main();

  void add_list_fun(DisplayObject& item);  // offers an item (hidden once taken)
  void taken_fun(Event& e);                // a press on an offered item
  void inv_fun(DisplayObject& clip);       // the fly-in
  void inv_fun1(DisplayObject& clip);      // settling, 501 ms after the fly-in began
  void over_fun(Event& e);                 // pointer onto Lbtn / Rbtn: scroll
  void out_fun(Event& e);                  // pointer off an arrow
  void eve_fun();                          // every frame: target clamp and easing
  void wheel_fun(Event& e);                // the wheel over the strip: a slot a notch
  void over_fun2(Event& e);                // pointer onto a strip item: glow
  void out_fun2(Event& e);                 // pointer off a strip item
  void add_glow_fun(DisplayObject& clip);
  void remov_glow_fun(DisplayObject& clip);
  void press_fun(Event& e);                // a press on a strip item: drag or document
  void reles_fun(Event& e);                // every stage release: drop resolution
  void refused_fun(DisplayObject& clip);   // the cue of a refused drop, besides "dropfail"
  void leave_fun();                        // pointer left the stage: drag cancelled
  void re_arrange_fun(DisplayObject& clip);  // takes an item out of the strip
  void re_arrange_fun2();                    // scroll pull-back, 501 ms later
  void remove_inv_item(const std::string& name);
  // Game over: stage handlers off, every item removed, invArr emptied.
  void removeAll();

  DisplayObject* invMc() const;
  DisplayObject* invMc1() const;  // the row
  // The items in the strip and those flying into it.
  std::vector<const DisplayObject*> heldItems() const;

  // --- fields -----------------------------------------------------------------
  std::vector<StripItem> invArr;  // oldest first
  double invMc1Vx = 0;            // the row's target x
  double speed = 0;
  bool moved = false;             // an arrow is held
  bool draged = false;
  WeakRef<DisplayObject> tempMc;  // dragged
  WeakRef<DisplayObject> curMc;   // pressed last
  WeakRef<DisplayObject> zomMc;   // the document item whose view is open
  GlowFilter glow;
  std::vector<Filter> glowArr;
  GlowFilter refusedGlow;  // red, on an item whose drop was refused

  // Lowest target x the row may take with `count` items.
  double scrollLimit(size_t count) const;
  // The row's window in the strip's space: the slots in view, whole, and half the gap
  // between slots on either side. Only its x span counts (the art keeps its height).
  Rect windowIn(const DisplayObject& row) const;

 private:
  StripItem* entryOf(const DisplayObject* clip);
  void slideHome(StripItem& item);
  void returnToRow(DisplayObject& clip, const StripItem* home);
  void shakeStep(const WeakRef<DisplayObject>& clip, size_t step);
  bool showsRefused(const DisplayObject& clip) const;
  double clampTarget(double x) const;
  void restOnSlot(double direction);
  void fitWindow(DisplayObject& mask, const DisplayObject& row);
  void showArrowLimits();
  void unbindStage();

  ClassicGame& game_;
  std::vector<StripItem> flying_;
  double wheelRest_ = 0;  // notches of a smooth wheel not yet a whole slot
  struct Arrow {
    WeakRef<DisplayObject> clip;
    double alpha = 1;  // its own, while it has somewhere to go
  };
  Arrow arrows_[2];  // Lbtn, Rbtn
};

// Tries the Drop-target rows of the current view in table order and fires the first
// that accepts `item`; false when none does.
bool resolveDrop(ClassicGame& game, DisplayObject& item);

}  // namespace eq::classic
