/*
 * Connects pick-ups and doors to the game clip, which is given the child to tap and the flag or
 * item name that goes with it. Setup happens on frame 1, and a missing row, child or item is
 * logged and leaves the clip without its tap. Doors then follow their row's plan on later frames;
 * a switch door does so in two stages, with its door handed over only at label "s1".
 */
#include "games/quenby/pickup_door_clips.h"

#include "platform/base/log.h"
#include "saving/save_record.h"

namespace eq::quenby {

namespace {
// Every pick-up of Quenby is a single item; the stack-size name is carried, unused.
constexpr const char* kSizeField = "bull";
}  // namespace

void ItemPickup::arrived(int frame) {
  if (frame != 1) return;
  saving::GameMc* g = game();
  // An instance named "item7" gives 7, and "t7" as the name passed on below; 0 means that the name
  // does not fit.
  int n = saving::familyNumber(name(), "item", saving::kMaxItemNumber);
  if (!g) return;
  if (!n || !g->content().hasItem(n)) {
    logError("content: pick-up ", describe(), " is not named after an item (item1 .. item",
             g->content().highestItem(), ")");
    return;
  }
  DisplayObject* ob = childByName("ob");
  if (!ob) {
    logError("content: pick-up ", describe(), " has no child 'ob' to tap");
    return;
  }
  g->objclickFunction(*ob, n, "t" + std::to_string(n), false, kSizeField);
}

void DoorClip::arrived(int frame) {
  if (frame == 1) {
    row_ = ClipTable::find(table().doors, name());
    if (!row_) return noRow("doors");
    DisplayObject* hit = childByName("hitmc");
    saving::GameMc* g = game();
    if (!hit || !g) {
      if (!hit) logError("content: door ", describe(), " has no tap area 'hitmc'");
      return;
    }
    g->dooropenfun(*hit, *this, row_->flag, "pl");
    return;
  }
  if (row_) applyPlan(row_->plan, frame);
}

void SwitchDoorClip::arrived(int frame) {
  if (frame == 1) {
    row_ = ClipTable::find(table().switchDoors, name());
    if (!row_) return noRow("switchDoors");
    // The switch was used on an earlier visit: skip its animation and go straight to "s1", whose
    // arrival sets up the door.
    if (flag(row_->switchFlag)) {
      goLabel("s1");
      return;
    }
    if (Clip* m1 = part("m1")) {
      m1->setHandCursor(true);
      m1->bind(EventType::Click, this, &SwitchDoorClip::switchClick);
    }
    return;
  }
  if (!row_) return;
  // Frames count from 1, so the fallback 0 matches no frame when the label is missing. This branch
  // returns early, so the plan is not applied on the "s1" frame.
  if (frame == frameOr("s1", 0)) {
    stop();
    DisplayObject* hit = childByName("hitmc");
    saving::GameMc* g = game();
    if (hit && g) g->dooropenfun(*hit, *this, row_->doorFlag, "pl");
    if (!hit) logError("content: switch door ", describe(), " has no tap area 'hitmc' on \"s1\"");
    return;
  }
  applyPlan(row_->plan, frame);
}

void SwitchDoorClip::switchClick() {
  if (!row_) return;
  // Once: a second tap must not replay the switch.
  if (Clip* m1 = part("m1")) {
    m1->unbind(EventType::Click, this, &SwitchDoorClip::switchClick);
    m1->setHandCursor(false);
  }
  // Saved before the animation plays, so leaving midway still brings the clip back at "s1".
  saveFlag(row_->switchFlag);
  gotoAndPlay(2);
}

}  // namespace eq::quenby
