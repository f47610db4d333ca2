#include "classic/patterns/pattern_config.h"

#include "classic/json_fields.h"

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

int slotNumber(const std::string& key, const std::string& place, int slots) {
  std::string digits = key.size() > 1 && key[0] == 'b' ? key.substr(1) : key;
  if (digits.empty() || digits.size() > 6 || digits.find_first_not_of("0123456789") != std::string::npos)
    fail(place, "'" + key + "' is not a slot number");
  int n = std::stoi(digits);
  if (n < 1 || n > slots) fail(place, "slot " + key + " is outside 1.." + std::to_string(slots));
  return n;
}

SlidePuzzleConfig readSlidePuzzle(const Row& r) {
  SlidePuzzleConfig c;
  c.className = r.text("class");
  c.slots = r.integer("slots", 1, 1000);
  std::set<int> taken;
  for (const auto& [token, slot] : r.object("tokens").items()) {
    int n = Row::wholeNumber(slot, r.at("tokens") + "." + token, 1, c.slots);
    if (!taken.insert(n).second) fail(r.at("tokens") + "." + token, "slot " + std::to_string(n) + " holds two tokens");
    c.tokens[token] = n;
  }
  if (r.has("marks")) {
    for (const auto& [slot, mark] : r.object("marks").items()) {
      std::string place = r.at("marks") + "." + slot;
      c.marks[slotNumber(slot, place, c.slots)] = Row::wholeNumber(mark, place, 0, 1000000);
    }
  }
  c.neighbours.assign(c.slots, {});
  for (const auto& [slot, list] : r.object("neighbours").items()) {
    std::string place = r.at("neighbours") + "." + slot;
    int from = slotNumber(slot, place, c.slots);
    if (!list.is_array()) fail(place, "must be a list of slot numbers");
    for (size_t i = 0; i < list.size(); ++i) {
      int to = Row::wholeNumber(list[i], place + "[" + std::to_string(i) + "]", 1, c.slots);
      if (to == from) fail(place, "a slot cannot be its own neighbour");
      c.neighbours[from - 1].push_back(to);
    }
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
  c.gatedLook = readGatedLook(r, c.clue);
  readPlan(r, c.plan, c.final);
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
    addFinal(s.final);
  }
  return {names.begin(), names.end()};
}

void PatternTable::setEndDelay(int ms) {
  for (auto& t : dropTargets) t.final.endDelayMs = ms;
  for (auto& d : dialLocks) d.final.endDelayMs = ms;
  for (auto& s : slidePuzzles) s.final.endDelayMs = ms;
}

Result<PatternTable> parsePatternTable(std::string_view text, const std::string& where) {
  json root = json::parse(text, nullptr, false);
  if (root.is_discarded()) return Error{where, "is not valid JSON; check brackets, commas and quotes"};
  PatternTable table;
  try {
    if (!root.is_object()) fail("", "must be a JSON object with \"dropTargets\", \"dialLocks\" or \"slidePuzzles\"");
    for (auto it = root.begin(); it != root.end(); ++it) {
      if (it.key() != "dropTargets" && it.key() != "dialLocks" && it.key() != "slidePuzzles" && it.key()[0] != '_')
        fail(it.key(), "unknown key; the table holds \"dropTargets\", \"dialLocks\" and \"slidePuzzles\"");
    }
    readList(root, "dropTargets", table.dropTargets,
             withCommon({"target", "kind", "parts", "counter", "threshold", "item"}), readDropTarget);
    readList(root, "dialLocks", table.dialLocks,
             withCommon({"class", "targets", "clue", "solved", "document", "gatedLook"}), readDialLock);
    readList(root, "slidePuzzles", table.slidePuzzles,
             withCommon({"class", "slots", "tokens", "marks", "neighbours", "goal", "clue", "solved", "gatedLook"}),
             readSlidePuzzle);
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
  } catch (const JsonFault& f) {
    return Error{f.place.empty() ? where : where + ": " + f.place, f.reason};
  }
  return table;
}

}  // namespace eq::classic::patterns
