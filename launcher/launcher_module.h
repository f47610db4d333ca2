#pragma once
// The launcher's class module: the classes that Launcher.movie.json names.
#include "platform/movie/class_registry.h"

namespace eq {

// The module name the launcher's movie file gives.
inline constexpr const char* kLauncherModule = "launcher";

// Registers module "launcher": LauncherMc, GameMenuMc, PausePanelMc and WaitMc.
void registerLauncherModule(ModuleRegistry& modules);

}  // namespace eq
