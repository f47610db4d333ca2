/*
 * Builds the note as a small display tree, hands it to the stage and keeps only a weak reference.
 * Showing a note first hides the old one and cancels its timer, which could otherwise remove the
 * new note early.
 */
#include "platform/runtime/stage_note.h"

#include <algorithm>

#include "platform/display/leaves.h"

namespace eq {

namespace {
// At the top: the buttons that lead to notes (more games) sit low on their screens.
constexpr double kMarginAbove = 8;
constexpr double kTextSize = 14;
}  // namespace

void StageNote::show(const std::string& text) {
  hide();
  auto note = std::make_unique<DisplayObject>();
  note->setName(kName);
  note->setTypeName("StageNote");
  note->setHitTestable(false);
  // A stage 800 wide gives the full 400; one 300 wide gives 284, leaving 8 on each side.
  const double w = std::min(kWidth, stage_.stageWidth() - 16);
  note->addChild(makeBox(w, kHeight, kHeight / 2, Color::rgb(0x14161c, 0.82), Color::rgb(0xffffff, 0.25), 1));
  auto line = makeLabel(text, w - 24, kHeight - 12, kTextSize, Color::rgb(0xf2f2f2), false);
  line->setPosition(12, (kHeight - kTextSize) / 2 - 2);
  note->addChild(std::move(line));
  note->setPosition((stage_.stageWidth() - w) / 2, kMarginAbove);
  note_ = WeakRef<DisplayObject>(stage_.addChild(std::move(note)));
  hideTimer_ = timers_.once(clock_.now(), kShownMs, [this] { hide(); }, 0, this);
}

void StageNote::hide() {
  hideTimer_.cancel();
  DisplayObject* note = note_.get();
  if (!note) return;
  note_ = {};
  discard(stage_.removeChild(note), &stage_);
}

}  // namespace eq
