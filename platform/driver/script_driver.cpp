/*
 * Runs text commands against a runtime on a virtual clock, imitating a person's pointer input and
 * letting time pass in exact steps. Script and interactive modes both feed runLine, which splits a
 * line into words for execute; that finds the verb in a table, checks the argument count and calls
 * the handler. Handlers that point at something get a stage point from aim, send pointer events
 * and then run a frame so the movie can react. Frames and waits go through advanceTo, which runs
 * due timers and frames in time order. A script stops at its first error, while an interactive
 * session reports it and goes on.
 */
#include "platform/driver/script_driver.h"

#include <algorithm>
#include <cmath>

namespace eq {

// The argument limits do not count the verb. Handlers index their arguments without checking, so a
// table entry's limits must match what its handler reads.
struct ScriptDriver::Command {
  const char* name;
  const char* usage;
  size_t minArgs, maxArgs;
  Status (ScriptDriver::*run)(const Words& args);
};

namespace {
constexpr size_t kMaxLineBytes = 65536;
constexpr int kDragSteps = 5;

Error fail(std::string reason) { return Error{"", std::move(reason)}; }

// One line per reply in the interactive protocol, whatever a message holds.
std::string oneLine(std::string text) {
  std::replace(text.begin(), text.end(), '\n', ' ');
  std::replace(text.begin(), text.end(), '\r', ' ');
  return text;
}
}  // namespace

ScriptDriver::ScriptDriver(Runtime& runtime, std::ostream& out, ScreenshotFn screenshot)
    : runtime_(runtime), out_(out), screenshot_(std::move(screenshot)) {}

// advanceTo dereferences the virtual source without a test, so this has to succeed before a
// command runs.
Status ScriptDriver::checkReady() {
  if (!runtime_.clock().virtualSource())
    return fail("the driver needs a runtime on a virtual clock (start the app with --headless)");
  return okStatus();
}

Status ScriptDriver::runLine(std::string_view line, int lineNumber) {
  std::string where = "line " + std::to_string(lineNumber);
  // The carriage return is in the set so that an empty line from a file with Windows line endings
  // still counts as blank.
  size_t start = line.find_first_not_of(" \t\r");
  if (start == std::string_view::npos || line[start] == '#') return okStatus();
  if (line.size() > kMaxLineBytes)
    return Error{where, "is longer than " + std::to_string(kMaxLineBytes) + " bytes; split it up"};
  Result<Words> words = splitWords(line);
  Status s = words ? execute(words.value()) : Status(words.error());
  // Handlers leave the error's place empty; it is filled in here, where the line number is known.
  if (!s) return Error{where, s.error().message()};
  return s;
}

Status ScriptDriver::execute(const Words& words) {
  static constexpr Command kCommands[] = {
      {"tap", "tap NAME | tap X Y", 1, 2, &ScriptDriver::tap},
      {"press", "press NAME | press X Y", 1, 2, &ScriptDriver::press},
      {"release", "release | release NAME | release X Y", 0, 2, &ScriptDriver::release},
      {"move", "move X Y | move NAME", 1, 2, &ScriptDriver::move},
      {"leave", "leave", 0, 0, &ScriptDriver::leave},
      {"drag", "drag NAME to NAME", 3, 3, &ScriptDriver::drag},
      {"wheel", "wheel NAME DY | wheel X Y DY", 2, 3, &ScriptDriver::wheel},
      {"wait", "wait MS", 1, 1, &ScriptDriver::wait},
      {"frames", "frames N", 1, 1, &ScriptDriver::frames},
      {"activate", "activate", 0, 0, &ScriptDriver::activate},
      {"deactivate", "deactivate", 0, 0, &ScriptDriver::deactivate},
      {"expect", "expect NAME PROPERTY VALUE", 3, 3, &ScriptDriver::expect},
      {"expect-store", "expect-store FIELD VALUE", 2, 2, &ScriptDriver::expectStore},
      {"expect-sound", "expect-sound NAME playing|stopped", 2, 2, &ScriptDriver::expectSound},
      {"screenshot", "screenshot FILE.png", 1, 1, &ScriptDriver::screenshot},
      {"dump", "dump | dump NAME", 0, 1, &ScriptDriver::dump},
      {"dump-store", "dump-store", 0, 0, &ScriptDriver::dumpStore},
  };
  // Expects at least one word, the verb; runLine has already dropped blank lines and comments.
  if (Status ready = checkReady(); !ready) return ready;
  const std::string& verb = words[0].text;
  for (const Command& c : kCommands) {
    // A quoted verb matches no command, so it ends in the unknown command error below.
    if (words[0].quoted || verb != c.name) continue;
    Words args(words.begin() + 1, words.end());
    if (args.size() < c.minArgs || args.size() > c.maxArgs) return fail(std::string("usage: ") + c.usage);
    return (this->*c.run)(args);
  }
  std::string known;
  for (const Command& c : kCommands) known += (known.empty() ? "" : ", ") + std::string(c.name);
  return fail("unknown command " + quoteText(verb) + "; known commands: " + known);
}

// Returns 0 when all lines succeed and 1 at the first failure. Readiness is checked up front, so
// even an empty script fails on a real clock.
int ScriptDriver::runScript(std::istream& in, const std::string& scriptName, std::ostream& err) {
  if (Status ready = checkReady(); !ready) {
    err << scriptName << ": " << ready.error().message() << '\n';
    return 1;
  }
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    if (number == 1 && line.rfind("\xEF\xBB\xBF", 0) == 0) line.erase(0, 3);  // editors' byte-order mark
    Status s = runLine(line, number);
    if (!s) {
      // Prints the bare reason, since the script name and line number already stand in front of
      // it.
      err << scriptName << ':' << number << ": " << oneLine(s.error().reason) << '\n';
      return 1;
    }
  }
  // getline ends the loop both at the end of the input and on a read error; only the latter sets
  // bad, and a script cut short must not count as passed.
  if (in.bad()) {
    err << scriptName << ": could not be read after line " << number << '\n';
    return 1;
  }
  return 0;
}

// Each input line, blank ones and comments included, gets one closing ok or error line, after any
// dump it printed. The flush lets a program waiting on the other end of a pipe see the reply
// before it sends more. Errors do not change the return value.
int ScriptDriver::runInteractive(std::istream& in) {
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    Status s = runLine(line, ++number);
    if (s) {
      out_ << "ok\n";
    } else {
      out_ << "error: " << oneLine(s.error().message()) << '\n';
    }
    out_.flush();
  }
  return 0;
}

// --- time ---------------------------------------------------------------------------

void ScriptDriver::advanceTo(TimeMs target) {
  VirtualClockSource& clock = *runtime_.clock().virtualSource();
  // A target in the past becomes the present, so the clock does not run backwards.
  target = std::max(target, clock.now());
  TimeMs lastTimerStep = -1;
  for (;;) {
    TimeMs now = clock.now();
    // Overdue work is moved up to now, for the same reason.
    TimeMs frameAt = std::max(runtime_.nextFrameTime(), now);
    TimeMs timerAt = std::max(runtime_.nextTimerTime(), now);
    // A timer due with the frame runs in the frame's timer phase. The step guard keeps a
    // timer that is somehow still due after running from spinning here forever.
    bool timerFirst = runtime_.nextTimerTime() >= 0 && timerAt < frameAt && timerAt != lastTimerStep;
    // With a timer due at 25, frames at 40 and 80, and a target of 50, the timer runs at 25 and
    // the frame at 40; then 80 lies past the target and the loop ends.
    TimeMs at = timerFirst ? timerAt : frameAt;
    // Work due exactly at the target still runs. runFrames depends on this, as its target is the
    // frame's own time.
    if (at > target) break;
    clock.set(at);
    if (timerFirst) {
      runtime_.runDueTimers();
      lastTimerStep = at;
    } else {
      runtime_.runFrame();
    }
  }
  // Covers the rest of the way after the last step: from 40 to 50 in that example.
  clock.set(target);
}

void ScriptDriver::runFrames(int count) {
  // The next frame time is read afresh on each pass because running a frame moves it. Timers due
  // before the frame run on the way.
  for (int i = 0; i < count; ++i) advanceTo(runtime_.nextFrameTime());
}

Status ScriptDriver::wait(const Words& args) {
  std::optional<double> ms = args[0].quoted ? std::nullopt : parseNumber(args[0].text);
  if (!ms || *ms < 0 || *ms > kMaxWaitMs)
    return fail("wait takes milliseconds from 0 to " + formatNumber(kMaxWaitMs) + ", not " + quoteText(args[0].text));
  // Frames and timers falling within the wait all run, so this is more than moving the clock.
  advanceTo(runtime_.clock().now() + *ms);
  return okStatus();
}

Status ScriptDriver::frames(const Words& args) {
  std::optional<double> n = args[0].quoted ? std::nullopt : parseNumber(args[0].text);
  // The range is tested before the cast, because converting a double too large for int is
  // undefined. 2.5 casts to 2, differs, and is refused.
  if (!n || *n < 0 || *n > kMaxFrames || *n != static_cast<int>(*n))
    return fail("frames takes a whole number from 0 to " + std::to_string(kMaxFrames) + ", not " +
                quoteText(args[0].text));
  runFrames(static_cast<int>(*n));
  return okStatus();
}

// --- aiming ---------------------------------------------------------------------------

Result<DisplayObject*> ScriptDriver::find(const Word& name) {
  DisplayObject* o = findByPath(runtime_.stage(), name.text);
  if (o) return o;
  // A lone number was probably meant as half of a point, so the message shows how points are
  // written.
  std::string hint = parseNumber(name.text) ? " (a stage point is written X Y)" : "";
  return fail("no object named " + quoteText(name.text) + " is on the stage" + hint);
}

// Two arguments are read as coordinates and one as a name. The verb only serves to word the
// errors.
Result<Point> ScriptDriver::aim(const Words& args, const char* verb) {
  Stage& stage = runtime_.stage();
  // The right and bottom edges are outside: on a stage 800 wide, x may be 0 but not 800.
  auto inside = [&](Point p) { return p.x >= 0 && p.y >= 0 && p.x < stage.stageWidth() && p.y < stage.stageHeight(); };
  std::string size = formatNumber(stage.stageWidth()) + "x" + formatNumber(stage.stageHeight());
  if (args.size() == 2) {
    std::optional<double> x = args[0].quoted ? std::nullopt : parseNumber(args[0].text);
    std::optional<double> y = args[1].quoted ? std::nullopt : parseNumber(args[1].text);
    if (!x || !y) return fail(std::string(verb) + " takes NAME or X Y (numbers), not " + quoteText(args[0].text) + " " + quoteText(args[1].text));
    Point p{*x, *y};
    if (!inside(p))
      return fail("point " + formatNumber(p.x) + " " + formatNumber(p.y) + " lies outside the " + size + " stage");
    return p;
  }
  Result<DisplayObject*> found = find(args[0]);
  if (!found) return found.error();
  DisplayObject* o = found.value();
  std::string what = quoteText(args[0].text) + " (" + pathOf(*o) + ")";
  if (!o->effectivelyVisible())
    return fail(what + " is not visible (hidden itself or by a parent), so a person could not " + verb + " it");
  Rect b = o->boundsIn(nullptr);
  // Tested before taking the centre, which would mean nothing for empty bounds.
  if (b.empty) return fail(what + " draws nothing to aim at");
  // Bounds from 100 to 200 across and 50 to 90 down give the point 150, 70. The event goes to
  // whatever the stage's hit test finds there, which can be another object lying on top.
  Point c = b.center();
  if (!inside(c))
    return fail(what + " has its centre at " + formatNumber(c.x) + " " + formatNumber(c.y) + ", outside the " +
                size + " stage");
  return c;
}

// --- input ----------------------------------------------------------------------------

Status ScriptDriver::tap(const Words& args) {
  Result<Point> p = aim(args, "tap");
  if (!p) return p.error();
  // The move comes first so that roll-over happens before the press, as with a real pointer. Press
  // and release then follow with no frame between them.
  runtime_.pointerMove(p.value());
  runtime_.pointerDown(p.value());
  runtime_.pointerUp(p.value());
  runFrames(1);
  return okStatus();
}

// Leaves the pointer pressed, so later move commands act as a drag until a release.
Status ScriptDriver::press(const Words& args) {
  Result<Point> p = aim(args, "press");
  if (!p) return p.error();
  runtime_.pointerMove(p.value());
  runtime_.pointerDown(p.value());
  runFrames(1);
  return okStatus();
}

Status ScriptDriver::release(const Words& args) {
  // With no argument the release happens wherever the pointer last was.
  Point at = runtime_.stage().pointer();
  if (!args.empty()) {
    Result<Point> p = aim(args, "release");
    if (!p) return p.error();
    at = p.value();
    // Moves before releasing, so a dragged object reaches the new point first. If aim fails,
    // nothing is sent and the press stays in force.
    runtime_.pointerMove(at);
  }
  runtime_.pointerUp(at);
  runFrames(1);
  return okStatus();
}

Status ScriptDriver::move(const Words& args) {
  Result<Point> p = aim(args, "move to");
  if (!p) return p.error();
  runtime_.pointerMove(p.value());
  runFrames(1);
  return okStatus();
}

Status ScriptDriver::leave(const Words&) {
  runtime_.pointerLeave();
  runFrames(1);
  return okStatus();
}

Status ScriptDriver::drag(const Words& args) {
  if (args[1].quoted || args[1].text != "to") return fail("usage: drag NAME to NAME");
  Result<Point> from = aim({args[0]}, "drag");
  if (!from) return from.error();
  // Both ends are resolved before any input is sent, so a bad destination cannot leave the pointer
  // pressed. The destination is thus where the target stood before the drag began.
  Result<Point> to = aim({args[2]}, "drag onto");
  if (!to) return to.error();
  Point a = from.value(), b = to.value();
  runtime_.pointerMove(a);
  runtime_.pointerDown(a);
  runFrames(1);
  // Goes in equal steps with a frame after each, so per-frame code sees the movement: from x 0 to
  // 100 the pointer stops at 20, 40, 60, 80 and 100.
  for (int i = 1; i <= kDragSteps; ++i) {
    double t = static_cast<double>(i) / kDragSteps;
    runtime_.pointerMove({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t});
    runFrames(1);
  }
  runtime_.pointerUp(b);
  runFrames(1);
  return okStatus();
}

Status ScriptDriver::wheel(const Words& args) {
  // The notches are always the last word; what precedes them is a name or a point, so aim can
  // handle both forms.
  const Word& last = args.back();
  std::optional<double> dy = last.quoted ? std::nullopt : parseNumber(last.text);
  if (!dy || std::fabs(*dy) > kMaxWheelNotches)
    return fail("wheel takes notches from -" + formatNumber(kMaxWheelNotches) + " to " + formatNumber(kMaxWheelNotches) +
                " (positive turns toward you, down the page), not " + quoteText(last.text));
  Result<Point> p = aim(Words(args.begin(), args.end() - 1), "wheel");
  if (!p) return p.error();
  // Moves there first, so hover state matches the place where the wheel turns.
  runtime_.pointerMove(p.value());
  runtime_.pointerWheel(p.value(), *dy);
  runFrames(1);
  return okStatus();
}

// The frame afterwards gives the movie a chance to respond before the next command looks at it;
// deactivate does the same.
Status ScriptDriver::activate(const Words&) {
  runtime_.activate();
  runFrames(1);
  return okStatus();
}

Status ScriptDriver::deactivate(const Words&) {
  runtime_.deactivate();
  runFrames(1);
  return okStatus();
}

}  // namespace eq
