#pragma once
// `LookSpot`: a thing in a room that has nothing to give or open. A tap on it shows its
// child `line` (a short look, hidden in the art) for a moment, so that a tap on a toy the
// room draws is never met by nothing. It holds no state and changes no flag.
#include "platform/display/clip.h"
#include "platform/time/timer_queue.h"

namespace eq::pimbly {

class LookSpot final : public Clip {
 public:
  explicit LookSpot(const ClipInit& init);
  static constexpr double kShowMs = 2200;  // long enough to read a line of a dozen words

 private:
  void onPress(Event& e);
  void showLine(bool on);
  TimerHandle hide_;
};

}  // namespace eq::pimbly
