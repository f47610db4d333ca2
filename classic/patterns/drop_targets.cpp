/*
 * Puts a drop target back into the state its flags and counter describe. The restore() methods
 * take the same path: find the table row by instance name, hand its plan and final action to the
 * base class, then set frames or visibility from the `Hitted` flags. Without a usable row they
 * return before any of this.
 */
#include "classic/patterns/drop_targets.h"

#include "platform/base/log.h"

namespace eq::classic::patterns {

namespace {

const DropTargetConfig* rowFor(const PatternTable* table, const std::string& name, DropTargetConfig::Kind kind,
                               const std::string& who) {
  // A null table and an unknown name end the same way, with a log line and null. The pointer
  // returned leads into the table, so it holds only while the caller's shared table does.
  const DropTargetConfig* row = table ? table->dropTarget(name) : nullptr;
  if (!row) {
    logError("content: drop target ", who, " has no row for '", name, "' in the puzzle table; it stays empty");
    return nullptr;
  }
  if (row->kind != kind) {
    logError("content: drop target ", who, " is not the kind its table row for '", name, "' gives");
    return nullptr;
  }
  return row;
}

}  // namespace

CountedDropTarget::CountedDropTarget(const ClipInit& init, std::shared_ptr<const PatternTable> table)
    : PuzzleClip(init), table_(std::move(table)) {}

void CountedDropTarget::restore() {
  const DropTargetConfig* row = rowFor(table_.get(), name(), DropTargetConfig::Kind::Counted, describe());
  if (!row) return;
  usePlan(row->plan, row->final);
  // Parts are plain two-frame clips: each is sent to a frame so that none keeps playing.
  const bool done = counter(row->counter) >= row->threshold;
  if (done) {
    WeakRef<Clip> self(this);
    if (hasLabel("end")) gotoAndStop("end");
    else gotoAndStop(lastFrame());
    if (!self) return;  // an end at once left the view
  }
  bool all = true;
  for (const std::string& item : row->parts) {
    bool placed = flag(item + "Hitted");
    all = all && placed;
    // The end frame may lack the parts, so a done target looks them up without the log that part()
    // gives for a missing one.
    DisplayObject* o = done ? childByName(item) : part(item);
    if (o && o->kind() == ObjectKind::Clip) static_cast<Clip*>(o)->gotoAndStop(placed ? 2 : 1);
  }
  if (done) return;
  // Reached with the counter below the threshold: with threshold 4 and counter 3, three parts that
  // are all flagged still finish the target.
  if (all) gotoAndStop(lastFrame());
}

SingleDropTarget::SingleDropTarget(const ClipInit& init, std::shared_ptr<const PatternTable> table)
    : PuzzleClip(init), table_(std::move(table)) {}

void SingleDropTarget::restore() {
  const DropTargetConfig* row = rowFor(table_.get(), name(), DropTargetConfig::Kind::Single, describe());
  if (!row) return;
  usePlan(row->plan, row->final);
  if (flag(row->item + "Hitted")) gotoAndStop(lastFrame());
}

FlagCountDropTarget::FlagCountDropTarget(const ClipInit& init, std::shared_ptr<const PatternTable> table)
    : PuzzleClip(init), table_(std::move(table)) {}

void FlagCountDropTarget::restore() {
  const DropTargetConfig* row = rowFor(table_.get(), name(), DropTargetConfig::Kind::FlagCount, describe());
  if (!row) return;
  usePlan(row->plan, row->final);
  bool all = true;
  for (const std::string& item : row->parts) {
    bool placed = flag(item + "Hitted");
    all = all && placed;
    if (DisplayObject* p = part(item)) p->setVisible(placed);
  }
  if (all) gotoAndStop(lastFrame());
}

}  // namespace eq::classic::patterns
