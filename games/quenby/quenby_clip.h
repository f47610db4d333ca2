#pragma once
// Base of Quenby's configured scene clips: every frame goes to arrived(); the clip's row
// of the clip table is found by its instance name on its first frame.
#include <memory>
#include <string>

#include "games/quenby/clip_config.h"
#include "saving/scene_clip.h"

namespace eq::quenby {

class QuenbyClip : public saving::SceneClip {
 public:
  QuenbyClip(const ClipInit& init, std::shared_ptr<const ClipTable> table);

 protected:
  // Every arrival, frame 1 included (after the clip was stopped there).
  virtual void arrived(int frame) = 0;
  const ClipTable& table() const { return *table_; }
  // Logs once that the clip has no row in its table; its frames then do nothing.
  void noRow(const char* table);
  // The input switches of a plan, for the frames they name.
  void applyPlan(const FramePlan& plan, int frame);
  // Goes to `label` and stops there; a content error when the clip has no such label.
  void goLabel(const std::string& label);

 private:
  std::shared_ptr<const ClipTable> table_;
  bool warned_ = false;
};

}  // namespace eq::quenby
