/*
 * Takes a run from the command line to an exit code: runApp parses the options, prepareEnvironment
 * settles the data folder, log, settings and root movie, and then one of three modes takes over.
 * runHeadless builds its runtime with makeRuntime, starts the movie with startRootMovie, and lets
 * either a script or runVirtualTime move the virtual clock. In that mode 2 means an output or
 * script file could not be opened, 1 that the movie did not start or the screenshot was not
 * written, and a script's code comes from its driver.
 */
#include "app/app_run.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "app/frame_log.h"
#include "app/modules.h"
#include "platform/storage/data_folder.h"

namespace eq::app {

namespace fs = std::filesystem;

namespace {
// The error_code overload makes a path that cannot be examined count as "not a file" instead of
// throwing.
bool isFile(const std::string& path) {
  std::error_code ec;
  return fs::is_regular_file(path, ec);
}

std::string moviePath(const AppOptions& o, const std::string& name) {
  return o.assetsFolder + "/" + name + kMovieExtension;
}
}  // namespace

void reportError(std::ostream& err, std::string_view message) {
  err << kAppName << ": " << oneLine(message) << '\n';
}

Result<Environment> prepareEnvironment(const AppOptions& o) {
  Log::setLevel(o.logLevel);
  Environment env;
  env.dataFolder = o.dataFolder.empty() ? defaultDataFolder(kAppName) : o.dataFolder;
  if (env.dataFolder.empty())
    return Error{"data folder", "cannot be chosen: neither XDG_DATA_HOME nor HOME is set; give one with --data DIR"};
  if (Status made = createDataFolder(env.dataFolder); !made)
    return Error{"data folder " + env.dataFolder, made.error().message() + "; give another with --data DIR"};
  std::string logFile = env.dataFolder + "/" + kAppName + ".log";
  // Opened before the settings and movies are looked at, so their log lines can reach the file.
  // Failure here costs a warning, not the run.
  if (!Log::openFile(logFile)) logWarn("log: cannot write ", logFile, "; logging to stderr only");

  std::string settingsFile = o.settingsFile;
  // Only the default file may be absent. A path from --settings skips this existence test, so an
  // error from loading it ends the run.
  if (settingsFile.empty() && isFile(env.dataFolder + "/settings.json")) settingsFile = env.dataFolder + "/settings.json";
  if (!settingsFile.empty()) {
    Result<AppSettings> s = loadSettingsFile(settingsFile);
    if (!s) return s.error();
    env.settings = s.value();
    logInfo("settings: read ", settingsFile);
  }

  std::error_code ec;
  if (!fs::is_directory(o.assetsFolder, ec))
    return Error{"assets folder " + o.assetsFolder, "does not exist; give the folder holding the movies with --assets DIR"};
  logInfo("assets: movies from ", o.assetsFolder);
  if (!o.contactSheet.empty()) {
    env.movie = o.contactSheet;
  } else if (!o.movie.empty()) {
    env.movie = o.movie;
  } else if (isFile(moviePath(o, kLauncherMovie))) {
    env.movie = kLauncherMovie;
  } else {
    logInfo("no ", kLauncherMovie, " movie in ", o.assetsFolder, " yet; starting ", kSampleMovie);
    env.movie = kSampleMovie;
  }
  // Checks whichever name was chosen above; so far only the launcher's file has been looked for,
  // and the sample is a fallback that may be missing too.
  if (!isFile(moviePath(o, env.movie)))
    return Error{"movie " + env.movie, "has no file " + moviePath(o, env.movie) + "; check --movie and --assets"};
  return env;
}

std::unique_ptr<Runtime> makeRuntime(const AppOptions& o, const Environment& env, const RuntimeParts& parts) {
  RuntimeConfig config;
  config.movieFolder = o.assetsFolder;
  if (parts.virtualClock) {
    config.clock = std::make_unique<VirtualClockSource>();
  } else {
    config.clock = std::make_unique<RealClockSource>();
  }
  config.modules = buildModules();
  config.device = parts.device;
  config.audio = parts.audio;
  config.ads = parts.ads;
  config.dataFolder = env.dataFolder;
  config.settings = env.settings;
  config.svgMeasure = measureSvg;
  return std::make_unique<Runtime>(std::move(config));
}

Status startRootMovie(Runtime& rt, const std::string& movie, Renderer& renderer, DemoAdService* demoAds) {
  // Connected before the start, so the ad service has its clock and timers by the time movie code
  // can run.
  if (demoAds) demoAds->connect(rt.clock(), rt.timers());
  // What the engines say comes next goes to the renderer (which outlives the runtime).
  rt.prefetch().setSink([&renderer](std::vector<ArtToPrepare> art) { renderer.prepare(std::move(art)); });
  if (Status s = rt.start(movie); !s) return s;
  if (MovieContext* ctx = rt.rootContext()) renderer.setBackground(ctx->movie().background);
  // Added after the movie has started, so that the overlay lands above it.
  if (demoAds) {
    if (std::unique_ptr<DisplayObject> overlay = demoAds->makeOverlay()) rt.stage().addChild(std::move(overlay));
  }
  logInfo("started movie ", movie, " (", rt.stage().stageWidth(), "x", rt.stage().stageHeight(), " at ",
          rt.stage().frameRate(), " fps)");
  return okStatus();
}

ScreenshotFn makeScreenshotFn(Renderer& renderer, double scale) {
  return [&renderer, scale](const Stage& stage, const std::string& path) -> Status {
    // Rounds to the nearest pixel and keeps at least one: a 960x576 stage at scale 0.25 gives
    // 240x144.
    int w = std::max(1, static_cast<int>(std::lround(stage.stageWidth() * scale)));
    int h = std::max(1, static_cast<int>(std::lround(stage.stageHeight() * scale)));
    Status s = renderer.renderToPng(stage, w, h, path);
    if (s) logInfo("screenshot: wrote ", path, " (", w, "x", h, ")");
    return s;
  };
}

// Jumps the clock from one due time to the next. Starting at 0 with ms = 50, a timer due at 25 and
// frames due at 40 and 80, it sets 25 and runs the timer, sets 40 and runs the frame, then stops
// because 80 is past the end, and leaves the clock at 50.
void runVirtualTime(Runtime& rt, double ms) {
  VirtualClockSource* clock = rt.clock().virtualSource();
  if (!clock) return;
  TimeMs end = clock->now() + std::max(0.0, ms);
  for (;;) {
    TimeMs now = clock->now();
    // An overdue frame or timer runs at the current time, so the clock is never set backwards. A
    // negative timer time means that no timer is waiting.
    TimeMs next = std::max(rt.nextFrameTime(), now);
    TimeMs timerAt = rt.nextTimerTime();
    if (timerAt >= 0) next = std::min(next, std::max(timerAt, now));
    // Strictly greater, so work due exactly at the end still runs in this call.
    if (next > end) break;
    clock->set(next);
    // When a frame and a timer fall due together, the frame branch is taken.
    if (next >= rt.nextFrameTime()) {
      rt.runFrame();
    } else {
      rt.runDueTimers();
    }
  }
  // Uses up the rest of the span, so back-to-back calls add up to the full time even when nothing
  // was due near the end.
  clock->set(end);
}

int runHeadless(const AppOptions& o, const Environment& env, std::ostream& out, std::ostream& err) {
  // Demo ads must outlive the runtime that points at them.
  std::unique_ptr<DemoAdService> demo = o.ads == "demo" ? std::make_unique<DemoAdService>() : nullptr;
  std::unique_ptr<FrameLog> frameLog;
  if (!openFrameLog(o.frameLog, frameLog, err)) return 2;
  // Declared before the runtime and so destroyed after it; the prefetch sink set by startRootMovie
  // holds a reference to this renderer.
  std::unique_ptr<Renderer> renderer = makeCairoRenderer();
  std::unique_ptr<Runtime> rt = makeRuntime(o, env, {true, nullptr, nullptr, demo.get()});
  if (Status s = startRootMovie(*rt, env.movie, *renderer, demo.get()); !s) {
    reportError(err, s.error().message());
    return 1;
  }
  // Render times need a real clock, as the runtime's virtual one moves only when it is set.
  RealClockSource wall;
  if (frameLog) {
    // Every frame is drawn as a window of --width x --height would draw it; nothing is shown.
    renderer->setOutputSize(o.width, o.height);
    rt->setFrameEndHook([&] {
      TimeMs start = wall.now();
      // The present time is logged as 0 because nothing is shown. A frame for which render reports
      // false gets no line.
      if (renderer->render(rt->stage())) frameLog->write(rt->framesRun(), wall.now() - start, 0);
    });
  }
  ScreenshotFn shot = makeScreenshotFn(*renderer, o.shotScale);
  if (!o.script.empty()) {
    ScriptDriver driver(*rt, out, shot);
    if (o.script == "-") return driver.runInteractive(std::cin);
    std::ifstream in(o.script);
    if (!in) {
      reportError(err, "--script " + o.script + ": cannot be opened; check the path");
      return 2;
    }
    return driver.runScript(in, o.script, err);
  }
  // With no script there must be a screenshot path: the parser refuses --headless without one of
  // the two.
  runVirtualTime(*rt, o.afterMs);
  if (Status s = shot(rt->stage(), o.screenshot); !s) {
    reportError(err, "screenshot " + o.screenshot + ": " + s.error().message());
    return 1;
  }
  return 0;
}

int runApp(int argc, const char* const* argv, std::ostream& out, std::ostream& err, const ClockSource* startClock) {
  ParsedCommandLine parsed = parseCommandLine(argc, argv, out, err);
  if (!parsed.options) return parsed.exitCode;
  const AppOptions& o = *parsed.options;
  Result<Environment> env = prepareEnvironment(o);
  if (!env) {
    reportError(err, env.error().message());
    return 2;
  }
  if (!o.contactSheet.empty()) return runContactSheet(o, env.value(), err);
  if (o.headless) return runHeadless(o, env.value(), out, err);
  return runWindow(o, env.value(), out, err, startClock);
}

}  // namespace eq::app
