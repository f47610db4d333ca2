/*
 * Makes both engine classes known by name; the captured shared pointer gives each ClassicGame the
 * same tables.
 */
#include "classic/classic_engine.h"

#include "classic/classic_game.h"
#include "classic/touch_effect.h"

namespace eq::classic {

void registerClassicEngine(ClassRegistry& classes, std::shared_ptr<const ClassicContent> content) {
  classes.add("ClassicGame", [content](const ClipInit& init) { return std::make_unique<ClassicGame>(init, content); });
  classes.add<TouchEffect>("TouchEffect");
}

}  // namespace eq::classic
