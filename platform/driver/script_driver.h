#pragma once
// Drives a Runtime from a script on virtual time: taps and drags go through the
// runtime's input queue like a person's, waits run frames and timers exactly when
// they fall due, and expectations check the scene. For tests and content authors;
// docs/driver.md describes the language and the interactive protocol.
#include <functional>
#include <istream>
#include <ostream>
#include <string>
#include <string_view>

#include "platform/base/result.h"
#include "platform/driver/script_words.h"
#include "platform/runtime/runtime.h"

namespace eq {

// Screenshots go through this so the driver does not depend on the renderer.
using ScreenshotFn = std::function<Status(const Stage&, const std::string& pngPath)>;

class ScriptDriver {
 public:
  // The runtime must run on a virtual clock (every command fails otherwise). Command
  // output (dumps) goes to `out`.
  ScriptDriver(Runtime& runtime, std::ostream& out, ScreenshotFn screenshot = nullptr);

  // Runs one line; blank lines and '#' comments do nothing. Errors read "line N: ...".
  Status runLine(std::string_view line, int lineNumber);
  // Runs a whole script, stopping at the first error, which goes to `err` as
  // "<script>:<line>: <message>". Returns the exit code: 0 ok, 1 failure.
  int runScript(std::istream& in, const std::string& scriptName, std::ostream& err);
  // Reads lines as they arrive; after each prints its output, then "ok" or
  // "error: <message>", and flushes. Continues after errors; returns 0 at end of input.
  int runInteractive(std::istream& in);

  // Longest virtual time one `wait` may cover, and most frames one `frames` may run.
  static constexpr double kMaxWaitMs = 3600000;
  static constexpr int kMaxFrames = 100000;
  // Most wheel notches one `wheel` line may turn, either way.
  static constexpr double kMaxWheelNotches = 1000;

 private:
  struct Command;
  Status checkReady();
  Status execute(const Words& words);

  // --- time ---------------------------------------------------------------------
  // Moves the clock to `target`, running every frame and timer due on the way.
  void advanceTo(TimeMs target);
  void runFrames(int count);

  // --- aiming -------------------------------------------------------------------
  // The stage point given by NAME (centre of a visible object) or by X Y.
  Result<Point> aim(const Words& args, const char* verb);
  Result<DisplayObject*> find(const Word& name);

  // --- commands (args exclude the command word) -----------------------------------
  Status tap(const Words& args);
  Status press(const Words& args);
  Status release(const Words& args);
  Status move(const Words& args);
  Status leave(const Words& args);
  Status drag(const Words& args);
  Status wheel(const Words& args);
  Status wait(const Words& args);
  Status frames(const Words& args);
  Status activate(const Words& args);
  Status deactivate(const Words& args);
  Status expect(const Words& args);
  Status expectStore(const Words& args);
  Status expectSound(const Words& args);
  Status screenshot(const Words& args);
  Status dump(const Words& args);
  Status dumpStore(const Words& args);

  Runtime& runtime_;
  std::ostream& out_;
  ScreenshotFn screenshot_;
};

}  // namespace eq
