/*
 * Fills the class registry with factories that build the puzzle clips from the table. Drop targets
 * have fixed class names and receive the whole table, while the other patterns get one class name
 * per row, with that row bound to its factory. Rows are read once, during the call, so the table
 * must be complete before it.
 */
#include "classic/patterns/register_patterns.h"

#include "classic/patterns/counter_lock.h"
#include "classic/patterns/dial_lock.h"
#include "classic/patterns/drop_targets.h"
#include "classic/patterns/looping_clue.h"
#include "classic/patterns/press_button.h"
#include "classic/patterns/sequence_lock.h"
#include "classic/patterns/slide_puzzle.h"
#include "classic/patterns/tap_reveal.h"
#include "classic/patterns/tile_swap_puzzle.h"

namespace eq::classic::patterns {

void registerPatternClasses(ClassRegistry& classes, std::shared_ptr<const PatternTable> table) {
  // A drop target row names an instance and no class, so one class serves every row of its kind.
  classes.add("CountedDropTarget",
              [table](const ClipInit& init) { return std::make_unique<CountedDropTarget>(init, table); });
  classes.add("SingleDropTarget",
              [table](const ClipInit& init) { return std::make_unique<SingleDropTarget>(init, table); });
  classes.add("FlagCountDropTarget",
              [table](const ClipInit& init) { return std::make_unique<FlagCountDropTarget>(init, table); });
  classes.add<PressButton>("PressButton");
  classes.add<LatchButton>("LatchButton");
  // Rows share the table's lifetime through aliasing pointers.
  for (const DialLockConfig& row : table->dialLocks) {
    // The pointer addresses the row but counts references on the table, so releasing it never
    // deletes a vector element. The vector must not be resized afterwards, or the address dangles.
    std::shared_ptr<const DialLockConfig> config(table, &row);
    // A row with class "Rect1Dial3Lock" and targets 9, 7, 4 makes that name build a DialLock
    // holding those targets.
    classes.add(row.className, [config](const ClipInit& init) { return std::make_unique<DialLock>(init, config); });
  }
  // The row must stay a reference: the address of a copy would die with each pass.
  for (const SlidePuzzleConfig& row : table->slidePuzzles) {
    std::shared_ptr<const SlidePuzzleConfig> config(table, &row);
    classes.add(row.className,
                [config](const ClipInit& init) { return std::make_unique<SlidePuzzle>(init, config); });
  }
  for (const SequenceLockConfig& row : table->sequenceLocks) {
    std::shared_ptr<const SequenceLockConfig> config(table, &row);
    classes.add(row.className,
                [config](const ClipInit& init) { return std::make_unique<SequenceLock>(init, config); });
  }
  for (const LoopingClueConfig& row : table->loopingClues) {
    std::shared_ptr<const LoopingClueConfig> config(table, &row);
    classes.add(row.className,
                [config](const ClipInit& init) { return std::make_unique<LoopingClue>(init, config); });
  }
  for (const TapRevealConfig& row : table->tapReveals) {
    std::shared_ptr<const TapRevealConfig> config(table, &row);
    classes.add(row.className, [config](const ClipInit& init) { return std::make_unique<TapReveal>(init, config); });
  }
  for (const CounterLockConfig& row : table->counterLocks) {
    std::shared_ptr<const CounterLockConfig> config(table, &row);
    classes.add(row.className,
                [config](const ClipInit& init) { return std::make_unique<CounterLock>(init, config); });
  }
  // Rows with different class names build the same TileSwapPuzzle type and differ only in their
  // config.
  for (const TileSwapConfig& row : table->tileSwaps) {
    std::shared_ptr<const TileSwapConfig> config(table, &row);
    classes.add(row.className,
                [config](const ClipInit& init) { return std::make_unique<TileSwapPuzzle>(init, config); });
  }
}

}  // namespace eq::classic::patterns
