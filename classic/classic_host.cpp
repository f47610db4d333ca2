/*
 * Finds a clip's game by walking up its parents, and its store through its movie context; both
 * answers can be null.
 */
#include "classic/classic_host.h"

namespace eq::classic {

ClassicHost* hostOf(DisplayObject& clip) {
  for (DisplayObject* p = clip.parent(); p; p = p->parent()) {
    if (auto* host = dynamic_cast<ClassicHost*>(p)) return host;
  }
  return nullptr;
}

Var* varOf(const DisplayObject& clip) {
  MovieContext* ctx = clip.context();
  return ctx ? ctx->storeAs<Var>() : nullptr;
}

}  // namespace eq::classic
