/*
 * Counts clicks on nine buttons and opens when the counts match a fixed combination. restore puts
 * the counters back to 1 and binds the buttons; each accepted click then raises one counter and
 * runs checkLock, which sets the solved flag and plays the opening. With that flag set, a later
 * restore goes straight to the last frame.
 */
#include "games/ostrel/nine_counter_lock.h"

#include <cstdlib>

namespace eq::ostrel {

NineCounterLock::NineCounterLock(const ClipInit& init) : PuzzleClip(init) {
  classic::patterns::FramePlan plan{kInputOff, kInputOn, kLast};
  classic::patterns::FinalAction final;
  final.flag = "clueseen8";
  usePlan(plan, final);
  useGate("clueseen9", classic::patterns::GatedLook{true, "gateSign"});
}

std::vector<DisplayObject*> NineCounterLock::controls() {
  std::vector<DisplayObject*> out;
  for (int k = 1; k <= 9; ++k) {
    if (DisplayObject* b = childByName("b" + std::to_string(k))) out.push_back(b);
  }
  return out;
}

void NineCounterLock::restore() {
  nbvar_.fill(1);
  for (int k = 1; k <= 9; ++k) {
    if (Clip* b = part("b" + std::to_string(k))) {
      b->setHandCursor(true);
      b->bind(EventType::Click, this, &NineCounterLock::onButtonClick);
    }
  }
  if (flag("puzzle1Hitted")) {
    // Its document stays in the strip while the lock opens and goes on the next entry.
    if (classic::ClassicHost* h = host()) h->remove_inv_item("paper3");
    gotoAndStop(lastFrame());
  }
}

void NineCounterLock::onButtonClick(Event& e) {
  // Clicks count only on frame 1, so none is added while the lock opens.
  if (currentFrame() != 1 || !e.currentTarget) return;
  const std::string& name = e.currentTarget->name();
  // "b7" gives 7; a name with no number gives 0 and is refused below.
  int k = name.size() > 1 ? std::atoi(name.c_str() + 1) : 0;
  if (k < 1 || k > 9) return;
  if (auto* b = dynamic_cast<Clip*>(e.currentTarget)) b->gotoAndPlay(2);
  ++nbvar_[k - 1];
  checkLock();
}

void NineCounterLock::checkLock() {
  // Starting from 1, the first three buttons need 4, 3 and 5 clicks and the other six none.
  for (size_t i = 0; i < nbvar_.size(); ++i) {
    if (nbvar_[i] != kSolution[i]) return;
  }
  if (!flag("clueseen9")) return;
  setFlag("puzzle1Hitted");
  gotoAndPlay(2);
}

}  // namespace eq::ostrel
