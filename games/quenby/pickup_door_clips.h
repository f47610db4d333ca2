#pragma once
// Quenby's pick-ups and doors: `ItemPickup` (item N from its instance name "itemN"),
// `DoorClip` (a door or lid opened by one tap) and `SwitchDoorClip` (a switch tapped
// first, then the door behind it).
#include "games/quenby/quenby_clip.h"

namespace eq::quenby {

class ItemPickup final : public QuenbyClip {
 public:
  using QuenbyClip::QuenbyClip;

 protected:
  void arrived(int frame) override;
};

class DoorClip final : public QuenbyClip {
 public:
  using QuenbyClip::QuenbyClip;

 protected:
  void arrived(int frame) override;

 private:
  const DoorRow* row_ = nullptr;
};

class SwitchDoorClip final : public QuenbyClip {
 public:
  using QuenbyClip::QuenbyClip;
  void switchClick();  // the first tap, on `m1`

 protected:
  void arrived(int frame) override;

 private:
  const SwitchDoorRow* row_ = nullptr;
};

}  // namespace eq::quenby
