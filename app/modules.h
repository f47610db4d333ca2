#pragma once
// The one place that links class modules into the app.
#include <memory>

#include "platform/movie/class_registry.h"

namespace eq::app {

// Every class module this build knows, by module name.
std::shared_ptr<const ModuleRegistry> buildModules();

}  // namespace eq::app
