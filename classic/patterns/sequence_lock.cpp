/*
 * Moves a single press listener along a row of numbered buttons. `restore` chooses between the
 * solved picture and arming button 1, `arm` binds one button, and `onButtonPress` passes the
 * listener on until the last button starts the opening. `armed_` links these steps, and at 0 no
 * press counts.
 */
#include "classic/patterns/sequence_lock.h"

#include "platform/movie/movie_context.h"

namespace eq::classic::patterns {

SequenceLock::SequenceLock(const ClipInit& init, std::shared_ptr<const SequenceLockConfig> config)
    : PuzzleClip(init), config_(std::move(config)) {
  usePlan(config_->plan, config_->final);
  useGate(config_->clue, config_->gatedLook);
}

std::vector<DisplayObject*> SequenceLock::controls() {
  std::vector<DisplayObject*> out;
  for (int k = 1; k <= config_->buttons; ++k) {
    if (DisplayObject* b = childByName("b" + std::to_string(k))) out.push_back(b);
  }
  return out;
}

void SequenceLock::restore() {
  armed_ = 0;
  if (flag(config_->solved)) {
    gotoAndStop(lastFrame());  // its buttons stay pictures
    return;
  }
  for (int k = 1; k <= config_->buttons; ++k) part("b" + std::to_string(k));  // content errors, once a visit
  if (config_->clue.empty() || flag(config_->clue)) arm(1);
}

// `armed_` takes the number even when the button is missing; nothing is bound then, so the row
// goes no further.
void SequenceLock::arm(int button) {
  armed_ = button;
  DisplayObject* b = childByName("b" + std::to_string(button));
  if (!b) return;
  b->setHandCursor(true);
  b->bind(EventType::Press, this, &SequenceLock::onButtonPress);
}

void SequenceLock::onButtonPress(Event& e) {
  if (currentFrame() != 1 || armed_ == 0 || !e.currentTarget) return;
  if (e.currentTarget->name() != "b" + std::to_string(armed_)) return;
  DisplayObject* b = e.currentTarget;
  b->unbind(EventType::Press, this, &SequenceLock::onButtonPress);
  b->setHandCursor(false);
  if (b->kind() == ObjectKind::Clip) static_cast<Clip*>(b)->gotoAndPlay(2);
  if (armed_ < config_->buttons) {
    arm(armed_ + 1);
    return;
  }
  armed_ = 0;
  // The flag is set when the lock starts to play: a visit cut short before then finds it shut.
  auto open = [this] {
    // The delay can end after the clip has left frame 1; flag and playhead are then left alone.
    if (currentFrame() != 1) return;
    setFlag(config_->solved);
    gotoAndPlay(2);
  };
  MovieContext* ctx = context();
  // Without a delay, or without a context to time it, the lock opens within the press itself.
  if (config_->openDelayMs <= 0 || !ctx) open();
  else ctx->after(*this, config_->openDelayMs, open);
}

}  // namespace eq::classic::patterns
