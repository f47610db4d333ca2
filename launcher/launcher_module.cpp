/*
 * Registers the launcher's four clip classes under the names its movie file uses, so a renamed C++
 * class must keep its old string here.
 */
#include "launcher/launcher_module.h"

#include "launcher/game_menu_mc.h"
#include "launcher/launcher_mc.h"
#include "launcher/pause_panel_mc.h"
#include "launcher/wait_mc.h"

namespace eq {

void registerLauncherModule(ModuleRegistry& modules) {
  modules.add(kLauncherModule, [](ClassRegistry& classes) {
    classes.add<launcher::LauncherMc>("LauncherMc");
    classes.add<launcher::GameMenuMc>("GameMenuMc");
    classes.add<launcher::PausePanelMc>("PausePanelMc");
    classes.add<launcher::WaitMc>("WaitMc");
  });
}

}  // namespace eq
