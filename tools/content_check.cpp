/*
 * Checks a classic game's movie against its content and puzzle tables and returns the problems
 * found. checkClassicGame() builds a Checker, whose constructor finds the main clip and the game
 * frames; run() then calls the checks one after another. The lookups here turn labels, instance
 * names and placements into symbols, and some of them report what they fail to find. Problems pass
 * through error() and warning(), which drop repeats before adding to out_.
 */
#include "tools/content_check.h"

#include <algorithm>
#include <functional>

#include "tools/check_context.h"

namespace eq::tools {

namespace detail {

using classic::ViewKind;
using classic::patterns::FramePlan;

Checker::Checker(const ClassicGameParts& game) : game_(game) {
  main_ = movie().symbol(movie().mainSymbol);
  // main_ is left null when the main symbol is missing, is no clip or has no timeline. The lookups
  // on the main timeline dereference main_ unchecked, so they may be used only once it is known to
  // be set.
  if (main_ && (main_->kind != SymbolDef::Kind::Clip || !main_->timeline)) main_ = nullptr;
  if (!main_) return;
  if (int init = frameOf("init")) gameFrames_.push_back(init);
  for (const auto& row : content().views) {
    int f = frameOf(row.view);
    // A label the movie lacks gives frame 0 and is skipped here.
    if (f > 0 && row.kind != ViewKind::End) gameFrames_.push_back(f);
  }
  std::sort(gameFrames_.begin(), gameFrames_.end());
  // Views may share a frame with each other or with "init", and unique() removes only neighbours,
  // hence the sort before it. Frames 30, 1, 30 become 1, 30.
  gameFrames_.erase(std::unique(gameFrames_.begin(), gameFrames_.end()), gameFrames_.end());
}

std::vector<Problem> Checker::run() {
  if (!main_) {
    // Stops after this one problem, because the checks below rely on a main clip.
    error(game_.files.movie, "main", movie().mainSymbol, "is not a clip symbol of the movie",
          "set \"main\" to the symbol of the game's main clip (class ClassicGame)");
    return out_;
  }
  // Problems are returned in the order they were found, so the order of these calls is the order
  // of the report.
  checkLabels();
  checkHotspots();
  checkChrome();
  checkScreens();
  checkViewSetUp();
  checkItems();
  checkDropTargets();
  checkLocks();
  checkSlidePuzzles();
  checkSequenceLocks();
  checkLoopingClues();
  checkTapReveals();
  checkCounterLocks();
  checkTileSwaps();
  checkFields();
  checkClasses();
  checkCovers();
  checkArt();
  checkStripWindow();
  checkTextSizes();
  return out_;
}

std::string Checker::viewPlace(const std::string& label) const {
  int f = frameOf(label);
  return mainName() + " view \"" + label + "\"" + (f > 0 ? " (frame " + std::to_string(f) + ")" : "");
}

std::string Checker::endLabel() const {
  for (const auto& row : content().views) {
    if (row.kind == ViewKind::End) return row.view;
  }
  return "gover";
}

std::string Checker::symbolPlace(const SymbolDef& symbol) const { return "symbol " + symbol.name; }

// Falls back to the movie file for a symbol with no entry of its own. The reference points into
// game_ and lives as long as the Checker.
const std::string& Checker::fileOf(const std::string& symbol) const {
  auto it = game_.files.symbolFile.find(symbol);
  return it == game_.files.symbolFile.end() ? game_.files.movie : it->second;
}

// Both ends of the span count. If several placements match, the first in timeline order wins. The
// pointer refers into the timeline's own list.
const Placement* Checker::placedAt(const Timeline& timeline, const std::string& name, int frame) {
  for (const Placement& p : timeline.placements) {
    if (p.name == name && p.from <= frame && frame <= p.to) return &p;
  }
  return nullptr;
}

const SymbolDef* Checker::clipOf(const Placement& p) const {
  const SymbolDef* s = symbolOf(p);
  return s && s->kind == SymbolDef::Kind::Clip && s->timeline ? s : nullptr;
}

// Null means that the label is missing, that nothing of that name is on the frame, or, with
// mustBeClip, that the placement is no clip. The last two have been reported by the time it
// returns.
const Placement* Checker::needOnView(const std::string& label, const std::string& name, const std::string& role,
                                     bool mustBeClip) {
  int f = frameOf(label);
  if (f == 0) return nullptr;  // the missing label is reported once, by checkLabels
  const Placement* p = placedAt(mainTimeline(), name, f);
  if (!p) {
    error(mainFile(), viewPlace(label), name, "is missing (" + role + ")",
          "place an instance named " + name + " on frame " + std::to_string(f) + " of " + mainName());
    return nullptr;
  }
  if (mustBeClip && !clipOf(*p)) {
    error(mainFile(), viewPlace(label), name, "is placed from symbol " + p->symbol + ", which is no clip (" + role + ")",
          "make it a clip (type \"clip\") so the engine can drive it");
    return nullptr;
  }
  return p;
}

std::vector<std::pair<const SymbolDef*, std::string>> Checker::placedClipsOfClass(const std::string& className) const {
  // On a view, or inside a plain named clip there (a lock inside its cabinet); each symbol once.
  static constexpr int kNestedDepth = 2;
  std::vector<std::pair<const SymbolDef*, std::string>> out;
  std::set<const SymbolDef*> seen;
  // A std::function, because the lambda has to call itself by name.
  std::function<void(const Timeline&, const std::string&, int)> walk = [&](const Timeline& t, const std::string& path,
                                                                            int depth) {
    for (const Placement& p : t.placements) {
      const SymbolDef* s = clipOf(p);
      if (!s) continue;
      // Builds the dotted path. A lock in a cabinet on the main clip becomes "cabinet.lock"; an
      // unnamed clip gets an empty path at either level.
      std::string inst = path.empty() ? p.name : (p.name.empty() ? "" : path + "." + p.name);
      if (s->className == className) {
        // The first placement met decides the path for a symbol. A match with no path is listed
        // under its symbol name, and matching clips are not searched further.
        if (seen.insert(s).second) out.emplace_back(s, inst.empty() ? s->name : inst);
      } else if (depth < kNestedDepth && s->className.empty() && !inst.empty()) {
        walk(*s->timeline, inst, depth + 1);
      }
    }
  };
  walk(mainTimeline(), "", 0);
  return out;
}

std::vector<const SymbolDef*> Checker::placedSymbolsOfClass(const std::string& className) const {
  std::vector<const SymbolDef*> out;
  for (const auto& [s, inst] : placedClipsOfClass(className)) out.push_back(s);
  return out;
}

// `parent` must have a timeline, as it is dereferenced unchecked. Both failures are reported
// against the parent's file, under a path such as "board4.b5", and both return null.
const SymbolDef* Checker::needChildClip(const SymbolDef& parent, const std::string& parentInstance,
                                        const std::string& child, int frame, const std::string& role) {
  const Placement* p = placedAt(*parent.timeline, child, frame);
  std::string path = parentInstance.empty() ? child : parentInstance + "." + child;
  if (!p) {
    error(fileOf(parent.name), symbolPlace(parent), path, "is missing on frame " + std::to_string(frame) + " (" + role + ")",
          "place a clip named " + child + " in " + parent.name + " over frame " + std::to_string(frame));
    return nullptr;
  }
  const SymbolDef* s = clipOf(*p);
  if (!s) {
    error(fileOf(parent.name), symbolPlace(parent), path, "is placed from " + p->symbol + ", which is no clip (" + role + ")",
          "make " + child + " a clip");
  }
  return s;
}

int Checker::lastFrameOf(const SymbolDef& clip, const FramePlan& plan) {
  int total = clip.timeline->frameCount;
  // A plan.last of 0 means the clip runs to its end. A larger value is capped at the clip's
  // length: 40 on a clip of 30 frames gives 30.
  return plan.last > 0 ? std::min(plan.last, total) : total;
}

void Checker::checkFramePlan(const SymbolDef& clip, const std::string& instance, const FramePlan& plan,
                             const std::string& row) {
  const int total = clip.timeline->frameCount;
  // Not capped as in lastFrameOf(): a `last` past the end is reported on its own below, and
  // inputOn is compared with the number the row gives. With 30 frames, last 40 and inputOn 35,
  // both keys are reported as beyond the end, but not as out of order.
  const int last = plan.last > 0 ? plan.last : total;
  const std::string file = fileOf(clip.name);
  const std::string counts = clip.name + " has " + std::to_string(total) + " frames";
  // Reports a frame number the clip does not reach. An unset key is 0 and passes.
  auto beyond = [&](const char* key, int frame) {
    if (frame > total) {
      error(file, symbolPlace(clip), instance,
            std::string(key) + " frame " + std::to_string(frame) + " (" + row + ") lies beyond its last frame " +
                std::to_string(total),
            "give " + clip.name + " at least " + std::to_string(frame) + " frames or correct " + row + "." + key);
    }
  };
  beyond("inputOff", plan.inputOff);
  beyond("inputOn", plan.inputOn);
  if (plan.last > 0) beyond("last", plan.last);
  // Frames after `last` are never reached by the plan but break nothing, so this is a warning.
  if (plan.last > 0 && plan.last < total) {
    warning(file, symbolPlace(clip), instance,
            "stops on frame " + std::to_string(plan.last) + " (" + row + ".last) but " + counts,
            "drop the frames after " + std::to_string(plan.last) + " or move " + row + ".last to " +
                std::to_string(total));
  }
  // Equality fails too: with last 30 and inputOn 30, input would come back no earlier than the
  // final frame. An inputOn of 0 is unset and skipped.
  if (plan.inputOn != 0 && plan.inputOn >= last) {
    error(file, symbolPlace(clip), instance,
          "input comes back on frame " + std::to_string(plan.inputOn) + " (" + row + ".inputOn), not before the last frame " +
              std::to_string(last),
          "the input-on frame must come before the last frame: add frames to " + clip.name + " or correct " + row);
  }
  // Order matters only when both keys are set; equal frames are refused as well.
  if (plan.inputOff != 0 && plan.inputOn != 0 && plan.inputOff >= plan.inputOn) {
    error(file, symbolPlace(clip), instance, "input goes off on frame " + std::to_string(plan.inputOff) +
          ", not before it comes back on frame " + std::to_string(plan.inputOn), "correct " + row);
  }
}

void Checker::error(std::string file, std::string place, std::string instance, std::string what, std::string fix) {
  Problem p{Problem::Severity::Error, std::move(file), std::move(place), std::move(instance), std::move(what),
            std::move(fix)};
  // The formatted line is the key for spotting repeats, so problems that differ in any printed
  // part are kept apart. The key is built before `p` is moved from.
  if (seen_.insert(formatProblem(p)).second) out_.push_back(std::move(p));
}

void Checker::warning(std::string file, std::string place, std::string instance, std::string what, std::string fix) {
  Problem p{Problem::Severity::Warning, std::move(file), std::move(place), std::move(instance), std::move(what),
            std::move(fix)};
  // Shares seen_ with error(), yet the "warning: " prefix in the key keeps a warning from hiding
  // an error with the same text.
  if (seen_.insert(formatProblem(p)).second) out_.push_back(std::move(p));
}

}  // namespace detail

std::vector<Problem> checkClassicGame(const ClassicGameParts& game) {
  // With any part absent nothing is checked, so an empty list from here does not mean the game
  // passed. The Checker dereferences these pointers without testing them again.
  if (!game.movie || !game.content || !game.puzzles || !game.classes) return {};
  return detail::Checker(game).run();
}

// Empty parts are left out along with their punctuation. A full line reads like: file: symbol
// Lock4: 'lock1.b2' is missing; place a clip. Changing the format also changes which problems
// count as repeats.
std::string formatProblem(const Problem& p) {
  std::string line = p.severity == Problem::Severity::Warning ? "warning: " : "";
  line += p.file + ": ";
  if (!p.place.empty()) line += p.place + ": ";
  if (!p.instance.empty()) line += "'" + p.instance + "' ";
  line += p.what;
  if (!p.fix.empty()) line += "; " + p.fix;
  return line;
}

// False for an empty list and for one that holds only warnings.
bool hasErrors(const std::vector<Problem>& problems) {
  return std::any_of(problems.begin(), problems.end(),
                     [](const Problem& p) { return p.severity == Problem::Severity::Error; });
}

}  // namespace eq::tools
