#pragma once
// A short note at the top of the stage that goes by itself: how the platform tells the
// player that something asked for did not happen (a link no browser could open). It lets
// every tap through to what lies under it.
#include <string>

#include "platform/base/tracked.h"
#include "platform/display/stage.h"
#include "platform/time/clock.h"
#include "platform/time/timer_queue.h"

namespace eq {

class StageNote final : public Tracked {
 public:
  static constexpr double kShownMs = 4000;
  static constexpr double kWidth = 400, kHeight = 30;
  // The note's instance name on the stage, for scripts and tests.
  static constexpr const char* kName = "stageNote";

  StageNote(Stage& stage, Clock& clock, TimerQueue& timers) : stage_(stage), clock_(clock), timers_(timers) {}
  StageNote(const StageNote&) = delete;
  StageNote& operator=(const StageNote&) = delete;

  // Shows `text` on top of the stage for kShownMs; a second note replaces the first.
  void show(const std::string& text);
  DisplayObject* shown() const { return note_.get(); }

 private:
  void hide();

  Stage& stage_;
  Clock& clock_;
  TimerQueue& timers_;
  WeakRef<DisplayObject> note_;
  TimerHandle hideTimer_;
};

}  // namespace eq
