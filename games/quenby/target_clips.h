#pragma once
// Quenby's drop targets, started by the drop rules (saving/content.h) and restored from
// the store whenever their view shows: `TwoStageTarget`, `SharedItemTarget`,
// `SingleTarget`, `CountTarget`, `SetTarget` and `EndTarget` (the last one ends the game).
#include "games/quenby/quenby_clip.h"

namespace eq::quenby {

// Every target keeps its row of the clip table.
class TargetClip : public QuenbyClip {
 public:
  using QuenbyClip::QuenbyClip;

 protected:
  const TargetRow* row_ = nullptr;
};

class TwoStageTarget final : public TargetClip {
 public:
  using TargetClip::TargetClip;

 protected:
  void arrived(int frame) override;
};

class SharedItemTarget final : public TargetClip {
 public:
  using TargetClip::TargetClip;

 protected:
  void arrived(int frame) override;
};

class SingleTarget final : public TargetClip {
 public:
  using TargetClip::TargetClip;

 protected:
  void arrived(int frame) override;
};

class CountTarget final : public TargetClip {
 public:
  using TargetClip::TargetClip;

 protected:
  void arrived(int frame) override;
};

class SetTarget final : public TargetClip {
 public:
  using TargetClip::TargetClip;

 protected:
  void arrived(int frame) override;
};

class EndTarget final : public TargetClip {
 public:
  using TargetClip::TargetClip;

 protected:
  void arrived(int frame) override;
};

}  // namespace eq::quenby
