// kill-trials: plays a kill plan through the real app, kills it (SIGKILL) at random moments
// and checks each restart: the record must load clean (nothing set aside, no bad field),
// Continue must be offered exactly when a game was saved, and what it restores must lie
// between the game of a second before the kill and the game at the kill.
//
//   kill-trials --app build/release/app/escape-quartet --plan tests/saving/kill/mini.kill.eqs
//       --trials 1000 --jobs 4 --work /tmp/kill-trials -- --movie MiniSaving --assets tests/saving/movies
//
// docs/saving-engine.md describes it; the exit code is 0 when every trial passed.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <mutex>
#include <random>
#include <sstream>
#include <thread>

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include "tools/kill_runner.h"

namespace fs = std::filesystem;
using nlohmann::json;
using namespace eq::tools;
using eq::Result;
using Clock = std::chrono::steady_clock;

namespace {

// The progress of a game: flags that only ever turn true within a game, and the clock.
struct Progress {
  std::map<std::string, bool> flags;
  int seconds = 0;
};

bool isProgressFlag(const std::string& k) {
  for (const char* p : {"t", "h", "door", "seen_c", "code_c"}) {
    std::string prefix(p);
    if (k.size() > prefix.size() && k.rfind(prefix, 0) == 0 && std::isdigit(static_cast<unsigned char>(k[prefix.size()])))
      return true;
  }
  return false;
}

Progress progressOf(const std::string& dump) {
  Progress out;
  json j = json::parse(dump, nullptr, false);
  if (!j.is_object()) return out;
  for (auto it = j.begin(); it != j.end(); ++it) {
    if (it.value().is_boolean() && isProgressFlag(it.key())) out.flags[it.key()] = it.value().get<bool>();
  }
  if (j.contains("timeCount") && j["timeCount"].is_number()) out.seconds = j["timeCount"].get<int>();
  return out;
}

bool savedOnDisk(const fs::path& data) {
  std::ifstream in(data / "crazysgs.record.json");
  if (!in) return false;
  json j = json::parse(in, nullptr, false);
  return j.is_object() && j.contains("values") && j["values"].is_object() && j["values"].value("saved", "") == "saved";
}

// Virtual time a driver line takes (docs/driver.md), at `fps` display frames a second.
double lineMs(const std::string& line, double fps) {
  std::istringstream in(line);
  std::string word;
  in >> word;
  double frame = 1000.0 / fps;
  if (word == "wait") {
    double ms = 0;
    in >> ms;
    return ms;
  }
  if (word == "frames") {
    double n = 0;
    in >> n;
    return n * frame;
  }
  if (word == "drag") return 7 * frame;
  for (const char* w : {"tap", "press", "release", "move", "leave", "activate", "deactivate", "wheel"}) {
    if (word == w) return frame;
  }
  return 0;
}

// What the plan does line by line, from one run without kills.
struct Reference {
  std::vector<Progress> after;     // [i]: after line i
  std::vector<bool> saved;         // [i]: a saved game on disk after line i
  std::vector<int> game;           // [i]: which game is being played after line i (0: none)
  std::vector<double> endMs;       // [i]: virtual time after line i, within its run
  std::vector<size_t> runStart;    // [i]: the first line of the run line i belongs to
  std::vector<double> realMs;      // [i]: how long line i took
  double totalRealMs = 0;
};

Result<Reference> reference(const AppCommand& cmd, const KillPlan& plan, const fs::path& work, double fps) {
  Reference ref;
  fs::path data = work / "reference";
  fs::remove_all(data);
  fs::create_directories(data);
  auto app = launch(cmd, data.string());
  if (!app) return app.error();
  double t = 0;
  size_t start = 0;
  int games = 0;
  bool playing = false;
  // In play: past the title and not yet at the end screen.
  auto inPlay = [&app]() {
    Result<Reply> title = app.value()->send("expect gameMc frame 1");
    Result<Reply> end = app.value()->send("expect gameMc label cong");
    return title && !title->ok && end && !end->ok;
  };
  for (size_t i = 0; i < plan.lines.size(); ++i) {
    if (std::find(plan.restarts.begin(), plan.restarts.end(), i) != plan.restarts.end()) {
      app.value()->kill();
      app = launch(cmd, data.string());
      if (!app) return app.error();
      t = 0;
      start = i;
      playing = false;
    }
    auto began = Clock::now();
    Result<Reply> r = app.value()->send(plan.lines[i]);
    double took = std::chrono::duration<double, std::milli>(Clock::now() - began).count();
    if (!r || !r->ok) {
      return eq::Error{"plan line " + std::to_string(i + 1), r ? r->error : r.error().reason};
    }
    t += lineMs(plan.lines[i], fps);
    Result<Reply> dump = app.value()->send("dump-store");
    ref.after.push_back(dump && dump->ok && !dump->output.empty() ? progressOf(dump->output.back()) : Progress{});
    ref.saved.push_back(savedOnDisk(data));
    bool now = inPlay();
    if (now && !playing) ++games;
    playing = now;
    ref.game.push_back(now ? games : 0);
    ref.endMs.push_back(t);
    ref.runStart.push_back(start);
    ref.realMs.push_back(std::max(took, 0.05));
    ref.totalRealMs += ref.realMs.back();
  }
  app.value()->finish();
  return ref;
}

struct Outcome {
  bool passed = false;
  bool continued = false;
  int lostSeconds = 0;
  std::string why;
};

std::string logProblems(const fs::path& data) {
  std::ifstream in(data / "escape-quartet.log");
  std::string line, out;
  while (std::getline(in, line)) {
    if (line.find("save record:") != std::string::npos || line.find("moved it to") != std::string::npos)
      out += (out.empty() ? "" : " | ") + line;
  }
  for (const auto& e : fs::directory_iterator(data)) {
    std::string name = e.path().filename().string();
    if (name.find(".corrupt") != std::string::npos) out += (out.empty() ? "" : " | ") + ("set aside: " + name);
  }
  return out;
}

Outcome trial(const AppCommand& cmd, const KillPlan& plan, const Reference& ref, size_t line, double fraction,
              const fs::path& data, double fps) {
  Outcome o;
  fs::remove_all(data);
  fs::create_directories(data);
  auto app = playUpTo(cmd, plan, line, data.string());
  if (!app) return {false, false, 0, "could not play up to line " + std::to_string(line + 1) + ": " + app.error().message()};
  // The kill falls inside line `line`, somewhere in the real time it takes.
  bool restartHere = std::find(plan.restarts.begin(), plan.restarts.end(), line) != plan.restarts.end();
  if (!restartHere) app.value()->write(plan.lines[line] + "\n");
  std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(fraction * ref.realMs[line]));
  app.value()->kill();
  // Started again: the title, then Continue when it is offered.
  fs::remove(data / "escape-quartet.log");
  auto again = launch(cmd, data.string());
  if (!again) return {false, false, 0, "could not start again: " + again.error().message()};
  // The resume lines up to Continue, the probe, and the lines after it.
  size_t split = 0;
  while (split < plan.resume.size() && plan.resume[split].find("continuebtn") == std::string::npos) ++split;
  for (size_t k = 0; k < split; ++k) (void)again.value()->send(plan.resume[k]);
  Result<Reply> offered = again.value()->send("expect continuebtn visible true");
  o.continued = offered && offered->ok;
  bool savedBefore = line > 0 && ref.saved[line - 1] && ref.runStart[line - 1] == ref.runStart[line];
  bool savedAfter = ref.saved[line];
  // The game being played at the kill, and what of it was at least a second old then.
  int game = ref.game[line];
  const Progress* lower = nullptr;
  double bound = line > 0 ? ref.endMs[line - 1] - 1000 - 2 * 1000.0 / fps : -1;
  for (size_t j = ref.runStart[line]; j < line && ref.endMs[j] <= bound; ++j) {
    lower = game && ref.game[j] == game ? &ref.after[j] : nullptr;
  }
  bool sameGameThroughout = lower && line > 0 && ref.game[line - 1] == game;
  if ((sameGameThroughout || (savedBefore && savedAfter)) && !o.continued)
    return {false, false, 0, "no Continue for a game saved at least a second before the kill"};
  if (!savedBefore && !savedAfter && !sameGameThroughout && o.continued)
    return {false, true, 0, "Continue without a saved game"};
  Progress restored;
  if (o.continued) {
    bool resumed = true;
    for (size_t k = split; k < plan.resume.size(); ++k) {
      if (plan.resume[k].rfind("expect continuebtn", 0) == 0) continue;
      Result<Reply> r = again.value()->send(plan.resume[k]);
      resumed = resumed && r && r->ok;
    }
    Result<Reply> dump = again.value()->send("dump-store");
    if (!resumed || !dump || !dump->ok || dump->output.empty()) return {false, true, 0, "the continued game did not start"};
    restored = progressOf(dump->output.back());
  }
  again.value()->finish();
  if (std::string bad = logProblems(data); !bad.empty()) return {false, o.continued, 0, "record not clean: " + bad};
  // Which game Continue brings back is open around a new game or the end; within one game
  // what it restores lies between the game a second before the kill and the game at it.
  if (!o.continued || !sameGameThroughout || ref.game[line] != game) return {true, o.continued, 0, ""};
  const Progress& upper = ref.after[line];
  for (const auto& [flag, value] : restored.flags) {
    auto up = upper.flags.find(flag);
    if (value && up != upper.flags.end() && !up->second) return {false, true, 0, flag + " is set but was not yet"};
    if (lower && !value && lower->flags.count(flag) && lower->flags.at(flag)) return {false, true, 0, flag + " was lost"};
  }
  int shown = line > 0 ? ref.after[line - 1].seconds : 0;
  o.lostSeconds = std::max(0, shown - restored.seconds);
  if (lower && restored.seconds + 1 < lower->seconds) return {false, true, o.lostSeconds, "the clock lost more than a second"};
  if (restored.seconds > upper.seconds + 1) return {false, true, 0, "the clock is ahead of the game"};
  o.passed = true;
  return o;
}

}  // namespace

int main(int argc, char** argv) {
  std::string appPath, planPath, workPath = (fs::temp_directory_path() / "kill-trials").string();
  int trials = 100, jobs = 1;
  unsigned seed = std::random_device{}();
  double fps = 24;
  std::vector<std::string> appArgs;
  CLI::App cli{"Kills the app at random moments of a kill plan and checks every restart"};
  cli.add_option("--app", appPath, "the escape-quartet binary")->required();
  cli.add_option("--plan", planPath, "the kill plan (a marked driver script)")->required();
  cli.add_option("--trials", trials, "how many kills")->check(CLI::Range(1, 1000000));
  cli.add_option("--jobs", jobs, "trials at once")->check(CLI::Range(1, 64));
  cli.add_option("--seed", seed, "seed of the random moments (printed, to repeat a run)");
  cli.add_option("--work", workPath, "scratch folder for the data folders");
  cli.add_option("--fps", fps, "display frames a second of the root movie");
  cli.add_option("app-args", appArgs, "arguments for the app after --, e.g. --movie MiniSaving --assets DIR");
  try {
    cli.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    return cli.exit(e) == 0 ? 0 : 2;
  }
  std::ifstream in(planPath);
  std::stringstream text;
  text << in.rdbuf();
  auto plan = loadKillPlan(planPath);
  if (!in || !plan) {
    std::cerr << "kill-trials: " << (plan ? planPath + ": cannot be read" : plan.error().message()) << "\n";
    return 2;
  }
  AppCommand cmd{appPath, appArgs};
  fs::create_directories(workPath);
  auto ref = reference(cmd, plan.value(), workPath, fps);
  if (!ref) {
    std::cerr << "kill-trials: the plan does not play through: " << ref.error().message() << "\n";
    return 1;
  }
  std::cout << "kill-trials: " << plan->lines.size() << " lines, " << static_cast<int>(ref->totalRealMs)
            << " ms of real time a run; seed " << seed << "\n";

  // Moments weighted by the real time each line takes: a kill is as likely at any instant.
  std::vector<double> weights(ref->realMs.begin(), ref->realMs.end());
  std::mt19937 rng(seed);
  std::discrete_distribution<size_t> pickLine(weights.begin(), weights.end());
  std::uniform_real_distribution<double> pickFraction(0, 1);
  std::vector<std::pair<size_t, double>> moments;
  for (int i = 0; i < trials; ++i) moments.emplace_back(pickLine(rng), pickFraction(rng));

  std::atomic<size_t> next{0};
  std::mutex mutex;
  int passed = 0, continued = 0, lostOne = 0;
  std::vector<std::string> failures;
  auto worker = [&](int id) {
    for (size_t k = next++; k < moments.size(); k = next++) {
      auto [line, fraction] = moments[k];
      Outcome o = trial(cmd, plan.value(), ref.value(), line, fraction, fs::path(workPath) / ("job" + std::to_string(id)), fps);
      std::lock_guard lock(mutex);
      if (o.passed) ++passed;
      if (o.continued) ++continued;
      if (o.lostSeconds == 1) ++lostOne;
      if (!o.passed)
        failures.push_back("trial " + std::to_string(k + 1) + " (line " + std::to_string(line + 1) + " \"" +
                           plan->lines[line] + "\", at " + std::to_string(fraction) + "): " + o.why);
    }
  };
  std::vector<std::thread> threads;
  for (int j = 0; j < jobs; ++j) threads.emplace_back(worker, j);
  for (auto& t : threads) t.join();
  for (const std::string& f : failures) std::cout << "FAILED " << f << "\n";
  std::cout << "kill-trials: " << passed << " of " << trials << " trials passed; " << continued
            << " continued a saved game (" << lostOne << " a second behind, the rest on time); "
            << failures.size() << " failed\n";
  return failures.empty() ? 0 : 1;
}
