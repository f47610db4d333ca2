// The app in a browser page: the launcher (or one movie) on the page's canvas, with the
// movies packed into the page's file system at /assets/movies and records kept in the
// browser's local storage. web/shell.js loads it and runs its frames.
//
// Arguments (the shell passes them from the page's address, e.g. index.html#driver&ads=demo):
//   --driver        virtual time, moved only by driver lines (window.eqDriver)
//   --ads=demo      the demo ad service, as the desktop's --ads demo
//   --movie=NAME    start this movie instead of the launcher
#include <emscripten/emscripten.h>

#include <memory>
#include <string>

#include "app/modules.h"
#include "launcher/launcher_mc.h"
#include "platform/backend_web/web_backend.h"
#include "platform/backend_web/web_storage_files.h"
#include "platform/base/log.h"
#include "platform/services/demo/demo_ad_service.h"

namespace {

constexpr const char* kMovieFolder = "/assets/movies";
constexpr const char* kDataFolder = "/data";
eq::Runtime* runtime = nullptr;

}  // namespace

// Escape resumes from the launcher's pause panel, as in the desktop window.
extern "C" EMSCRIPTEN_KEEPALIVE void eq_web_escape_key() {
  if (!runtime) return;
  if (auto* launcher = dynamic_cast<eq::launcher::LauncherMc*>(runtime->rootClip())) launcher->resumeFromKey();
}

// The page may be closed or frozen next: every open record goes out now.
extern "C" EMSCRIPTEN_KEEPALIVE void eq_web_page_hidden() {
  if (runtime) (void)runtime->storage().writeOutAll();
}

int main(int argc, char** argv) {
  bool scripted = false, demoAds = false;
  std::string movie = "Launcher";
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg == "--driver") scripted = true;
    if (arg == "--ads=demo") demoAds = true;
    if (arg.rfind("--movie=", 0) == 0 && eq::isValidMovieName(arg.substr(8))) movie = arg.substr(8);
  }
  int restored = eq::restoreWebDataFolder(kDataFolder);
  if (restored > 0) eq::logInfo("storage: ", restored, " files from the browser's local storage");

  // Everything lives as long as the page; nothing here is ever torn down.
  auto* backend = new eq::WebBackend(scripted);
  eq::DemoAdService* ads = demoAds ? new eq::DemoAdService() : nullptr;
  eq::RuntimeConfig config;
  config.movieFolder = kMovieFolder;
  if (scripted) config.clock = std::make_unique<eq::VirtualClockSource>();
  config.modules = eq::app::buildModules();
  config.device = &backend->device();
  config.audio = &backend->audio();
  config.ads = ads;
  config.dataFolder = kDataFolder;
  config.storageFiles = std::make_unique<eq::WebStorageFiles>();
  auto* rt = new eq::Runtime(std::move(config));
  // What the engines say comes next is made ahead while the screen is still.
  rt->prefetch().setSink([backend](std::vector<eq::ArtToPrepare> art) { backend->renderer().prepare(std::move(art)); });

  if (ads) ads->connect(rt->clock(), rt->timers());
  if (eq::Status s = rt->start(movie); !s) {
    eq::logError("start: ", s.error().message());
    return 1;
  }
  if (eq::MovieContext* ctx = rt->rootContext()) {
    backend->renderer().setBackground(ctx->movie().background);
  }
  if (ads) {
    if (std::unique_ptr<eq::DisplayObject> overlay = ads->makeOverlay()) rt->stage().addChild(std::move(overlay));
  }
  eq::logInfo("started movie ", movie, " (", rt->stage().stageWidth(), "x", rt->stage().stageHeight(), " at ",
              rt->stage().frameRate(), " fps)", scripted ? " for the driver" : "");
  runtime = rt;
  backend->attach(*rt);
  return 0;
}
