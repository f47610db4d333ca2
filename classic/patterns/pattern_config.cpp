#include "classic/patterns/pattern_config.h"

#include "platform/base/json_fields.h"

#include <algorithm>
#include <cmath>
#include <set>

#include <nlohmann/json.hpp>

namespace eq::classic::patterns {

namespace {

using nlohmann::json;

using Row = JsonFields;

[[noreturn]] void fail(const std::string& place, const std::string& reason) { failAt(place, reason); }

constexpr int kMaxFrame = 100000;

// Keys every row takes.
const std::set<std::string> kCommonKeys = {"inputOff", "inputOn", "last", "reward", "rewardGlint", "flag", "endGame",
                                           "endDelayMs"};

std::set<std::string> withCommon(std::set<std::string> keys) {
  keys.insert(kCommonKeys.begin(), kCommonKeys.end());
  return keys;
}

void readPlan(const Row& r, FramePlan& plan, FinalAction& final) {
  plan.inputOn = r.integer("inputOn", 0, kMaxFrame, 0);
  plan.inputOff = r.integer("inputOff", 0, kMaxFrame, plan.inputOn != 0 ? 2 : 0);
  plan.last = r.integer("last", 0, kMaxFrame, 0);
  if (plan.inputOn != 0 && plan.inputOn <= plan.inputOff)
    fail(r.at("inputOn"), "must come after inputOff (" + std::to_string(plan.inputOff) + ")");
  if (plan.last != 0 && plan.last <= std::max(plan.inputOff, plan.inputOn))
    fail(r.at("last"), "must come after inputOff and inputOn");
  if ((plan.inputOff == 0) != (plan.inputOn == 0))
    fail(r.place(), "inputOff and inputOn go together: give both or set both to 0");
  final.reward = r.text("reward", "");
  final.glint = r.text("rewardGlint", "");
  if (!final.glint.empty() && final.reward.empty())
    fail(r.at("rewardGlint"), "sparkles by a reward, and the row gives no \"reward\"");
  final.flag = r.text("flag", "");
  final.endGame = r.boolean("endGame", false);
  final.endDelayMs = r.integer("endDelayMs", 0, 60000, 300);
}

GatedLook readGatedLook(const Row& r, const std::string& clue) {
  GatedLook look;
  if (!r.has("gatedLook")) return look;
  if (clue.empty()) fail(r.at("gatedLook"), "needs a \"clue\": the look shows that clue flag is still clear");
  Row g(r.get("gatedLook"), r.at("gatedLook"), {"dim", "sign"});
  look.dim = g.boolean("dim", false);
  look.sign = g.text("sign", "");
  if (!look.any()) fail(r.at("gatedLook"), "gives neither \"dim\": true nor a \"sign\"; give one or drop the key");
  return look;
}

DropTargetConfig readDropTarget(const Row& r) {
  DropTargetConfig c;
  c.target = r.text("target");
  std::string kind = r.text("kind");
  if (kind == "counted") {
    c.kind = DropTargetConfig::Kind::Counted;
    c.parts = r.texts("parts", true);
    c.counter = r.text("counter");
    c.threshold = r.integer("threshold", 1, 1000);
    if (r.has("item")) fail(r.at("item"), "belongs to single targets; a counted target has \"parts\"");
  } else if (kind == "single") {
    c.kind = DropTargetConfig::Kind::Single;
    c.item = r.text("item");
    for (const char* key : {"parts", "counter", "threshold"}) {
      if (r.has(key)) fail(r.at(key), "belongs to counted targets");
    }
  } else {
    fail(r.at("kind"), "must be \"counted\" or \"single\", not \"" + kind + "\"");
  }
  readPlan(r, c.plan, c.final);
  return c;
}

DialLockConfig readDialLock(const Row& r) {
  DialLockConfig c;
  c.className = r.text("class");
  c.targets = r.integers("targets", 1, kMaxFrame, true);
  c.clue = r.text("clue", "");
  c.solved = r.text("solved");
  c.document = r.text("document", "");
  c.gatedLook = readGatedLook(r, c.clue);
  readPlan(r, c.plan, c.final);
  return c;
}

// A slot key of a row: the row's prefix and a number, or the number alone.
int slotKey(const SlidePuzzleConfig& c, const std::string& key, const std::string& place) {
  std::string digits = key.size() > c.slotPrefix.size() && key.rfind(c.slotPrefix, 0) == 0 ? key.substr(c.slotPrefix.size()) : key;
  if (digits.empty() || digits.size() > 6 || digits.find_first_not_of("0123456789") != std::string::npos)
    fail(place, "'" + key + "' is not a slot number (" + c.slotPrefix + "N or N)");
  int n = std::stoi(digits);
  if (n < 1 || n > c.slots) fail(place, "slot " + key + " is outside 1.." + std::to_string(c.slots));
  return n;
}

// A mark per token of the row ("startMarks", "groups"): every key names a token.
std::map<std::string, int> perToken(const Row& r, const SlidePuzzleConfig& c, const std::string& key, int lo, int hi) {
  std::map<std::string, int> out;
  if (!r.has(key)) return out;
  for (const auto& [token, value] : r.object(key).items()) {
    std::string place = r.at(key) + "." + token;
    if (!c.tokens.count(token)) fail(place, "names no token of \"tokens\"");
    out[token] = Row::wholeNumber(value, place, lo, hi);
  }
  return out;
}

SlidePuzzleConfig readSlidePuzzle(const Row& r) {
  SlidePuzzleConfig c;
  c.className = r.text("class");
  c.slotPrefix = r.text("slotPrefix", "b");
  if (c.slotPrefix.find_first_of("0123456789.") != std::string::npos)
    fail(r.at("slotPrefix"), "must be letters only: slots are named prefix + number");
  c.slots = r.integer("slots", 1, 1000);
  std::set<int> taken;
  for (const auto& [token, slot] : r.object("tokens").items()) {
    int n = Row::wholeNumber(slot, r.at("tokens") + "." + token, 1, c.slots);
    if (!taken.insert(n).second) fail(r.at("tokens") + "." + token, "slot " + std::to_string(n) + " holds two tokens");
    if (c.slotNumber(token) != 0) fail(r.at("tokens") + "." + token, "is named like a slot; give tokens another prefix");
    c.tokens[token] = n;
  }
  if (r.has("marks")) {
    for (const auto& [slot, mark] : r.object("marks").items()) {
      std::string place = r.at("marks") + "." + slot;
      c.marks[slotKey(c, slot, place)] = Row::wholeNumber(mark, place, 0, 1000000);
    }
  }
  const auto& unmarked = r.list("unmarked");
  for (size_t i = 0; i < unmarked.size(); ++i) {
    std::string place = r.at("unmarked") + "[" + std::to_string(i) + "]";
    if (!unmarked[i].is_string()) fail(place, "must be a slot name");
    int n = slotKey(c, unmarked[i].get<std::string>(), place);
    if (c.marks.count(n)) fail(place, "slot " + std::to_string(n) + " has a mark in \"marks\" too");
    c.marks[n] = SlidePuzzleConfig::kNoMark;
  }
  c.neighbours.assign(c.slots, {});
  for (const auto& [slot, list] : r.object("neighbours").items()) {
    std::string place = r.at("neighbours") + "." + slot;
    int from = slotKey(c, slot, place);
    if (!list.is_array()) fail(place, "must be a list of slot numbers");
    for (size_t i = 0; i < list.size(); ++i) {
      int to = Row::wholeNumber(list[i], place + "[" + std::to_string(i) + "]", 1, c.slots);
      if (to == from) fail(place, "a slot cannot be its own neighbour");
      c.neighbours[from - 1].push_back(to);
    }
  }
  c.startMarks = perToken(r, c, "startMarks", 0, 1000000);
  const auto& glows = r.list("groupGlows");
  for (size_t i = 0; i < glows.size(); ++i) {
    std::string place = r.at("groupGlows") + "[" + std::to_string(i) + "]";
    auto colour = glows[i].is_string() ? parseColor(glows[i].get<std::string>()) : std::nullopt;
    if (!colour) fail(place, "must be a colour \"#rrggbb\"");
    c.groupGlows.push_back(*colour);
  }
  c.groups = perToken(r, c, "groups", 1, std::max<int>(1, static_cast<int>(c.groupGlows.size())));
  if (c.groupGlows.empty() != c.groups.empty()) fail(r.place(), "\"groups\" and \"groupGlows\" go together");
  for (const auto& [token, slot] : c.tokens) {
    if (!c.groups.empty() && !c.groups.count(token)) fail(r.at("groups"), "gives no group for token '" + token + "'");
  }
  for (const auto& [token, mark] : r.object("goal").items()) {
    std::string place = r.at("goal") + "." + token;
    if (!c.tokens.count(token)) fail(place, "names no token of \"tokens\"");
    c.goal[token] = Row::wholeNumber(mark, place, 0, 1000000);
  }
  for (const auto& [token, slot] : c.tokens) {
    if (!c.goal.count(token)) fail(r.at("goal"), "gives no mark for token '" + token + "'");
  }
  c.clue = r.text("clue", "");
  c.solved = r.text("solved");
  std::string moves = r.text("moves", "highlight");
  if (moves == "tap") c.moves = SlidePuzzleConfig::Moves::Tap;
  else if (moves != "highlight") fail(r.at("moves"), "must be \"highlight\" or \"tap\", not \"" + moves + "\"");
  c.waitFrame = r.integer("waitFrame", 1, kMaxFrame, 1);
  c.fedBy = r.text("fedBy", "");
  if (!c.fedBy.empty() && c.waitFrame == 1)
    fail(r.at("fedBy"), "needs a \"waitFrame\" after frame 1: the drop sends the puzzle there");
  c.gatedLook = readGatedLook(r, c.clue);
  readPlan(r, c.plan, c.final);
  if (c.plan.inputOff != 0 && c.plan.inputOff <= c.waitFrame)
    fail(r.at("inputOff"), "must come after waitFrame (" + std::to_string(c.waitFrame) + "): solving plays from the frame after it");
  if (c.plan.last != 0 && c.plan.last <= c.waitFrame) fail(r.at("last"), "must come after waitFrame");
  return c;
}

SequenceLockConfig readSequenceLock(const Row& r) {
  SequenceLockConfig c;
  c.className = r.text("class");
  c.buttons = r.integer("buttons", 1, 100);
  c.clue = r.text("clue", "");
  c.solved = r.text("solved");
  c.openDelayMs = r.integer("openDelayMs", 0, 60000, 300);
  c.gatedLook = readGatedLook(r, c.clue);
  readPlan(r, c.plan, c.final);
  return c;
}

LoopingClueConfig readLoopingClue(const Row& r) {
  LoopingClueConfig c;
  c.className = r.text("class");
  c.loopFrom = r.integer("loopFrom", 2, kMaxFrame);
  c.loopTo = r.integer("loopTo", 1, c.loopFrom - 1);
  c.heldFrame = r.integer("heldFrame", 2, kMaxFrame);
  if (c.heldFrame == c.loopFrom) fail(r.at("heldFrame"), "must differ from loopFrom: the loop would leave it at once");
  c.heldBy = r.text("heldBy", "");
  c.flag = r.text("flag", "");
  return c;
}

template <typename T, typename Read>
void readList(const json& root, const char* key, std::vector<T>& out, const std::set<std::string>& keys, Read read) {
  if (!root.contains(key)) return;
  const json& list = root.at(key);
  if (!list.is_array()) fail(key, "must be a list of rows");
  for (size_t i = 0; i < list.size(); ++i) {
    out.push_back(read(Row(list[i], std::string(key) + "[" + std::to_string(i) + "]", keys)));
  }
}

}  // namespace

int SlidePuzzleConfig::slotNumber(const std::string& name) const {
  if (name.size() <= slotPrefix.size() || name.rfind(slotPrefix, 0) != 0) return 0;
  std::string digits = name.substr(slotPrefix.size());
  if (digits.size() > 6 || digits.find_first_not_of("0123456789") != std::string::npos || digits[0] == '0') return 0;
  int n = std::stoi(digits);
  return n >= 1 && n <= slots ? n : 0;
}

const DropTargetConfig* PatternTable::dropTarget(const std::string& target) const {
  for (const auto& row : dropTargets) {
    if (row.target == target) return &row;
  }
  return nullptr;
}

std::vector<std::string> PatternTable::fieldNames() const {
  std::set<std::string> names;
  auto add = [&](const std::string& n) {
    if (!n.empty()) names.insert(n);
  };
  auto addFinal = [&](const FinalAction& f) {
    add(f.flag);
    if (!f.reward.empty()) add(f.reward + "Taken");
  };
  for (const auto& t : dropTargets) {
    add(t.counter);
    for (const auto& p : t.parts) add(p + "Hitted");
    if (!t.item.empty()) add(t.item + "Hitted");
    addFinal(t.final);
  }
  for (const auto& d : dialLocks) {
    add(d.clue), add(d.solved);
    addFinal(d.final);
  }
  for (const auto& s : slidePuzzles) {
    add(s.clue), add(s.solved);
    if (!s.fedBy.empty()) add(s.fedBy + "Hitted");
    addFinal(s.final);
  }
  for (const auto& q : sequenceLocks) {
    add(q.clue), add(q.solved);
    addFinal(q.final);
  }
  for (const auto& l : loopingClues) {
    add(l.flag);
    if (!l.heldBy.empty()) add(l.heldBy + "Hitted");
  }
  return {names.begin(), names.end()};
}

void PatternTable::setEndDelay(int ms) {
  for (auto& t : dropTargets) t.final.endDelayMs = ms;
  for (auto& d : dialLocks) d.final.endDelayMs = ms;
  for (auto& s : slidePuzzles) s.final.endDelayMs = ms;
  for (auto& q : sequenceLocks) q.final.endDelayMs = ms;
}

Result<PatternTable> parsePatternTable(std::string_view text, const std::string& where) {
  json root = json::parse(text, nullptr, false);
  if (root.is_discarded()) return Error{where, "is not valid JSON; check brackets, commas and quotes"};
  PatternTable table;
  try {
    static const std::set<std::string> kLists = {"dropTargets", "dialLocks", "slidePuzzles", "sequenceLocks",
                                                 "loopingClues"};
    if (!root.is_object()) fail("", "must be a JSON object of pattern lists (\"dropTargets\", \"dialLocks\", ...)");
    for (auto it = root.begin(); it != root.end(); ++it) {
      if (!kLists.count(it.key()) && it.key()[0] != '_')
        fail(it.key(), "unknown key; the table holds \"dropTargets\", \"dialLocks\", \"slidePuzzles\", "
                       "\"sequenceLocks\" and \"loopingClues\"");
    }
    readList(root, "dropTargets", table.dropTargets,
             withCommon({"target", "kind", "parts", "counter", "threshold", "item"}), readDropTarget);
    readList(root, "dialLocks", table.dialLocks,
             withCommon({"class", "targets", "clue", "solved", "document", "gatedLook"}), readDialLock);
    readList(root, "slidePuzzles", table.slidePuzzles,
             withCommon({"class", "slotPrefix", "slots", "tokens", "marks", "unmarked", "neighbours", "startMarks",
                         "groups", "groupGlows", "goal", "clue", "solved", "moves", "waitFrame", "fedBy", "gatedLook"}),
             readSlidePuzzle);
    readList(root, "sequenceLocks", table.sequenceLocks, withCommon({"class", "buttons", "clue", "solved", "openDelayMs", "gatedLook"}),
             readSequenceLock);
    readList(root, "loopingClues", table.loopingClues,
             {"class", "loopFrom", "loopTo", "heldFrame", "heldBy", "flag"}, readLoopingClue);
    std::set<std::string> seen;
    for (size_t i = 0; i < table.dropTargets.size(); ++i) {
      if (!seen.insert(table.dropTargets[i].target).second)
        fail("dropTargets[" + std::to_string(i) + "].target", "'" + table.dropTargets[i].target + "' has two rows");
    }
    seen.clear();
    for (const auto& d : table.dialLocks) {
      if (!seen.insert(d.className).second) fail("dialLocks", "class '" + d.className + "' has two rows");
    }
    for (const auto& s : table.slidePuzzles) {
      if (!seen.insert(s.className).second) fail("slidePuzzles", "class '" + s.className + "' has two rows");
    }
    for (const auto& q : table.sequenceLocks) {
      if (!seen.insert(q.className).second) fail("sequenceLocks", "class '" + q.className + "' has two rows");
    }
    for (const auto& l : table.loopingClues) {
      if (!seen.insert(l.className).second) fail("loopingClues", "class '" + l.className + "' has two rows");
    }
  } catch (const JsonFault& f) {
    return Error{f.place.empty() ? where : where + ": " + f.place, f.reason};
  }
  return table;
}

}  // namespace eq::classic::patterns
