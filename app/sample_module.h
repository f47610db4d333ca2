#pragma once
// The class module of the sample movie (assets/movies/Sample.movie.json): a small
// movie the app can show before the launcher exists, and a fixture for the app's tests.
#include "platform/movie/class_registry.h"

namespace eq::app {

// Adds the module "sample" to `registry`.
void registerSampleModule(ModuleRegistry& registry);

}  // namespace eq::app
