// What scene clips call on their first frame: register a pick-up, a door or lid, or
// check a combination lock.
#include "platform/base/log.h"
#include "platform/movie/movie_context.h"
#include "saving/game_mc.h"
#include "saving/slot_inventory.h"

namespace eq::saving {

namespace {
constexpr double kLockPlayDelayMs = 400;

template <typename Entry>
void prune(std::vector<Entry>& list, WeakRef<DisplayObject> Entry::*ref) {
  std::erase_if(list, [ref](const Entry& e) { return !(e.*ref); });
}
}  // namespace

// Runs again whenever the clip's first frame does, so entries of dead clips and any earlier entry
// of this clip go first; takenfun() then finds exactly one entry per clip. An item whose flag is
// set is hidden and gets no click handler.
void GameMc::objclickFunction(DisplayObject& clip, int n, const std::string& flagName, bool stackable,
                              const std::string& sizeName) {
  Cclickmc = WeakRef<DisplayObject>(&clip);
  prune(pickups_, &Pickup::clip);
  std::erase_if(pickups_, [&clip](const Pickup& p) { return p.clip.get() == &clip; });
  pickups_.push_back({WeakRef<DisplayObject>(&clip), n, stackable, sizeName, flagName});
  if (data().flag(flagName)) {
    clip.setVisible(false);
    return;
  }
  clip.setHandCursor(true);
  clip.bind(EventType::Click, this, &GameMc::takenfun);
}

void GameMc::takenfun(Event& e) {
  DisplayObject* clip = e.currentTarget;
  if (!clip) return;
  auto it = std::find_if(pickups_.begin(), pickups_.end(), [clip](const Pickup& p) { return p.clip.get() == clip; });
  if (it == pickups_.end()) return;
  Pickup p = *it;
  if (data().flag(p.objstr)) return;
  // Refused with every slot taken: the item stays where it lies, ready for a later tap.
  if (!inventory_->clickFunction(p.Num, p.objstr, p.repos, p.collectcountstr)) return;
  // The flight has begun, but the flag is set when the item lands in its slot. Hiding and
  // unbinding here keeps a second click from starting another flight meanwhile.
  clip->setVisible(false);
  clip->unbind(EventType::Click, this, &GameMc::takenfun);
  if (context()->hasSound("pickup")) playsound("pickup");
}

void GameMc::dooropenfun(DisplayObject& hit, Clip& door, const std::string& flagName, const std::string& playLabel) {
  Dhitmc = WeakRef<DisplayObject>(&hit);
  prune(doors_, &Door::hit);
  std::erase_if(doors_, [&hit](const Door& d) { return d.hit.get() == &hit; });
  doors_.push_back({WeakRef<DisplayObject>(&hit), flagName, WeakRef<Clip>(&door), playLabel});
  // A door opened earlier stands on its last frame at once, without the animation and without a
  // handler.
  if (data().flag(flagName)) {
    door.gotoAndStop(door.totalFrames());
    return;
  }
  hit.setHandCursor(true);
  hit.bind(EventType::Click, this, &GameMc::doorplayfun);
}

void GameMc::doorplayfun(Event& e) {
  DisplayObject* hit = e.currentTarget;
  if (!hit) return;
  auto it = std::find_if(doors_.begin(), doors_.end(), [hit](const Door& d) { return d.hit.get() == hit; });
  if (it == doors_.end()) return;
  Door d = *it;
  // Unbound before anything plays, so one door cannot be opened twice. The flag is saved before
  // the animation too: leaving during it still finds the door open.
  hit->unbind(EventType::Click, this, &GameMc::doorplayfun);
  hit->setHandCursor(false);
  saveFlag(d.doortruevar);
  if (context()->hasSound("unlock")) playsound("unlock");
  if (Clip* door = d.dclip.get()) door->gotoAndPlay(std::string_view(d.dplaylabel));
}

// Entry 0 of both lists is unused. With answers {0, 3, 1} the lock opens when b1 stands on frame 3
// and b2 on frame 1, and clues 1 and up are true as well. Any mismatch or missing button returns
// without a trace, so this may be called after each click.
void GameMc::NumclickFun(const std::vector<int>& answers, const std::vector<bool>& clues, int n, Clip& lock,
                         const std::string& flagName, const std::string& playLabel) {
  auto button = [&lock](int i) -> Clip* {
    DisplayObject* o = lock.childByName("b" + std::to_string(i));
    return o && o->kind() == ObjectKind::Clip ? static_cast<Clip*>(o) : nullptr;
  };
  for (size_t i = 1; i < answers.size(); ++i) {
    Clip* b = button(static_cast<int>(i));
    if (!b || b->currentFrame() != answers[i]) return;
  }
  for (size_t i = 1; i < clues.size(); ++i) {
    if (!clues[i]) return;
  }
  // Saved before the wait below, so a player who leaves within it still finds the lock solved.
  saveFlag(flagName);
  for (int i = 1; i <= n; ++i) {
    if (Clip* b = button(i)) {
      b->unbindKey(EventType::Click, HandlerKey::named(&lock, "clickFun7"));
      b->setHandCursor(false);
    }
  }
  if (context()->hasSound("unlock")) playsound("unlock");
  WeakRef<Clip> ref(&lock);
  std::string label = playLabel;
  // Tied to the lock: leaving its scene within the wait drops the call.
  context()->after(lock, kLockPlayDelayMs, [ref, label] {
    if (Clip* l = ref.get()) l->gotoAndPlay(std::string_view(label));
  });
}

}  // namespace eq::saving
