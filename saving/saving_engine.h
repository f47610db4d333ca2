#pragma once
// Registers the saving engine's classes: `GameMc` with the game's rules, the slot class
// `containermc` and the map marker `MapMarker`.
#include <memory>

#include "platform/movie/class_registry.h"
#include "saving/content.h"

namespace eq::saving {

void registerSavingEngine(ClassRegistry& classes, std::shared_ptr<const SavingContent> content);

}  // namespace eq::saving
