#include "app/modules.h"

#include "app/sample_module.h"
#include "games/ostrel/ostrel_module.h"
#include "games/pimbly/pimbly_module.h"
#include "games/vantor/vantor_module.h"
#include "games/quenby/quenby_module.h"
#include "launcher/launcher_module.h"

namespace eq::app {

std::shared_ptr<const ModuleRegistry> buildModules() {
  auto registry = std::make_shared<ModuleRegistry>();
  // Each engine and game adds its module here, and nowhere else. The launcher knows
  // games only by movie name and module name.
  registerLauncherModule(*registry);
  registerOstrelModule(*registry);
  registerVantorModule(*registry);
  registerPimblyModule(*registry);
  registerQuenbyModule(*registry);
  registerSampleModule(*registry);
  return registry;
}

}  // namespace eq::app
