/*
 * Opens a lock once each dial stands on its target frame. The dials' current frames are the whole
 * combination and no second copy is held; the solved flag tells restore() whether to arm the dials
 * or show the opened state. Each press runs through onDialPress to checkLock, which sets that
 * flag, disarms the dials and plays the opening.
 */
#include "classic/patterns/dial_lock.h"

#include "platform/base/log.h"

namespace eq::classic::patterns {

DialLock::DialLock(const ClipInit& init, std::shared_ptr<const DialLockConfig> config)
    : PuzzleClip(init), config_(std::move(config)) {
  usePlan(config_->plan, config_->final);
  useGate(config_->clue, config_->gatedLook);
}

Clip* DialLock::dial(size_t index) { return part(config_->dialName(index)); }

Clip* DialLock::dialIfThere(size_t index) const {
  DisplayObject* o = childByName(config_->dialName(index));
  return o && o->kind() == ObjectKind::Clip ? static_cast<Clip*>(o) : nullptr;
}

std::vector<DisplayObject*> DialLock::controls() {
  std::vector<DisplayObject*> out;
  for (size_t i = 0; i < config_->targets.size(); ++i) {
    if (DisplayObject* d = childByName(config_->dialName(i))) out.push_back(d);
  }
  return out;
}

void DialLock::restore() {
  const bool solved = flag(config_->solved);
  for (size_t i = 0; i < config_->targets.size(); ++i) {
    Clip* d = dial(i);
    if (!d) continue;
    // A press stops at the dial's last frame, so a target of 5 on a dial of 4 frames can never be
    // reached. The dial is still set up, and the row is only reported.
    if (d->totalFrames() < config_->targets[i]) {
      logError("content: dial ", config_->dialName(i), " of ", describe(), " has ", d->totalFrames(),
               " positions; its target is ", config_->targets[i]);
    }
    d->gotoAndStop(1);
    if (solved) continue;  // an open lock's dials take no presses
    d->setHandCursor(config_->hand);
    d->bind(EventType::Press, this, &DialLock::onDialPress);
  }
  if (!solved) return;
  // An open lock shows its combination again (the dials are the clip's own state).
  for (size_t i = 0; i < config_->targets.size(); ++i) {
    if (Clip* d = dialIfThere(i)) d->gotoAndStop(config_->targets[i]);
  }
  gotoAndStop(lastFrame());
}

void DialLock::onDialPress(Event& e) {
  if (currentFrame() != 1) return;  // opened: the dials are only pictures now
  auto* d = dynamic_cast<Clip*>(e.currentTarget);
  if (!d) return;
  d->nextFrame();  // stays on the last position
  checkLock();
}

void DialLock::disarmDials() {
  for (size_t i = 0; i < config_->targets.size(); ++i) {
    if (Clip* d = dialIfThere(i)) {
      d->unbind(EventType::Press, this, &DialLock::onDialPress);
      d->setHandCursor(false);
    }
  }
}

void DialLock::checkLock() {
  if (currentFrame() != 1) return;
  for (size_t i = 0; i < config_->targets.size(); ++i) {
    Clip* d = dialIfThere(i);
    if (!d || d->currentFrame() != config_->targets[i]) return;
  }
  // Asked last, so a right combination with the gate shut changes nothing; the next press checks
  // again.
  if (!passesGate()) return;
  setFlag(config_->solved);
  disarmDials();
  if (!config_->document.empty()) {
    if (ClassicHost* h = host()) h->remove_inv_item(config_->document);
  }
  // playFrom is at least 2, so this leaves frame 1 and the frame tests above turn away later
  // presses and checks.
  gotoAndPlay(config_->playFrom);
}

}  // namespace eq::classic::patterns
