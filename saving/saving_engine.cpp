/*
 * Maps class names to the C++ clip types a movie is built from, sharing one content object between
 * the GameMc clips.
 */
#include "saving/saving_engine.h"

#include "saving/engine_clips.h"
#include "saving/game_mc.h"

namespace eq::saving {

void registerSavingEngine(ClassRegistry& classes, std::shared_ptr<const SavingContent> content) {
  classes.add("GameMc", [content](const ClipInit& init) { return std::make_unique<GameMc>(init, content); });
  classes.add<ContainerMc>("containermc");
  classes.add<MapMarker>("MapMarker");
}

}  // namespace eq::saving
