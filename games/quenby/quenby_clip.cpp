/*
 * Gives each frame of a clip a script that calls the subclass's arrived(), and supplies the shared
 * steps it uses there: plan switches, label jumps and the missing-row message.
 */
#include "games/quenby/quenby_clip.h"

#include "platform/base/log.h"

namespace eq::quenby {

// A null table is replaced by an empty one, so table() can be dereferenced and lookups simply find
// no row.
QuenbyClip::QuenbyClip(const ClipInit& init, std::shared_ptr<const ClipTable> table)
    : SceneClip(init), table_(table ? std::move(table) : std::make_shared<ClipTable>()) {
  for (int f = 1; f <= totalFrames(); ++f) {
    addFrameScript(f, [this, f] {
      if (f == 1) stop();
      arrived(f);
    });
  }
}

void QuenbyClip::noRow(const char* tableName) {
  if (warned_) return;
  warned_ = true;
  logError("content: clip ", describe(), " has no row in \"", tableName,
           "\" of quenby_clips.json; add one for instance '", name(), "'");
}

// The tests are independent, so one frame may both switch input on and stop the clip.
void QuenbyClip::applyPlan(const FramePlan& plan, int frame) {
  if (frame == plan.inputOff) inputOff();
  if (frame == plan.inputOn) inputOn();
  if (frame == plan.last) stop();
}

void QuenbyClip::goLabel(const std::string& label) {
  if (!hasLabel(label)) {
    logError("content: clip ", describe(), " has no frame label \"", label, "\"");
    return;
  }
  gotoAndStop(std::string_view(label));
}

}  // namespace eq::quenby
