#pragma once
// Running the app: the environment a run needs (data folder, log, settings, movie),
// the runtime built from it, and the modes (window, headless script or screenshot,
// contact sheet).
#include <memory>
#include <ostream>
#include <string>
#include <string_view>

#include "app/command_line.h"
#include "platform/base/result.h"
#include "platform/driver/script_driver.h"
#include "platform/render/renderer.h"
#include "platform/runtime/runtime.h"
#include "platform/services/demo/demo_ad_service.h"

namespace eq::app {

inline constexpr const char* kAppName = "escape-quartet";
inline constexpr const char* kLauncherMovie = "Launcher";
inline constexpr const char* kSampleMovie = "Sample";

struct Environment {
  std::string dataFolder;  // made; empty when none could be chosen
  AppSettings settings;
  std::string movie;       // the root movie to start
};

// Writes "escape-quartet: <message>" to `err` as one line, whatever the message holds
// (outside text such as paths and names has its control characters escaped).
void reportError(std::ostream& err, std::string_view message);

// Makes the data folder, opens the log file in it, reads the settings and picks the
// movie. An error is one line for stderr (exit code 2).
Result<Environment> prepareEnvironment(const AppOptions& options);

// What a runtime is made with. Null members take the runtime's defaults (recording
// device, null audio, null ads).
struct RuntimeParts {
  bool virtualClock = false;
  DeviceServices* device = nullptr;
  AudioOutput* audio = nullptr;
  AdService* ads = nullptr;
};
std::unique_ptr<Runtime> makeRuntime(const AppOptions& options, const Environment& env, const RuntimeParts& parts);

// Starts the root movie, gives the renderer its background and what the engines say the
// player can reach next, and puts the demo ads' overlay on top of the stage. The renderer
// must outlive the runtime.
Status startRootMovie(Runtime& runtime, const std::string& movie, Renderer& renderer, DemoAdService* demoAds);

// Screenshots at the stage's design size times `scale`.
ScreenshotFn makeScreenshotFn(Renderer& renderer, double scale);

// Runs frames and timers on the virtual clock, each when it falls due, for `ms`.
void runVirtualTime(Runtime& runtime, double ms);

// The modes; each returns the process exit code.
int runHeadless(const AppOptions& options, const Environment& env, std::ostream& out, std::ostream& err);
int runContactSheet(const AppOptions& options, const Environment& env, std::ostream& err);
int runWindow(const AppOptions& options, const Environment& env, std::ostream& out, std::ostream& err,
              const ClockSource* startClock);

// The whole app: parse, prepare, run. `startClock` (may be null) measures start-up.
int runApp(int argc, const char* const* argv, std::ostream& out, std::ostream& err, const ClockSource* startClock);

}  // namespace eq::app
