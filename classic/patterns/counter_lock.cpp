/*
 * Counts presses per button and opens once every count equals its target, whatever the order of
 * the presses. restore sets up each visit, and onButton then drives counting, display and
 * checkLock in turn. The typed text serves the display and the refusal only; the counts decide
 * whether the lock opens. With a start of 0 and targets 2 and 1, the presses 1, 2, 1 and 1, 1, 2
 * both open it.
 */
#include "classic/patterns/counter_lock.h"

#include "platform/display/leaves.h"

namespace eq::classic::patterns {

using When = CounterLockConfig::DocumentWhen;

CounterLock::CounterLock(const ClipInit& init, std::shared_ptr<const CounterLockConfig> config)
    : PuzzleClip(init), config_(std::move(config)) {
  usePlan(config_->plan, config_->final);
  useGate(config_->clue, config_->gatedLook);
}

EventType CounterLock::buttonEvent() const {
  return config_->event == ButtonEvent::Click ? EventType::Click : EventType::Press;
}

Clip* CounterLock::buttonIfThere(size_t index) const {
  DisplayObject* o = childByName(config_->buttonName(index));
  return o && o->kind() == ObjectKind::Clip ? static_cast<Clip*>(o) : nullptr;
}

std::vector<DisplayObject*> CounterLock::controls() {
  std::vector<DisplayObject*> out;
  for (size_t i = 0; i < config_->targets.size(); ++i) {
    if (Clip* c = buttonIfThere(i)) out.push_back(c);
  }
  return out;
}

void CounterLock::showCount(size_t index) {
  if (config_->countPrefix.empty()) return;
  DisplayObject* o = childByName(config_->countName(index));
  if (o && o->kind() == ObjectKind::Text) {
    // The text shows presses and not the raw counter: with a start of 2, a counter at 5 reads 3.
    static_cast<TextField*>(o)->setText(std::to_string(counts_[index] - config_->start));
  }
}

TextField* CounterLock::display() const {
  DisplayObject* o = config_->display.empty() ? nullptr : childByName(config_->display);
  return o && o->kind() == ObjectKind::Text ? static_cast<TextField*>(o) : nullptr;
}

void CounterLock::showTyped() {
  if (TextField* t = display()) t->setText(wrong_ && !config_->wrongText.empty() ? config_->wrongText : typed_);
}

void CounterLock::restore() {
  counts_.assign(config_->targets.size(), config_->start);
  typed_.clear();
  presses_ = 0;
  wrong_ = false;
  showTyped();
  for (size_t i = 0; i < counts_.size(); ++i) showCount(i);
  // A solved lock returns before the buttons are bound, so they stay inert.
  if (flag(config_->solved)) {
    if (config_->documentWhen != When::Solve) clearDocument();
    gotoAndStop(lastFrame());
    return;
  }
  for (size_t i = 0; i < config_->targets.size(); ++i) {
    if (Clip* b = part(config_->buttonName(i))) {
      b->setHandCursor(config_->hand);
      b->bind(buttonEvent(), this, &CounterLock::onButton);
    }
  }
}

void CounterLock::onButton(Event& e) {
  // Presses count only on frame 1; checkLock leaves it when the lock opens.
  if (currentFrame() != 1 || !e.currentTarget) return;
  for (size_t i = 0; i < config_->targets.size(); ++i) {
    if (e.currentTarget->name() != config_->buttonName(i)) continue;
    if (auto* b = dynamic_cast<Clip*>(e.currentTarget)) b->gotoAndPlay(2);
    ++counts_[i];
    showCount(i);
    // The display holds one code's length; presses after a wrong code leave it be.
    const bool typing = !config_->display.empty() && !wrong_ && presses_ < config_->codeLength();
    // This is decided before the press is recorded, so the press that completes the code still
    // counts as typed and is the only one that can trigger the refusal below.
    if (typing) {
      if (presses_ > 0 && config_->targets.size() > 9) typed_ += ' ';  // 1 0 is not 10
      typed_ += std::to_string(i + 1);
      ++presses_;
      showTyped();
    }
    // Opening the lock runs code that may destroy this clip, so members are read afterwards only
    // if the weak reference still holds.
    WeakRef<Clip> self(this);
    checkLock();
    // Right counts held back by the gate alone are not refused.
    if (self && typing && currentFrame() == 1 && presses_ == config_->codeLength() && !countsRight()) {
      // The flag must be set before showTyped, which uses it to choose the wrong text.
      wrong_ = true;
      std::vector<DisplayObject*> flashed;
      if (TextField* t = display()) flashed.push_back(t);
      showRefused(flashed, nullptr);
      showTyped();
    }
    return;
  }
}

bool CounterLock::countsRight() const {
  for (size_t i = 0; i < counts_.size(); ++i) {
    if (counts_[i] != config_->targets[i]) return false;
  }
  return true;
}

void CounterLock::checkLock() {
  // The gate is asked only once the counts are right. If it refuses, nothing changes, and the next
  // press checks again with a higher count.
  if (!countsRight() || !passesGate()) return;
  setFlag(config_->solved);
  for (size_t i = 0; i < config_->targets.size(); ++i) {
    if (Clip* b = buttonIfThere(i)) {
      b->unbind(buttonEvent(), this, &CounterLock::onButton);
      b->setHandCursor(false);
    }
  }
  // With Entry the document stays in the strip for now, and restore removes it on a later visit.
  if (config_->documentWhen != When::Entry) clearDocument();
  gotoAndPlay(2);
}

void CounterLock::clearDocument() {
  if (config_->document.empty()) return;
  if (ClassicHost* h = host()) h->remove_inv_item(config_->document);
}

}  // namespace eq::classic::patterns
