#pragma once
// The game menu `gameMc`. Frame 1: the opening screen with `nextbtn`. Frame 2 ("start"):
// the menu with the game buttons `b1`..`b4`. Frames 3..12 ("s1".."s10"): hosting of
// slot 1..10, with the holder `m1`, the home button `home` and the card `comingSoon`
// shown behind the holder while it has no game in it.
//
// The ten slots are one table (menu_slots.h): handler, operation and field names are
// looked up there, and every handler dispatches by slot number.
#include <array>
#include <memory>
#include <string_view>

#include "launcher/menu_slots.h"
#include "platform/base/tracked.h"
#include "platform/display/clip.h"
#include "platform/movie/loader.h"

namespace eq::launcher {

class GameMenuMc final : public Clip {
 public:
  explicit GameMenuMc(const ClipInit& init);

  // A click on `nextbtn`: unbinds itself, and 10 ms later shows the menu.
  void nextbtnfn(Event& event);
  // The click handler of a slot (`Firstload`..`Tenload`): runs its load operation.
  void clickLoad(int slot);
  // The load operation of a slot (`loader1`..`loader10`): a new loader loads the slot's
  // movie, then the menu moves to the slot's hosting frame.
  void load(int slot);
  // The home operation of a slot (`homefun1`..`homefun10`): unloads the game, clears the
  // field and shows the menu.
  void home(int slot);
  // Runs a handler or operation by its name ("Secondload", "loader2", "homefun2").
  // False for a name no slot has.
  bool call(std::string_view operation);

  // The loader a slot's field holds (by slot 1..10, or by field name such as
  // "my2ndLoader"); null when the field is empty.
  Loader* loaderField(int slot) const;
  Loader* loaderField(std::string_view fieldName) const;
  // The slot whose hosting frame shows (0 on the opening screen and the menu).
  int hostedSlot() const;
  // Goes home from the hosted game, if one is hosted (the app calls this before quitting).
  void unloadHosted();

 private:
  // A field holds a loader owned here (made on the menu frame or by a load) until the
  // hosting frame moves it into the holder; then the holder owns it and the field watches it.
  struct Field {
    std::unique_ptr<Loader> owned;
    WeakRef<Loader> placed;
  };
  void enterOpening();
  void enterMenu();
  void enterHosting(int slot);
  void updateCard(int slot);
  void dropPlaced(Field& field);
  bool validSlot(int slot, const char* what) const;

  std::array<Field, kSlotCount> fields_;
};

}  // namespace eq::launcher
