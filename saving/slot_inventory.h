#pragma once
// The saving game's inventory: 49 slots `i1`..`i49` (class containermc) in
// `mcContent.mcContainer`, seven in view, kept packed from slot 1 and written through to
// the save record. Covers the pick-up flight and landing, stacking, packing, scrolling,
// tooltips and dragging with the drop rules. Part of the game clip: GameMc owns one.
//
// A pick-up chooses its slot when it is tapped and holds it until it lands, so two
// flights never share a slot and no item is taken without one. With every slot taken
// the pick-up is refused and stays in its scene.
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "platform/base/tracked.h"
#include "platform/display/clip.h"
#include "platform/tween/tween_engine.h"
#include "saving/save_record.h"

namespace eq::saving {

class GameMc;
class ContainerMc;

// Right, left, home: a short sideways shake that always ends where it began, for a refused
// drop or a refused press. Its tweens go to `tweens`, so their owner can cancel them.
void shakeSideways(DisplayObject& target, double homeX, double dx, double stepMs, std::vector<TweenHandle>& tweens);
struct DropRule;

class SlotInventory final : public Tracked {
 public:
  static constexpr double kSlotPitch = 83;
  static constexpr int kSlotsInView = 7;
  static constexpr double kScrollStep = 10;
  static constexpr double kFlightMs = 500;
  static constexpr double kPopMs = 200;

  explicit SlotInventory(GameMc& game);

  // --- set-up ---------------------------------------------------------------------
  void gameFrame();      // the "game" frame: fields, scroll buttons, stackable table
  void hideinventary();  // the slots from the record; slot and stage handlers
  // Game over: every flight, pop and scroll stopped; slot and stage handlers off.
  void removeAll();

  // --- pick-up ----------------------------------------------------------------------
  // Starts the flight of item N; false (nothing changed) when no slot can take it.
  bool clickFunction(int n, const std::string& flagName, bool stackable, const std::string& sizeName);
  int checkEmpyplace(int n, bool stackable) const;
  void visiblefalse(int n);
  void visibletrue(int n);
  void rearrange();
  void restore();
  int numofvisibleobjfun();
  void callinventory(double offset);
  void hitinventoryupdatefun();

  // --- scrolling, tooltips, drag ----------------------------------------------------------
  // A held scroll button moves the strip 10 a frame; let go, it goes on at that pace to
  // the next whole slot that way, at least one slot on from where the press began, so a
  // quick tap moves one slot and no item is left across two.
  void mcLeftRightDownfun(Event& e);
  void mcLeftRightUpfun();
  void myUpdateFunction();
  bool settling() const { return settleDir_ != 0; }
  // The mouse wheel over the strip: a slot a notch, between slot 1 and the last taken slot.
  void wheelFun(Event& e);
  void mouseOver(Event& e);
  void mouseOut(Event& e);
  void downFun(Event& e);
  void upFun(Event& e);
  void upFun1();
  void recallfun();
  void removeinobj_fun();

  // --- lookups --------------------------------------------------------------------------
  ContainerMc* slot(int index) const;  // 1..49; null when the movie lacks it
  ContainerMc* slotNamed(const std::string& name) const;
  DisplayObject* container() const;    // mcContent.mcContainer
  bool placed(int index) const { return index >= 1 && index <= kSlotCount && placed_[static_cast<size_t>(index)]; }
  // The first placed slot holding item N, 0 when none.
  int slotOfItem(int n) const;
  int flightsInAir() const { return static_cast<int>(flights_.size()); }

  // --- fields ---------------------------------------------------------------------------
  int inventaryitemcount = kSlotCount;
  int numofobjcount = 0;
  double tempinvheight = 0;
  bool mcUpLeftvar = false, mcDownRightvar = false;
  bool clicked = false;
  WeakRef<ContainerMc> globalMc, dragMc;
  WeakRef<Clip> globalMc2;
  std::vector<WeakRef<DisplayObject>> removearr;
  int placenum = 0;
  std::vector<std::pair<int, double>> reposarr;  // (item, stack size); [0] a placeholder
  std::vector<std::string> strInventoryObject;

 private:
  struct Flight {
    int slot = 0;
    int item = 0;
    WeakRef<Clip> copy;
    std::string flagName, sizeName;
    bool stackable = false;
    TweenHandle tween;
  };

  void cmplttweenend(Flight* flight);
  void OncompleteFunction(int p, Flight flight);
  void OncompleteFunction1();
  Flight* flightOf(const Clip* copy);
  bool reserved(int index) const;
  Point stripOrigin() const;  // where slot offsets start, in the game clip's space
  std::unique_ptr<Clip> makeCopy(int frame, Point stagePoint);
  bool resolveDrop(int item, int slotNumber, Clip* copy);
  void applyRule(const DropRule& rule, int item, Clip& target);
  void refused(ContainerMc& slot);
  void bindStage(bool on);
  double scrollLimit();  // the offset that shows the last taken slot at the right end
  double slotStop(double slots);  // the offset that shows that many slots scrolled away
  void settleStep(DisplayObject& box);
  void stopSettling();

  GameMc& game_;
  std::array<bool, kSlotCount + 2> placed_{};  // [0] and [50] never placed
  std::vector<Flight> flights_;
  std::vector<TweenHandle> pops_;
  TweenHandle scroll_;
  double pressFrom_ = 0;  // the strip's offset when a scroll button was pressed
  int settleDir_ = 0;     // -1 toward later slots, +1 toward earlier, 0 at rest
  double settleTo_ = 0;
};

}  // namespace eq::saving
