// The app in a real window: the launcher (or one movie) on the real clock, or a driver
// script played back in the window on virtual time.
#include <algorithm>
#include <deque>
#include <fstream>
#include <iostream>
#include <mutex>
#include <optional>
#include <thread>

#include "launcher/launcher_mc.h"
#include "app/app_icon.h"
#include "app/app_run.h"
#include "app/frame_log.h"
#include "app/window_state.h"
#include "platform/backend_sdl/sdl_backend.h"

namespace eq::app {

namespace {
// Lines from stdin, read on a thread of their own so the window keeps drawing while
// the interactive protocol waits for its next command.
struct StdinLines {
  std::mutex mutex;
  std::deque<std::string> lines;
  bool ended = false;

  static std::shared_ptr<StdinLines> start() {
    auto queue = std::make_shared<StdinLines>();
    // Detached: a read blocked on stdin cannot be interrupted, and exit ends it.
    std::thread([queue] {
      std::string line;
      while (std::getline(std::cin, line)) {
        std::lock_guard lock(queue->mutex);
        queue->lines.push_back(line);
      }
      std::lock_guard lock(queue->mutex);
      queue->ended = true;
    }).detach();
    return queue;
  }
  // 1: a line, 0: none yet, -1: input ended.
  int pop(std::string& line) {
    std::lock_guard lock(mutex);
    if (lines.empty()) return ended ? -1 : 0;
    line = std::move(lines.front());
    lines.pop_front();
    return 1;
  }
};

// Plays a script in the window one line per step. A `wait` is cut into frame-long
// pieces, each shown for its length in real time, so the window shows what a player
// would see; other commands show for one frame.
class WindowScript {
 public:
  WindowScript(Runtime& rt, ScriptDriver& driver, std::string name, std::istream* file, std::ostream& out,
               std::ostream& err)
      : rt_(rt), driver_(driver), name_(std::move(name)), file_(file), out_(out), err_(err) {
    if (!file_) stdin_ = StdinLines::start();
  }

  double step() {
    if (waitLeft_ > 0) {
      double piece = std::min(waitLeft_, rt_.frameIntervalMs());
      waitLeft_ -= piece;
      // The interactive reply for a wait went out when it started; only errors follow.
      if (!report(driver_.runLine("wait " + formatNumber(piece), lineNumber_), true)) return -1;
      return piece;
    }
    std::string line;
    if (file_) {
      if (!std::getline(*file_, line)) return -1;
    } else {
      int got = stdin_->pop(line);
      if (got < 0) return -1;
      if (got == 0) return kPollMs;
    }
    ++lineNumber_;
    if (lineNumber_ == 1 && line.rfind("\xEF\xBB\xBF", 0) == 0) line.erase(0, 3);
    Result<Words> words = splitWords(line);
    if (words && words.value().size() == 2 && !words.value()[0].quoted && words.value()[0].text == "wait") {
      std::optional<double> ms = parseNumber(words.value()[1].text);
      if (ms && *ms > 0 && *ms <= ScriptDriver::kMaxWaitMs) {
        waitLeft_ = *ms;
        if (!file_) out_ << "ok\n" << std::flush;  // the interactive reply comes at once
        return 0;
      }
    }
    if (!report(driver_.runLine(line, lineNumber_))) return -1;
    return words && !words.value().empty() ? rt_.frameIntervalMs() : 0;
  }

  int exitCode() const { return exitCode_; }

 private:
  static constexpr double kPollMs = 10;

  // False when a script file must stop.
  bool report(const Status& s, bool quietOk = false) {
    if (!file_) {
      if (s) {
        if (!quietOk) out_ << "ok\n";
      } else {
        out_ << "error: " << s.error().message() << '\n';
      }
      out_.flush();
      return true;
    }
    if (s) return true;
    err_ << oneLine(name_) << ':' << lineNumber_ << ": " << oneLine(s.error().reason) << '\n';
    exitCode_ = 1;
    return false;
  }

  Runtime& rt_;
  ScriptDriver& driver_;
  std::string name_;
  std::istream* file_;
  std::ostream& out_;
  std::ostream& err_;
  std::shared_ptr<StdinLines> stdin_;
  int lineNumber_ = 0;
  double waitLeft_ = 0;
  int exitCode_ = 0;
};
}  // namespace

int runWindow(const AppOptions& o, const Environment& env, std::ostream& out, std::ostream& err,
              const ClockSource* startClock) {
  std::unique_ptr<FrameLog> frameLog;
  if (!openFrameLog(o.frameLog, frameLog, err)) return 2;
  BackendOptions bo;
  bo.width = o.width;
  bo.height = o.height;
  bo.fullscreen = o.fullscreen;
  bo.startClock = startClock;
  bo.iconSvg = appIconSvg();
  // A player's window opens as it was closed; scripted and screenshot runs open as asked.
  std::optional<LocalStore> windowStore;
  if (o.script.empty() && o.screenshot.empty() && !env.dataFolder.empty()) {
    windowStore.emplace(env.dataFolder);
    applyWindowPlacement(o, loadWindowPlacement(*windowStore), bo);
  }
  // Escape resumes from the launcher's pause panel (set once the runtime exists).
  Runtime* keyTarget = nullptr;
  bo.onKey = [&keyTarget](const std::string& key) {
    if (key != "Escape" || !keyTarget) return;
    if (auto* launcher = dynamic_cast<launcher::LauncherMc*>(keyTarget->rootClip())) launcher->resumeFromKey();
  };
  if (frameLog) {
    bo.onPresented = [&keyTarget, log = frameLog.get()](double renderMs, double presentMs) {
      log->write(keyTarget ? keyTarget->framesRun() : 0, renderMs, presentMs);
    };
  }
  Result<std::unique_ptr<SdlBackend>> opened = SdlBackend::open(bo);
  if (!opened) {
    reportError(err, opened.error().message());
    return 1;
  }
  SdlBackend& backend = *opened.value();
  std::ifstream scriptFile;
  bool scripted = !o.script.empty();
  if (scripted && o.script != "-") {
    scriptFile.open(o.script);
    if (!scriptFile) {
      reportError(err, "--script " + o.script + ": cannot be opened; check the path");
      return 2;
    }
  }

  std::unique_ptr<DemoAdService> demo = o.ads == "demo" ? std::make_unique<DemoAdService>() : nullptr;
  std::unique_ptr<Renderer> renderer = makeCairoRenderer();
  std::unique_ptr<Runtime> rt = makeRuntime(o, env, {scripted, &backend.device(), &backend.audio(), demo.get()});
  keyTarget = rt.get();
  int code = 0;
  if (Status s = startRootMovie(*rt, env.movie, *renderer, demo.get()); !s) {
    reportError(err, s.error().message());
    code = 1;
  } else if (scripted) {
    ScriptDriver driver(*rt, out, makeScreenshotFn(*renderer, o.shotScale));
    WindowScript script(*rt, driver, o.script, o.script == "-" ? nullptr : &scriptFile, out, err);
    backend.runDriven(*rt, *renderer, [&script] { return script.step(); });
    code = script.exitCode();
  } else {
    // Out here, not in the block below: the timer calls it after that block has ended.
    ScreenshotFn shot = makeScreenshotFn(*renderer, o.shotScale);
    if (!o.screenshot.empty()) {
      rt->timers().once(rt->clock().now(), o.afterMs, [&] {
        if (Status s = shot(rt->stage(), o.screenshot); !s) {
          reportError(err, "screenshot " + o.screenshot + ": " + s.error().message());
          code = 1;
        }
        backend.quit();
      });
    }
    backend.run(*rt, *renderer);
  }
  if (windowStore) (void)saveWindowPlacement(*windowStore, backend.placement());  // a failure is logged
  // The hosted game unloads first (a saving game writes its record out), then the
  // launcher, then the window and audio. Ctrl+Q and closing the window both come here.
  if (auto* launcher = dynamic_cast<launcher::LauncherMc*>(rt->rootClip())) launcher->closeHostedGame();
  keyTarget = nullptr;
  backend.audio().detach();
  rt.reset();
  logInfo("window closed; bye");
  return code;
}

}  // namespace eq::app
