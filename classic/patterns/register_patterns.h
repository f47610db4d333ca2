#pragma once
// Registers the pattern classes of a game's puzzle table: `CountedDropTarget`,
// `SingleDropTarget`, `FlagCountDropTarget`, `PressButton` and `LatchButton` under their
// own names, and every dial-lock, slide-puzzle, sequence-lock, looping-clue, tap-reveal,
// counter-lock and tile-swap row as an instance of its pattern under the row's class name.
#include <memory>

#include "classic/patterns/pattern_config.h"
#include "platform/movie/class_registry.h"

namespace eq::classic::patterns {

void registerPatternClasses(ClassRegistry& classes, std::shared_ptr<const PatternTable> table);

}  // namespace eq::classic::patterns
