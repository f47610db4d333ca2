/*
 * Turns the puzzle table's JSON into typed rows and refuses the whole table at the first fault.
 * parsePatternTable checks the top-level keys, then readList feeds each row to the reader of its
 * kind, and last come the checks that span rows. Readers fetch some fields in a set order, since
 * later ranges and defaults use earlier values, and all but the looping clue's share readPlan for
 * frames and the final action. A fault travels as an exception and leaves as an Error naming the
 * place.
 */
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

// Reads the frames and final action shared by the row kinds that have an ending. A frame of 0
// means not given. inputOn is read first because it decides inputOff's default: inputOn 40 alone
// gives inputOff 2, while a row with neither gets 0 for both. The frames must rise strictly, so
// inputOff 2, inputOn 40 and last 41 pass, but last 40 fails.
void readPlan(const Row& r, FramePlan& plan, FinalAction& final) {
  plan.inputOn = r.integer("inputOn", 0, kMaxFrame, 0);
  plan.inputOff = r.integer("inputOff", 0, kMaxFrame, plan.inputOn != 0 ? 2 : 0);
  plan.last = r.integer("last", 0, kMaxFrame, 0);
  if (plan.inputOn != 0 && plan.inputOn <= plan.inputOff)
    fail(r.at("inputOn"), "must come after inputOff (" + std::to_string(plan.inputOff) + ")");
  if (plan.last != 0 && plan.last <= std::max(plan.inputOff, plan.inputOn))
    fail(r.at("last"), "must come after inputOff and inputOn");
  // Catches half a pair that the order test lets through: inputOff 5 alone fails here, and so does
  // inputOn 40 with an explicit inputOff of 0.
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

// Takes "b7" or "7" as 7. A lone "b" is kept whole and fails the digit test. At most six digits
// are let through, so std::stoi cannot overflow. Leading zeros pass, so "07" is slot 7 as well.
int slotNumber(const std::string& key, const std::string& place, int slots) {
  std::string digits = key.size() > 1 && key[0] == 'b' ? key.substr(1) : key;
  if (digits.empty() || digits.size() > 6 || digits.find_first_not_of("0123456789") != std::string::npos)
    fail(place, "'" + key + "' is not a slot number");
  int n = std::stoi(digits);
  if (n < 1 || n > slots) fail(place, "slot " + key + " is outside 1.." + std::to_string(slots));
  return n;
}

// "neighbours": {"1": [2, 4], ...} -> [place - 1] -> places, for places 1..count.
std::vector<std::vector<int>> readNeighbours(const Row& r, int count) {
  // Each slot gets a list, empty unless the row names it. Links run one way: {"1": [2]} puts 2 in
  // out[0] and leaves out[1] empty, so a two-way link has to be written under both slots.
  std::vector<std::vector<int>> out(static_cast<size_t>(count));
  for (const auto& [slot, list] : r.object("neighbours").items()) {
    std::string place = r.at("neighbours") + "." + slot;
    int from = slotNumber(slot, place, count);
    if (!list.is_array()) fail(place, "must be a list of slot numbers");
    for (size_t i = 0; i < list.size(); ++i) {
      int to = Row::wholeNumber(list[i], place + "[" + std::to_string(i) + "]", 1, count);
      if (to == from) fail(place, "a slot cannot be its own neighbour");
      out[static_cast<size_t>(from - 1)].push_back(to);
    }
  }
  return out;
}

// A name prefix for a pattern's controls: letters only, so that the number after it is the control's.
std::string namePrefix(const Row& r, const char* key, const char* fallback) {
  std::string p = r.text(key, fallback);
  for (char ch : p) {
    if (!((ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || ch == '_'))
      fail(r.at(key), "'" + p + "' must be letters only: the control's number follows it");
  }
  return p;
}

// The frame the opening plays from: 2 unless the row says later (a first stage stops on 2).
int readPlayFrom(const Row& r, const FramePlan& plan) {
  int from = r.integer("playFrom", 2, kMaxFrame, 2);
  if (plan.last != 0 && from >= plan.last) fail(r.at("playFrom"), "must come before the last frame");
  return from;
}

// Reads the optional look of a lock whose clue is still missing. The caller must have read the
// clue already, since a look without one is refused. A look that would change nothing, such as
// {"dim": false}, is a fault too.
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

// The kind decides which keys are read. Keys of the other kinds are refused by hand here, because
// readList gives all drop targets one shared set of allowed keys.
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
  } else if (kind == "flagCount") {
    c.kind = DropTargetConfig::Kind::FlagCount;
    c.parts = r.texts("parts", true);
    c.threshold = static_cast<int>(c.parts.size());
    for (const char* key : {"counter", "threshold", "item"}) {
      if (r.has(key)) fail(r.at(key), "has no place in a flagCount target: it counts its parts' Hitted flags");
    }
  } else if (kind == "single") {
    c.kind = DropTargetConfig::Kind::Single;
    c.item = r.text("item");
    for (const char* key : {"parts", "counter", "threshold"}) {
      if (r.has(key)) fail(r.at(key), "belongs to counted targets");
    }
  } else {
    fail(r.at("kind"), "must be \"counted\", \"flagCount\" or \"single\", not \"" + kind + "\"");
  }
  readPlan(r, c.plan, c.final);
  return c;
}

DialLockConfig readDialLock(const Row& r) {
  DialLockConfig c;
  c.className = r.text("class");
  c.targets = r.integers("targets", 1, kMaxFrame, true);
  c.dialPrefix = namePrefix(r, "dials", "d");
  c.hand = r.boolean("hand", true);
  c.clue = r.text("clue", "");
  c.solved = r.text("solved");
  c.document = r.text("document", "");
  c.gatedLook = readGatedLook(r, c.clue);
  readPlan(r, c.plan, c.final);
  c.playFrom = readPlayFrom(r, c.plan);
  return c;
}

TapRevealConfig readTapReveal(const Row& r) {
  TapRevealConfig c;
  c.className = r.text("class");
  c.solved = r.text("solved");
  c.hand = r.boolean("hand", true);
  readPlan(r, c.plan, c.final);
  return c;
}

CounterLockConfig readCounterLock(const Row& r) {
  CounterLockConfig c;
  c.className = r.text("class");
  c.buttonPrefix = namePrefix(r, "buttonNames", "b");
  int buttons = r.integer("buttons", 1, 100);
  c.start = r.integer("start", 0, 1000, 0);
  c.targets = r.integers("targets", 0, 100000, true);
  if (static_cast<int>(c.targets.size()) != buttons)
    fail(r.at("targets"), "gives " + std::to_string(c.targets.size()) + " counts for " + std::to_string(buttons) + " buttons");
  for (size_t i = 0; i < c.targets.size(); ++i) {
    // A target equal to the start is allowed; with start 2, a target of 1 could not be reached by
    // counting up and is refused.
    if (c.targets[i] < c.start)
      fail(r.at("targets") + "[" + std::to_string(i) + "]", "lies below the start count; counters only count up");
  }
  if (r.has("event")) {
    std::string e = r.text("event");
    if (e == "press") c.event = ButtonEvent::Press;
    else if (e == "click") c.event = ButtonEvent::Click;
    else fail(r.at("event"), "must be \"press\" or \"click\"");
  }
  c.hand = r.boolean("hand", true);
  if (r.has("counts")) c.countPrefix = namePrefix(r, "counts", "");
  c.display = r.text("display", "");
  c.wrongText = r.text("wrongText", "");
  if (!c.wrongText.empty() && c.display.empty()) fail(r.at("wrongText"), "needs a \"display\" to show it in");
  c.clue = r.text("clue", "");
  c.solved = r.text("solved");
  c.document = r.text("document", "");
  if (r.has("documentWhen")) {
    std::string w = r.text("documentWhen");
    if (w == "solve") c.documentWhen = CounterLockConfig::DocumentWhen::Solve;
    else if (w == "entry") c.documentWhen = CounterLockConfig::DocumentWhen::Entry;
    else if (w == "solveAndEntry") c.documentWhen = CounterLockConfig::DocumentWhen::SolveAndEntry;
    else fail(r.at("documentWhen"), "must be \"solve\", \"entry\" or \"solveAndEntry\"");
    if (c.document.empty()) fail(r.at("documentWhen"), "needs a \"document\"");
  }
  c.gatedLook = readGatedLook(r, c.clue);
  readPlan(r, c.plan, c.final);
  return c;
}

TileSwapConfig readTileSwap(const Row& r) {
  TileSwapConfig c;
  c.className = r.text("class");
  c.tilePrefix = namePrefix(r, "tileNames", "b");
  c.start = r.integers("start", 1, kMaxFrame, true);
  c.goal = r.integers("goal", 1, kMaxFrame, true);
  // The start list fixes the number of tiles. It must be known before the neighbours are read,
  // because it bounds both the slots that have lists and the slots they name.
  const int tiles = static_cast<int>(c.start.size());
  if (static_cast<int>(c.goal.size()) != tiles)
    fail(r.at("goal"), "gives " + std::to_string(c.goal.size()) + " pictures for " + std::to_string(tiles) + " tiles");
  c.neighbours = readNeighbours(r, tiles);
  c.clue = r.text("clue", "");
  c.solved = r.text("solved");
  c.document = r.text("document", "");
  c.gatedLook = readGatedLook(r, c.clue);
  readPlan(r, c.plan, c.final);
  return c;
}

// A slot key of a row: the row's prefix and a number, or the number alone.
int slotKey(const SlidePuzzleConfig& c, const std::string& key, const std::string& place) {
  // Strips the prefix only when something follows it. With prefix "b", "b12" and "12" both give
  // 12, and "b" alone fails below as not a number. The prefix and slot count must be read before
  // the first call.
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

// Reads in dependency order: prefix and slot count first, since slot names are tested against
// them, then tokens, which the start marks, groups and goal refer to. The plan comes last because
// its frames are measured against waitFrame.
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
    // With prefix "b" and 16 slots, a token named "b3" could not be told from slot 3 and is
    // refused, while "b17" is accepted, since no such slot exists.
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
    // Each unmarked slot is added to marks as it is read, so this also refuses a slot listed twice
    // in "unmarked".
    if (c.marks.count(n)) fail(place, "slot " + std::to_string(n) + " has a mark in \"marks\" too");
    c.marks[n] = SlidePuzzleConfig::kNoMark;
  }
  // Sized to all slots before any key is read, so a slot without an entry has an empty list and
  // slot n is found at n - 1. As in readNeighbours, links run one way.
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
  // Groups number the glows from 1: three glows allow 1 to 3. With no glows the upper bound stays
  // 1, which keeps the range valid and lets a group of 1 reach the next test, where the missing
  // glows are reported.
  c.groups = perToken(r, c, "groups", 1, std::max<int>(1, static_cast<int>(c.groupGlows.size())));
  if (c.groupGlows.empty() != c.groups.empty()) fail(r.place(), "\"groups\" and \"groupGlows\" go together");
  for (const auto& [token, slot] : c.tokens) {
    if (!c.groups.empty() && !c.groups.count(token)) fail(r.at("groups"), "gives no group for token '" + token + "'");
  }
  // The goal must match the tokens exactly. This loop refuses names that are no token, and the
  // next refuses tokens left without a mark.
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
  c.pickedSign = r.text("pickedSign", "");
  c.litSign = r.text("litSign", "");
  c.movedSign = r.text("movedSign", "");
  if ((!c.pickedSign.empty() || !c.litSign.empty()) && c.moves == SlidePuzzleConfig::Moves::Tap)
    fail(r.place(), "\"pickedSign\" and \"litSign\" go with \"highlight\" moves: a tap picks and lights nothing");
  if (!c.fedBy.empty() && c.waitFrame == 1)
    fail(r.at("fedBy"), "needs a \"waitFrame\" after frame 1: the drop sends the puzzle there");
  c.gatedLook = readGatedLook(r, c.clue);
  readPlan(r, c.plan, c.final);
  // The default inputOff of 2 is caught here too: inputOn 40 with waitFrame 5 and no inputOff
  // gives 2, which is not after 5, so such a row must write its own, from 6 to 39.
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
  // Keeps the jump backwards: loopFrom 20 allows 1 to 19, and the smallest loopFrom, 2, leaves
  // only 1. loopFrom has to be read first.
  c.loopTo = r.integer("loopTo", 1, c.loopFrom - 1);
  c.heldFrame = r.integer("heldFrame", 2, kMaxFrame);
  if (c.heldFrame == c.loopFrom) fail(r.at("heldFrame"), "must differ from loopFrom: the loop would leave it at once");
  c.heldBy = r.text("heldBy", "");
  c.flag = r.text("flag", "");
  return c;
}

// An absent list leaves out empty, so a game names only the patterns it uses. Each row is given
// its place, such as dialLocks[2] for the third row, for use in fault messages. The order of the
// rows is kept.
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

// Answers 0 for a name that is no slot, and unlike slotKey raises no fault. With prefix "b" and 16
// slots, "b12" gives 12, while "b17", "b", "12" and "b012" give 0. Refusing a leading zero leaves
// each slot just one name.
int SlidePuzzleConfig::slotNumber(const std::string& name) const {
  if (name.size() <= slotPrefix.size() || name.rfind(slotPrefix, 0) != 0) return 0;
  std::string digits = name.substr(slotPrefix.size());
  if (digits.size() > 6 || digits.find_first_not_of("0123456789") != std::string::npos || digits[0] == '0') return 0;
  int n = std::stoi(digits);
  return n >= 1 && n <= slots ? n : 0;
}

// Searches in table order and gives null for an unknown name. The pointer leads into the vector,
// so it ends with the table and must not be kept across a change to dropTargets.
const DropTargetConfig* PatternTable::dropTarget(const std::string& target) const {
  for (const auto& row : dropTargets) {
    if (row.target == target) return &row;
  }
  return nullptr;
}

// Gathers names of flags and counters that the rows refer to, with their suffixes added: an item
// "key" gives "keyHitted". The set drops duplicates, so a clue shared by two locks is listed once,
// and the result is sorted. A new row kind needs a loop of its own here.
std::vector<std::string> PatternTable::fieldNames() const {
  std::set<std::string> names;
  auto add = [&](const std::string& n) {
    if (!n.empty()) names.insert(n);
  };
  auto addFinal = [&](const FinalAction& f) {
    add(f.flag);
    // An empty reward must be skipped before the suffix is added, or the list would hold a bare
    // "Taken"; the same goes for item, fedBy and heldBy with "Hitted".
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
  for (const auto& t : tapReveals) {
    add(t.solved);
    addFinal(t.final);
  }
  for (const auto& c : counterLocks) {
    add(c.clue), add(c.solved);
    addFinal(c.final);
  }
  for (const auto& t : tileSwaps) {
    add(t.clue), add(t.solved);
    addFinal(t.final);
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

// Overwrites the delay in each row, even one the row set itself: with ms 500, a row that gave
// endDelayMs 200 ends up with 500. Looping clues are left out because they have no final action. A
// new kind that has one must be added here.
void PatternTable::setEndDelay(int ms) {
  for (auto& t : dropTargets) t.final.endDelayMs = ms;
  for (auto& d : dialLocks) d.final.endDelayMs = ms;
  for (auto& s : slidePuzzles) s.final.endDelayMs = ms;
  for (auto& t : tapReveals) t.final.endDelayMs = ms;
  for (auto& c : counterLocks) c.final.endDelayMs = ms;
  for (auto& t : tileSwaps) t.final.endDelayMs = ms;
  for (auto& q : sequenceLocks) q.final.endDelayMs = ms;
}

Result<PatternTable> parsePatternTable(std::string_view text, const std::string& where) {
  json root = json::parse(text, nullptr, false);
  if (root.is_discarded()) return Error{where, "is not valid JSON; check brackets, commas and quotes"};
  PatternTable table;
  try {
    static const std::set<std::string> kLists = {"dropTargets", "dialLocks", "slidePuzzles", "sequenceLocks",
                                                 "loopingClues", "tapReveals", "counterLocks", "tileSwaps"};
    const char* kListNames = "\"dropTargets\", \"dialLocks\", \"slidePuzzles\", \"sequenceLocks\", \"loopingClues\", "
                             "\"tapReveals\", \"counterLocks\" and \"tileSwaps\"";
    if (!root.is_object()) fail("", std::string("must be a JSON object holding ") + kListNames);
    for (auto it = root.begin(); it != root.end(); ++it) {
      // Keys that begin with an underscore are let through and not read, so they can hold notes.
      // An empty key is refused, since its first character reads as the terminating zero. A
      // misspelt list name has to fail here, because readList would take the list for an absent
      // one.
      if (!kLists.count(it.key()) && it.key()[0] != '_')
        fail(it.key(), std::string("unknown key; the table holds ") + kListNames);
    }
    readList(root, "dropTargets", table.dropTargets,
             withCommon({"target", "kind", "parts", "counter", "threshold", "item"}), readDropTarget);
    readList(root, "dialLocks", table.dialLocks,
             withCommon({"class", "targets", "dials", "hand", "playFrom", "clue", "solved", "document", "gatedLook"}),
             readDialLock);
    readList(root, "slidePuzzles", table.slidePuzzles,
             withCommon({"class", "slotPrefix", "slots", "tokens", "marks", "unmarked", "neighbours", "startMarks",
                         "groups", "groupGlows", "goal", "clue", "solved", "moves", "waitFrame", "fedBy", "pickedSign",
                         "litSign", "movedSign", "gatedLook"}),
             readSlidePuzzle);
    readList(root, "sequenceLocks", table.sequenceLocks, withCommon({"class", "buttons", "clue", "solved", "openDelayMs", "gatedLook"}),
             readSequenceLock);
    // Does not take the common keys: the row has no plan or reward, and its flag is the clue flag
    // that readLoopingClue reads.
    readList(root, "loopingClues", table.loopingClues,
             {"class", "loopFrom", "loopTo", "heldFrame", "heldBy", "flag"}, readLoopingClue);
    readList(root, "tapReveals", table.tapReveals, withCommon({"class", "solved", "hand"}), readTapReveal);
    readList(root, "counterLocks", table.counterLocks,
             withCommon({"class", "buttons", "buttonNames", "start", "targets", "event", "hand", "counts", "display",
                         "wrongText", "clue", "solved", "document", "documentWhen", "gatedLook"}),
             readCounterLock);
    readList(root, "tileSwaps", table.tileSwaps,
             withCommon({"class", "tileNames", "start", "goal", "neighbours", "clue", "solved", "document", "gatedLook"}),
             readTileSwap);
    // dropTarget returns the first match, so a second row for one target would never be found.
    std::set<std::string> seen;
    for (size_t i = 0; i < table.dropTargets.size(); ++i) {
      if (!seen.insert(table.dropTargets[i].target).second)
        fail("dropTargets[" + std::to_string(i) + "].target", "'" + table.dropTargets[i].target + "' has two rows");
    }
    // Cleared once, before the class lists, and not between them: a class must be unique across
    // all seven kinds, not just within its own. If a class has a row in dialLocks and another in
    // tileSwaps, the fault is reported at tileSwaps, which is checked later.
    seen.clear();
    for (const auto& d : table.dialLocks) {
      if (!seen.insert(d.className).second) fail("dialLocks", "class '" + d.className + "' has two rows");
    }
    for (const auto& s : table.slidePuzzles) {
      if (!seen.insert(s.className).second) fail("slidePuzzles", "class '" + s.className + "' has two rows");
    }
    for (const auto& t : table.tapReveals) {
      if (!seen.insert(t.className).second) fail("tapReveals", "class '" + t.className + "' has two rows");
    }
    for (const auto& c : table.counterLocks) {
      if (!seen.insert(c.className).second) fail("counterLocks", "class '" + c.className + "' has two rows");
    }
    for (const auto& t : table.tileSwaps) {
      if (!seen.insert(t.className).second) fail("tileSwaps", "class '" + t.className + "' has two rows");
    }
    for (const auto& q : table.sequenceLocks) {
      if (!seen.insert(q.className).second) fail("sequenceLocks", "class '" + q.className + "' has two rows");
    }
    for (const auto& l : table.loopingClues) {
      if (!seen.insert(l.className).second) fail("loopingClues", "class '" + l.className + "' has two rows");
    }
  } catch (const JsonFault& f) {
    // A fault with no place of its own, such as a root that is no object, names just the table;
    // otherwise the place follows it, such as dropTargets[1].target.
    return Error{f.place.empty() ? where : where + ": " + f.place, f.reason};
  }
  return table;
}

}  // namespace eq::classic::patterns
