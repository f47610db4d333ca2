/*
 * Plays one game in a child process, one event at a time: choose() picks an event from the random
 * stream and the latest snapshot, the app runs it, look() takes a new snapshot and checkAll()
 * judges it against what came before. The first broken rule, lost reply or sanitizer report goes
 * to fail(), which writes the events sent so far as a script. The checks, their previous snapshot
 * and the lock time start afresh with each load of the game, while the sets of classes, the menu
 * baseline and the longest animation are kept for the whole run.
 */
#include "tools/monkey/monkey.h"

#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <vector>

#include <nlohmann/json.hpp>

#include "tools/monkey/app_process.h"
#include "tools/monkey/engine_checks.h"
#include "tools/monkey/random_stream.h"
#include "tools/monkey/snapshot.h"

namespace eq::monkey {
namespace {

namespace fs = std::filesystem;

constexpr const char* kHolder = "gameMc.m1";
constexpr const char* kMenu = "gameMc";
constexpr const char* kHome = "gameMc.home";
constexpr int kDragFrames = 7;
// An animation's input lock may outlast its clip's frames by the strip's fly-in and the
// odd frame of rounding.
constexpr double kLockSlackMs = 1500;

// `frames` becomes elapsedMs_ after the event, which is what the input lock is timed with.
struct Event {
  std::string line;
  double frames = 1;  // display frames it runs (a wait: its length in frames)
};

// A driver NAME: quoted when it holds what the driver would split or read otherwise.
std::string nameWord(const std::string& path) {
  // An empty path is quoted too, since it would otherwise leave the driver no word at all.
  bool plain = !path.empty() && path.front() != '[' && path.front() != '"';
  for (char c : path) plain = plain && c != ' ' && c != '\t' && c != '"' && c != '\\';
  if (plain) return path;
  std::string out = "\"";
  for (char c : path) {
    // Inside quotes these two need a backslash: a"b goes out as "a\"b".
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}

// Drops the fraction, so a wait of 62500.0 is written 62500 and not 62500.000000.
std::string number(double v) {
  std::ostringstream s;
  s << static_cast<long long>(v);
  return s.str();
}

// Parses without exceptions: a missing or malformed file gives a discarded value whose is_object()
// is false, so callers must test that before reading fields.
nlohmann::json readJsonFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return nlohmann::json::parse(in, nullptr, false);
}

// now_ is the latest snapshot; pointers to its entries hold only until run() moves it away for the
// next look().
class Monkey {
 public:
  Monkey(const MonkeyOptions& o, std::ostream& out) : o_(o), out_(out), random_(o.seed) {}

  int run() {
    if (int setup = prepare(); setup != 0) return setup;
    std::vector<std::string> args = {"--headless", "--script", "-", "--data", dataFolder_, "--log-level", "warn"};
    if (!o_.assets.empty()) args.insert(args.end(), {"--assets", o_.assets});
    std::string why;
    app_ = AppProcess::start(o_.app, args, why);
    if (!app_) return setupError(why);
    // The first look comes before any event because choose() reads now_.
    if (!look()) return report();
    for (events_ = 1; events_ <= o_.events; ++events_) {
      Event e = choose();
      // Recorded before it is sent, so that an event which hangs or ends the app is in the failure
      // script too.
      script_.push_back(e.line);
      std::optional<Reply> reply = app_->send(e.line, o_.replyTimeoutMs);
      if (!reply) return fail(app_->problem());
      // A refused event is only counted; the state after it is checked like any other.
      if (!reply->ok) ++driverErrors_;
      if (!reply->output.empty()) return fail("the event printed output: " + reply->output[0].substr(0, 200));
      elapsedMs_ = e.frames * frameMs_;
      // If look() fails after this move, now_ is left without usable content, which is why
      // report() works from problem_ alone.
      Snapshot before = std::move(now_);
      if (!look()) return report();
      if (std::string broken = checkAll(before); !broken.empty()) return fail(broken);
      if (o_.events >= 100000 && events_ % (o_.events / 10) == 0) progress();
    }
    // The leak checks run as the app ends.
    bool ended = app_->finish(o_.replyTimeoutMs);
    // Asked before `ended` is judged, so when the app both reports and ends badly, the sanitizer's
    // text is the failure shown.
    if (std::string s = app_->sanitizerReport(); !s.empty()) return fail("sanitizer: " + s);
    if (!ended) return fail(app_->problem());
    summary();
    cleanUp();
    return 0;
  }

 private:
  // --- setting up ------------------------------------------------------------------
  int prepare() {
    if (o_.app.empty() || ::access(o_.app.c_str(), X_OK) != 0) return setupError("no app to run at '" + o_.app + "'");
    std::string assets = o_.assets.empty() ? EQ_DEFAULT_ASSETS : o_.assets;
    nlohmann::json launcher = readJsonFile(assets + "/Launcher.movie.json");
    nlohmann::json game = readJsonFile(assets + "/Game" + std::to_string(o_.slot) + ".movie.json");
    // The game's movie must exist, but the launcher's may be missing: the stage then stays 800 by
    // 480 at 24 frames a second.
    if (!game.is_object()) return setupError("no movie Game" + std::to_string(o_.slot) + " in " + assets);
    module_ = game.value("module", "");
    if (launcher.is_object() && launcher.contains("stage")) {
      const nlohmann::json& s = launcher["stage"];
      stageW_ = s.value("width", 800.0), stageH_ = s.value("height", 480.0);
      frameMs_ = 1000.0 / s.value("frameRate", 24.0);
    }
    // mkdtemp replaces the X's in the string itself, so `pattern` holds the real path afterwards.
    // dataFolder_ is set only on success, which keeps cleanUp() from removing a folder this run
    // did not make.
    std::string pattern = (fs::temp_directory_path() / "eq-monkey-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) return setupError("cannot make a data folder");
    dataFolder_ = pattern;
    return 0;
  }

  int setupError(const std::string& why) {
    out_ << "monkey: " << why << "\n";
    cleanUp();
    return 2;
  }

  // Lets go of the app before removing its data folder. A removal that fails is ignored, and the
  // cleared path makes another call do nothing.
  void cleanUp() {
    app_.reset();
    std::error_code ec;
    if (!dataFolder_.empty()) fs::remove_all(dataFolder_, ec);
    dataFolder_.clear();
  }

  // --- looking --------------------------------------------------------------------
  bool look() {
    std::optional<Reply> dump = app_->send("dump", o_.replyTimeoutMs);
    if (!dump) return problem(app_->problem());
    std::optional<Reply> store = app_->send("dump-store", o_.replyTimeoutMs);
    if (!store) return problem(app_->problem());
    if (!dump->ok || !store->ok) return problem("dump or dump-store failed: " + dump->error + store->error);
    std::string error;
    std::optional<Snapshot> s = readSnapshot(dump->output, store->output, error);
    if (!s) return problem(error);
    // Replaced only when both dumps have been read; on any earlier failure the reason is in
    // problem_.
    now_ = std::move(*s);
    // Asking at every look ties a report to the event that has just run.
    if (std::string report = app_->sanitizerReport(); !report.empty()) return problem("sanitizer: " + report);
    return true;
  }

  bool problem(const std::string& what) {
    problem_ = what;
    return false;
  }
  int report() { return fail(problem_); }

  // --- where the app is -------------------------------------------------------------
  std::string menuLabel(const Snapshot& s) const {
    const Entry* menu = s.at(kMenu);
    return menu ? menu->label : "";
  }
  int hostedSlot(const Snapshot& s) const {
    // "s3" gives 3. The menu's "start" also begins with s, but atoi reads "tart" as 0, so it
    // counts as no game.
    std::string label = menuLabel(s);
    return label.size() > 1 && label[0] == 's' ? std::atoi(label.c_str() + 1) : 0;
  }
  bool ownGameHosted(const Snapshot& s) const { return hostedSlot(s) == o_.slot; }
  bool onMenu(const Snapshot& s) const { return menuLabel(s) == "start"; }
  bool launcherPaused(const Snapshot& s) const {
    const Entry* p = s.at("pauseMclip");
    return p && p->frame == 2;
  }

  bool onStage(const Entry& e) const {
    if (!e.visible || !e.bounds || e.bounds->w <= 0 || e.bounds->h <= 0) return false;
    // Only the centre counts: an object partly off the stage is still a target while its centre is
    // on it. The right and bottom edges are outside, so on a stage 800 wide x = 800 fails.
    double x = e.bounds->cx(), y = e.bounds->cy();
    return x >= 0 && y >= 0 && x < stageW_ && y < stageH_;
  }
  // Visible drawn objects a finger could aim at, but the launcher's own home button and
  // the menu's cards, which have events of their own.
  std::vector<const Entry*> targets(const Snapshot& s) const {
    std::vector<const Entry*> out;
    for (const Entry& e : s.entries) {
      if (e.path.empty() || !onStage(e)) continue;
      // The added dot limits the prefix to children of the button; a sibling such as gameMc.home2
      // stays a target.
      if (e.path == kHome || e.path.rfind(std::string(kHome) + ".", 0) == 0) continue;
      if (onMenu(s) && e.path.rfind("gameMc.b", 0) == 0) continue;
      out.push_back(&e);
    }
    return out;
  }
  const Entry* visibleNamed(const Snapshot& s, const std::string& name) const {
    for (const Entry& e : s.entries) {
      if (e.name == name && onStage(e)) return &e;
    }
    return nullptr;
  }

  // --- choosing -------------------------------------------------------------------
  Event tapOn(const Entry& e) const { return {"tap " + nameWord(e.path), 1}; }
  Event tapPoint() { return {"tap " + number(random_.below(static_cast<int>(stageW_))) + " " +
                                 number(random_.below(static_cast<int>(stageH_))), 1}; }
  Event waitSome() {
    double r = random_.unit();
    // Six waits in ten are under 400 ms, three run 400 to 2999 ms, nine in a hundred 3000 to 19999
    // ms, and one in a hundred 20000 to 69999 ms.
    double ms = r < 0.6 ? random_.below(400) : r < 0.9 ? 400 + random_.below(2600)
              : r < 0.99 ? 3000 + random_.below(17000) : 20000 + random_.below(50000);
    // The same length in frames: 1000 ms at 24 frames a second is 24.
    return {"wait " + number(ms), ms / frameMs_};
  }

  // Steps that lead to the wanted game come first; after them one roll from 0 to 100 is held
  // against rising limits, so each kind's share is the gap between its limit and the one before. A
  // draw added or removed here shifts all later ones and gives an old seed other events.
  Event choose() {
    const Snapshot& s = now_;
    const Entry* menu = s.at(kMenu);
    if (menu && menu->frame == 1) return {"tap gameMc.nextbtn", 1};
    // One time in ten the menu gets a random event instead of the tap on the game's card.
    if (onMenu(s) && random_.chance(0.9)) return {"tap gameMc.b" + std::to_string(o_.slot), 1};
    if (hostedSlot(s) != 0 && !ownGameHosted(s)) return {std::string("tap ") + kHome, 1};  // another game: back out
    // Only half the time, so that random events also reach the launcher while it is paused.
    if (launcherPaused(s) && random_.chance(0.5)) {
      if (const Entry* resume = s.at("pauseMclip.back_btn"); resume && onStage(*resume)) return tapOn(*resume);
    }
    std::vector<const Entry*> all = targets(s);
    std::vector<const Entry*> live;  // what takes taps itself: buttons, hotspots, items
    for (const Entry* e : all) {
      if (e->enabled && e->cls != "Stage" && e->cls != "Loader") live.push_back(e);
    }
    double r = random_.unit() * 100;
    // With no target on the stage this share goes to tapPoint() through the next limit.
    if (r < 45 && !all.empty()) {
      // Seven taps in ten go to enabled objects when there are some; the others may hit anything
      // visible, disabled objects included.
      const std::vector<const Entry*>& pool = !live.empty() && random_.chance(0.7) ? live : all;
      return tapOn(*pool[random_.below(static_cast<int>(pool.size()))]);
    }
    if (r < 60) return tapPoint();
    // Before the game's checks exist this share falls through to waitSome().
    if (r < 70 && checks_) {
      std::vector<const Entry*> items;
      for (const std::string& path : checks_->stripItems(s)) {
        if (const Entry* e = s.at(path); e && onStage(*e)) items.push_back(e);
      }
      if (!items.empty() && !all.empty()) {
        // Both ends are drawn separately, so an item may be dropped on itself.
        const Entry* from = items[random_.below(static_cast<int>(items.size()))];
        const Entry* to = all[random_.below(static_cast<int>(all.size()))];
        return {"drag " + nameWord(from->path) + " to " + nameWord(to->path), kDragFrames};
      }
      return tapPoint();
    }
    if (r < 83) return waitSome();
    if (r < 86) return {"frames " + number(1 + random_.below(10)), 1};
    if (r < 88) return {"leave", 1};
    if (r < 91) {
      if (!all.empty() && random_.chance(0.5)) return {"move " + nameWord(all[random_.below(static_cast<int>(all.size()))]->path), 1};
      return {"move " + number(random_.below(static_cast<int>(stageW_))) + " " + number(random_.below(static_cast<int>(stageH_))), 1};
    }
    if (r < 94) {
      // Sent without its release, so other events can come while the finger is down.
      if (!all.empty() && random_.chance(0.6)) return {"press " + nameWord(all[random_.below(static_cast<int>(all.size()))]->path), 1};
      return {"release", 1};
    }
    if (r < 95.5) return {random_.chance(0.5) ? "deactivate" : "activate", 1};
    if (r < 98.5) {
      for (const std::string& name : checks_ ? checks_->pauseControls() : std::vector<std::string>{}) {
        if (const Entry* e = visibleNamed(s, name)) return tapOn(*e);
      }
      return waitSome();
    }
    // The gap from 98.5 to 98.7 is about one roll in 500, which keeps most visits to the game
    // long.
    if (r < 98.7 && ownGameHosted(s)) return {std::string("tap ") + kHome, 1};
    return waitSome();
  }

  // --- checking -------------------------------------------------------------------
  std::string checkAll(const Snapshot& before) {
    if (!ownGameHosted(now_)) {
      for (const Entry* e : now_.inside("")) {
        if (e->path.rfind(kHolder, 0) != 0) launcherClasses_.insert(e->cls);
      }
    }
    // Without checks_ the game never finished loading, so backing out then is neither counted as a
    // home nor examined by leftOver().
    bool wasHosting = ownGameHosted(before) && checks_;
    if (wasHosting && !ownGameHosted(now_)) {
      checks_.reset();
      ++homes_;
      if (std::string left = leftOver(); !left.empty()) return left;
    }
    if (!ownGameHosted(now_)) {
      lockedMs_ = 0;
      // Taken once, on the first look that finds the menu, and never renewed: each later return is
      // compared with that same state.
      if (onMenu(now_) && menuBaseline_.empty()) menuBaseline_ = topLevel(now_);
      return "";
    }
    if (!checks_) {
      std::string why;
      // Until a Loader and at least two objects are below the holder, the game is left unchecked,
      // as its clip may not be there to find.
      if (!now_.firstOfClass("Loader", kHolder) || now_.inside(kHolder).size() < 2) return "";  // still loading
      checks_ = checksFor(now_, kHolder, module_, why);
      // Fails the run, since playing on would test nothing of the game.
      if (!checks_) return "cannot check Game" + std::to_string(o_.slot) + ": " + why;
      ++loads_;
      // Gives check() a null `before`, so a newly loaded game is not compared with the one that
      // was left.
      previous_.reset();
      lockedMs_ = 0;
    }
    for (const Entry* e : now_.inside(kHolder)) {
      gameClasses_.insert(e->cls);
      // Grows over the run and takes in the current clips before the lock is judged: 240 frames at
      // 24 a second allow 10000 ms, plus the slack.
      longestAnimationMs_ = std::max(longestAnimationMs_, e->frames * frameMs_);
      if (e->path == checks_->gameRoot()) labels_.insert(e->label);
    }
    if (std::string broken = checks_->check(now_, previous_ ? &*previous_ : nullptr); !broken.empty()) return broken;
    // Must follow check(), which needs the older snapshot.
    previous_ = now_;
    const Entry* game = now_.at(checks_->gameRoot());
    // Each look that finds the clip disabled adds the whole event's time; one that finds it
    // enabled, or missing, starts again at 0.
    lockedMs_ = game && !game->enabled ? lockedMs_ + elapsedMs_ : 0;
    if (lockedMs_ > longestAnimationMs_ + kLockSlackMs)
      return "the game's input has been locked for " + number(lockedMs_) + " ms, longer than its longest animation (" +
             number(longestAnimationMs_) + " ms)";
    maxStrip_ = std::max(maxStrip_, checks_->stripItems(now_).size());
    return "";
  }

  // After home: the holder is empty, nothing of the game's own classes is anywhere, the
  // store is the launcher's, and the stage holds what it held on the menu before.
  std::string leftOver() const {
    if (!now_.inside(kHolder).empty()) return "after home the holder still holds " + now_.inside(kHolder)[0]->path;
    for (const Entry& e : now_.entries) {
      if (gameClasses_.count(e.cls) && !launcherClasses_.count(e.cls))
        return "after home " + e.path + " (" + e.cls + ") of the game is still on the stage";
    }
    if (!now_.store.contains("timeCount")) return "after home the running store is not the launcher's";
    // topLevel() keeps the dump's order, so children that only changed places count as a
    // difference.
    if (onMenu(now_) && !menuBaseline_.empty() && topLevel(now_) != menuBaseline_)
      return "after home the stage's own children differ from the menu's before the game";
    return "";
  }
  static std::vector<std::string> topLevel(const Snapshot& s) {
    std::vector<std::string> out;
    for (const Entry* e : s.childrenOf("")) out.push_back(e->path + " " + e->cls);
    return out;
  }

  // --- reporting ------------------------------------------------------------------
  int fail(std::string what) {
    if (app_) {
      (void)app_->finish(2000);  // so that all it wrote to standard error is in
      // Skips a report that `what` already quotes, as it does when look() was the one to find it.
      if (std::string report = app_->sanitizerReport(); !report.empty() && what.find(report) == std::string::npos)
        what += " (sanitizer: " + report + ")";
    }
    std::string file = o_.failureScript.empty()
                           ? "monkey-Game" + std::to_string(o_.slot) + "-seed" + std::to_string(o_.seed) + ".eqs"
                           : o_.failureScript;
    std::ofstream script(file);
    script << "# eq-monkey --game " << o_.slot << " --seed " << o_.seed << ": the events up to the failure at event "
           << events_ << "\n# " << what << "\n";
    for (const std::string& line : script_) script << line << "\n";
    out_ << "monkey: FAILED at event " << events_ << " of Game" << o_.slot << ", seed " << o_.seed << ": " << what << "\n";
    out_ << "monkey: the last events (all " << script_.size() << " in " << file
         << "; replay with escape-quartet --headless --script " << file << "):\n";
    // Prints at most the last 25: with 40 events it starts at index 15. The test on the size keeps
    // the unsigned subtraction from wrapping.
    for (size_t i = script_.size() > 25 ? script_.size() - 25 : 0; i < script_.size(); ++i) out_ << "  " << script_[i] << "\n";
    if (app_) {
      std::string tail = app_->stderrTail();
      if (!tail.empty()) out_ << "monkey: the app's standard error ends:\n" << tail.substr(tail.size() > 3000 ? tail.size() - 3000 : 0) << "\n";
    }
    // Comes last because it drops app_, whose standard error is read just above.
    cleanUp();
    return 1;
  }

  void progress() const {
    out_ << "monkey: " << events_ << " events, " << loads_ << " loads, " << homes_ << " homes\n" << std::flush;
  }

  void summary() const {
    // o_.events is the number played, as only a run that got through the whole loop comes here.
    out_ << "monkey: Game" << o_.slot << " (" << module_ << "), seed " << o_.seed << ": " << o_.events
         << " events held; " << loads_ << " loads, " << homes_ << " homes, " << driverErrors_
         << " events the driver refused, " << labels_.size() << " screens seen, at most " << maxStrip_
         << " items in the strip\n";
  }

  MonkeyOptions o_;
  // Not owned; the stream must outlive this object.
  std::ostream& out_;
  RandomStream random_;
  std::unique_ptr<AppProcess> app_;
  std::string dataFolder_, module_, problem_;
  double stageW_ = 800, stageH_ = 480, frameMs_ = 1000.0 / 24;
  Snapshot now_;
  std::optional<Snapshot> previous_;  // of the hosted game, for its checks
  // Null until the game has loaded and again after home; choose() then offers no drags or pause
  // controls.
  std::unique_ptr<EngineChecks> checks_;
  std::vector<std::string> script_, menuBaseline_;
  std::set<std::string> gameClasses_, launcherClasses_, labels_;
  long long events_ = 0, driverErrors_ = 0, loads_ = 0, homes_ = 0;
  double elapsedMs_ = 0, lockedMs_ = 0, longestAnimationMs_ = 0;
  size_t maxStrip_ = 0;
};

}  // namespace

int runMonkey(const MonkeyOptions& options, std::ostream& out) { return Monkey(options, out).run(); }

}  // namespace eq::monkey
