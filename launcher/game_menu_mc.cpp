/*
 * Drives a menu clip from its opening frame to the menu and on to one hosting frame per slot,
 * where a loaded game runs. load() puts a new Loader in the slot's `owned` field and moves to the
 * slot's frame; enterHosting() then gives it to the holder `m1` and keeps only the weak `placed`
 * reference. home() undoes this and returns to the menu. A slot's loader is therefore in one of
 * the two fields at a time, and the order of load, then frame change, matters.
 */
#include "launcher/game_menu_mc.h"

#include <string>

#include "platform/base/log.h"
#include "platform/display/leaves.h"
#include "platform/display/stage.h"
#include "platform/movie/movie_context.h"

namespace eq::launcher {

namespace {

constexpr double kMenuDelayMs = 10;

// Slots count from 1 and the table from 0, so slot 3 is entry 2. There is no range check here:
// callers pass a slot that was already checked or came from the table.
const MenuSlot& slotRow(int slot) { return menuSlots()[static_cast<size_t>(slot - 1)]; }

}  // namespace

GameMenuMc::GameMenuMc(const ClipInit& init) : Clip(init) {
  addFrameScript(1, [this] { enterOpening(); });
  addFrameScript(kMenuFrame, [this] { enterMenu(); });
  for (const MenuSlot& s : menuSlots()) {
    int n = s.number;
    // A movie with fewer frames gets scripts only for the hosting frames it has.
    if (hostingFrame(n) <= totalFrames()) addFrameScript(hostingFrame(n), [this, n] { enterHosting(n); });
  }
}

bool GameMenuMc::validSlot(int slot, const char* what) const {
  if (slot >= 1 && slot <= kSlotCount) return true;
  logError("launcher: ", what, " for slot ", slot, ", which does not exist (1 to ", kSlotCount, ")");
  return false;
}

// --- frames -------------------------------------------------------------------------

void GameMenuMc::enterOpening() {
  stop();
  DisplayObject* next = childByName("nextbtn");
  if (!next) {
    logError("content: the game menu has no 'nextbtn' on its opening frame");
    return;
  }
  next->bind(EventType::Click, this, &GameMenuMc::nextbtnfn);
}

void GameMenuMc::nextbtnfn(Event&) {
  // Unbound at the first click, so a second one within the delay cannot start another timer.
  if (DisplayObject* next = childByName("nextbtn")) next->unbind(EventType::Click, this, &GameMenuMc::nextbtnfn);
  MovieContext* ctx = context();
  if (!ctx) return;
  ctx->after(*this, kMenuDelayMs, [this] { gotoAndStop("start"); });
}

void GameMenuMc::enterMenu() {
  stop();
  MovieContext* ctx = context();
  for (Field& f : fields_) {
    f.placed = {};
    // Each slot gets a fresh, unloaded Loader on every visit to the menu; without a context there
    // is none.
    f.owned = ctx ? std::make_unique<Loader>(ctx->services().host) : nullptr;
  }
  for (const MenuSlot& s : menuSlots()) {
    // A slot may have no button; it can still be reached by name through call().
    if (!s.button) continue;
    DisplayObject* button = childByName(s.button);
    if (!button) {
      logError("content: the game menu has no button '", s.button, "' on its menu frame");
      continue;
    }
    int n = s.number;
    button->bindKeyed(EventType::Click, HandlerKey::named(this, s.clickHandler), this,
                      [this, n](Event&) { clickLoad(n); });
  }
}

void GameMenuMc::enterHosting(int slot) {
  stop();
  const MenuSlot& s = slotRow(slot);
  if (DisplayObject* homeButton = childByName("home")) {
    homeButton->bindKeyed(EventType::Click, HandlerKey::named(this, s.homeOperation), this,
                          [this, slot](Event&) { home(slot); });
  } else {
    logError("content: the game menu has no 'home' button on frame '", s.hostingLabel, "'");
  }
  Field& f = fields_[static_cast<size_t>(slot - 1)];
  DisplayObject* holder = childByName("m1");
  if (!holder) {
    logError("content: the game menu has no holder 'm1' on frame '", s.hostingLabel, "'");
  } else if (f.owned) {
    // Ownership passes to the holder, leaving `owned` null. If this runs again with nothing new to
    // place, the loader already there stays.
    f.placed = WeakRef<Loader>(holder->add(std::move(f.owned)));
  }
  if (DisplayObject* card = childByName("comingSoon")) {
    if (auto* title = dynamic_cast<TextField*>(findByPath(*card, "cardTitle"))) title->setText(s.gameName);
    // Loads complete before the enter-frame phase, so the card shows on the frame a load fails.
    // The card stays from slot to slot: rebind, so that it follows this slot.
    card->unbindKey(EventType::EnterFrame, HandlerKey::named(this, "updateCard"));
    card->bindKeyed(EventType::EnterFrame, HandlerKey::named(this, "updateCard"), this,
                    [this, slot](Event&) { updateCard(slot); });
    // Run once at once, so the card is right before the first enter-frame event.
    updateCard(slot);
  }
}

void GameMenuMc::updateCard(int slot) {
  DisplayObject* card = childByName("comingSoon");
  if (!card) return;
  Loader* l = fields_[static_cast<size_t>(slot - 1)].placed.get();
  // The card shows when there is no loader, or when it is neither loading nor holding content, as
  // after a failed load. During a load it stays hidden.
  bool empty = !l || (!l->loading() && !l->content());
  if (card->visible() != empty) card->setVisible(empty);
}

// --- slot operations -------------------------------------------------------------------

void GameMenuMc::clickLoad(int slot) {
  if (validSlot(slot, "a click handler")) load(slot);
}

void GameMenuMc::load(int slot) {
  if (!validSlot(slot, "a load")) return;
  MovieContext* ctx = context();
  if (!ctx) return;
  const MenuSlot& s = slotRow(slot);
  Field& f = fields_[static_cast<size_t>(slot - 1)];
  // One game at a time: whatever another slot hosts is unloaded too.
  for (Field& other : fields_) dropPlaced(other);
  // The new loader must be in `owned` before the frame changes, because enterHosting() takes it
  // from there.
  f.owned = std::make_unique<Loader>(ctx->services().host);
  f.owned->load(s.movieFile);
  // Already on the slot's frame, moving there does nothing, so place the loader here.
  if (currentFrame() == hostingFrame(slot)) {
    enterHosting(slot);
  } else {
    gotoAndStop(s.hostingLabel);
  }
}

void GameMenuMc::home(int slot) {
  if (!validSlot(slot, "home")) return;
  Field& f = fields_[static_cast<size_t>(slot - 1)];
  dropPlaced(f);
  // Covers a loader that was never placed, for example because the frame had no holder.
  f.owned.reset();
  gotoAndStop(kMenuFrame);
}

void GameMenuMc::dropPlaced(Field& f) {
  Loader* l = f.placed.get();
  // Clearing the field drops only the weak reference; the raw pointer taken above is still used to
  // unload and remove the loader.
  f.placed = {};
  if (!l) return;
  // Unloaded while still on the stage, so the game's objects are freed after this
  // handler returns rather than under it.
  l->unloadAndStop();
  if (DisplayObject* holder = l->parent()) discard(holder->removeChild(l), stage());
}

// The result tells whether the name is known, not whether the operation worked: a load without a
// context still gives true.
bool GameMenuMc::call(std::string_view operation) {
  for (const MenuSlot& s : menuSlots()) {
    if (operation == s.clickHandler) {
      clickLoad(s.number);
    } else if (operation == s.loadOperation) {
      load(s.number);
    } else if (operation == s.homeOperation) {
      home(s.number);
    } else {
      continue;
    }
    return true;
  }
  return false;
}

// --- state -------------------------------------------------------------------------------

Loader* GameMenuMc::loaderField(int slot) const {
  if (slot < 1 || slot > kSlotCount) return nullptr;
  const Field& f = fields_[static_cast<size_t>(slot - 1)];
  // A loader waiting to be placed comes first; after placement `owned` is null and the placed one
  // is returned.
  return f.owned ? f.owned.get() : f.placed.get();
}

Loader* GameMenuMc::loaderField(std::string_view fieldName) const {
  for (const MenuSlot& s : menuSlots()) {
    if (fieldName == s.loaderField) return loaderField(s.number);
  }
  return nullptr;
}

int GameMenuMc::hostedSlot() const {
  // Relies on the hosting frames following the menu frame in slot order: two frames past it is
  // slot 2. The menu frame itself gives 0, and earlier frames give a negative number, which also
  // becomes 0.
  int slot = currentFrame() - kMenuFrame;
  return slot >= 1 && slot <= kSlotCount ? slot : 0;
}

void GameMenuMc::unloadHosted() {
  // On a frame that hosts nothing the slot is 0, so the clip is left where it is.
  if (int slot = hostedSlot()) home(slot);
}

}  // namespace eq::launcher
