/*
 * Turns Quenby's clip JSON into a ClipTable, refusing the whole text at the first fault.
 * parseClipTable checks the syntax, parseAll walks the lists, and rows runs a small parser on each
 * row, which checks flags against the store and frames against their order. A fault is thrown with
 * its place and becomes an Error only in parseClipTable, so no half-filled table is returned.
 */
#include "games/quenby/clip_config.h"

#include <set>

#include <nlohmann/json.hpp>

#include "platform/base/json_fields.h"
#include "saving/data_store.h"

namespace eq::quenby {

namespace {

using nlohmann::json;
using Obj = JsonFields;

// Looks the name up in a default Data, built once, so a misspelt flag is refused at load instead
// of turning up in play. The fault is placed at key, the field that held the name.
void needFlag(const Obj& o, const std::string& key, const std::string& name) {
  static const saving::Data kNames;
  if (!kNames.flagField(name)) failAt(o.at(key), "'" + name + "' is not a flag of the store");
}

std::string flagAt(const Obj& o, const std::string& key) {
  std::string f = o.text(key);
  needFlag(o, key, f);
  return f;
}

// An absent key gives "", meaning no flag; a key that is present must name a real one.
std::string optionalFlag(const Obj& o, const std::string& key) {
  if (!o.has(key)) return "";
  return flagAt(o, key);
}

// inputOff < inputOn <= last; inputOn defaults to the frame before the last.
FramePlan plan(const Obj& o, int defaultOff = 2) {
  FramePlan p;
  p.last = o.integer("last", 1, 10000);
  p.inputOff = o.integer("inputOff", 1, 10000, defaultOff);
  // With last 9 the default is 8, and 2 < 8 <= 9 holds. With last 3 it is 2, which does not come
  // after the default inputOff of 2, so such a row is refused unless it gives its own frames.
  p.inputOn = o.integer("inputOn", 1, 10000, p.last > 1 ? p.last - 1 : 1);
  // A one-frame clip has no animation to order, so the check is skipped for it.
  if (p.last > 1 && !(p.inputOff < p.inputOn && p.inputOn <= p.last))
    failAt(o.place(), "frames must run inputOff < inputOn <= last (" + std::to_string(p.inputOff) + ", " +
                          std::to_string(p.inputOn) + ", " + std::to_string(p.last) + ")");
  return p;
}

SharedItem sharedItem(const Obj& o, const std::string& key) {
  Obj s(o.get(key), o.at(key), {"item", "leavesWhen"});
  SharedItem out{s.integer("item", 1, 100), s.texts("leavesWhen", true)};
  for (const auto& f : out.leavesWhen) needFlag(s, "leavesWhen", f);
  return out;
}

// parse reads one element; its place, such as doors[2] for the third door, goes into the fault
// messages. names is shared by all the lists, so an instance name may appear once in the whole
// table, even across kinds of clip.
template <typename Row, typename Fn>
void rows(const Obj& top, const std::string& key, std::vector<Row>& out, std::set<std::string>& names, Fn parse) {
  const json& list = top.list(key);
  for (size_t i = 0; i < list.size(); ++i) {
    std::string place = key + "[" + std::to_string(i) + "]";
    Row r = parse(list[i], place);
    if (!names.insert(r.instance).second) failAt(place + ".instance", "'" + r.instance + "' has a row already");
    out.push_back(std::move(r));
  }
}

// Reads both kinds of lock. A sequence answer holds button numbers, so with 4 buttons its values
// run from 1 to 4; a digit answer holds frames, up to 1000. Either way there must be one value per
// button: 3 values for 4 buttons are refused.
LockRow lockRow(const json& j, const std::string& place, bool sequence) {
  Obj o(j, place, {"instance", "buttons", "answer", "clue", "flag", "takesItem", "inputOff", "inputOn", "last"});
  LockRow r;
  r.instance = o.text("instance");
  r.buttons = o.integer("buttons", 1, 20);
  r.answer = o.integers("answer", 1, sequence ? r.buttons : 1000, true);
  if (static_cast<int>(r.answer.size()) != r.buttons)
    failAt(o.at("answer"), "must give one value for each of the " + std::to_string(r.buttons) + " buttons");
  r.clue = flagAt(o, "clue");
  r.flag = flagAt(o, "flag");
  // The default 0 lies outside the allowed range and stands for no item.
  r.takesItem = o.integer("takesItem", 1, 100, 0);
  r.plan = plan(o);
  return r;
}

ClipTable parseAll(const json& j) {
  Obj top(j, "", {"_about", "doors", "switchDoors", "digitLocks", "sequenceLocks", "singleTargets", "setTargets",
                  "countTargets", "twoStageTargets", "sharedItemTargets", "endTargets"});
  ClipTable t;
  std::set<std::string> names;
  rows(top, "doors", t.doors, names, [](const json& v, const std::string& place) {
    Obj o(v, place, {"instance", "flag", "inputOff", "inputOn", "last"});
    return DoorRow{o.text("instance"), flagAt(o, "flag"), plan(o)};
  });
  rows(top, "switchDoors", t.switchDoors, names, [](const json& v, const std::string& place) {
    Obj o(v, place, {"instance", "switchFlag", "doorFlag", "inputOff", "inputOn", "last"});
    // inputOff defaults to 8 here. With both frames left out, last 10 passes (8 < 9) and last 9
    // does not (8 < 8).
    return SwitchDoorRow{o.text("instance"), flagAt(o, "switchFlag"), flagAt(o, "doorFlag"), plan(o, 8)};
  });
  rows(top, "digitLocks", t.digitLocks, names, [](const json& v, const std::string& place) { return lockRow(v, place, false); });
  rows(top, "sequenceLocks", t.sequenceLocks, names, [](const json& v, const std::string& place) { return lockRow(v, place, true); });
  rows(top, "singleTargets", t.singleTargets, names, [](const json& v, const std::string& place) {
    Obj o(v, place, {"instance", "useFlag", "endSets", "code", "inputOff", "inputOn", "last"});
    TargetRow r;
    r.instance = o.text("instance");
    r.useFlag = flagAt(o, "useFlag");
    r.endSets = optionalFlag(o, "endSets");
    if (o.has("code")) {
      Obj c(o.get("code"), o.at("code"), {"child", "usedWhen"});
      r.codeChild = c.text("child");
      r.codeUsedWhen = flagAt(c, "usedWhen");
    }
    r.plan = plan(o);
    return r;
  });
  rows(top, "setTargets", t.setTargets, names, [](const json& v, const std::string& place) {
    Obj o(v, place, {"instance", "items", "endSets", "inputOff", "inputOn", "last"});
    TargetRow r;
    r.instance = o.text("instance");
    r.items = o.integers("items", 1, saving::kItemFlagCount, true);
    r.endSets = optionalFlag(o, "endSets");
    r.plan = plan(o);
    return r;
  });
  rows(top, "countTargets", t.countTargets, names, [](const json& v, const std::string& place) {
    Obj o(v, place, {"instance", "counter", "parts", "inputOff", "inputOn", "last"});
    TargetRow r;
    r.instance = o.text("instance");
    r.counter = o.text("counter");
    // Counters are number fields of the store, not flags, so needFlag cannot check them.
    static const saving::Data kNames;
    if (!kNames.numberField(r.counter)) failAt(o.at("counter"), "'" + r.counter + "' is not a counter of the store");
    r.parts = o.integer("parts", 1, 20);
    r.plan = plan(o);
    return r;
  });
  rows(top, "twoStageTargets", t.twoStageTargets, names, [](const json& v, const std::string& place) {
    Obj o(v, place, {"instance", "firstFlag", "secondFlag", "firstInputOn", "secondFrom", "sharedItem", "inputOn", "last"});
    TargetRow r;
    r.instance = o.text("instance");
    r.firstFlag = flagAt(o, "firstFlag");
    r.secondFlag = flagAt(o, "secondFlag");
    r.firstInputOn = o.integer("firstInputOn", 3, 10000);
    r.secondFrom = o.integer("secondFrom", 3, 10000);
    r.shared = sharedItem(o, "sharedItem");
    // inputOff is not a key of this row; the start of the second stage takes its place. Together
    // with the check below, an animated row runs firstInputOn < secondFrom < inputOn <= last, as
    // in 10, 11, 19, 20.
    r.plan = plan(o, r.secondFrom);
    if (!(r.firstInputOn < r.secondFrom)) failAt(o.at("secondFrom"), "the second stage starts after the first ends");
    return r;
  });
  rows(top, "sharedItemTargets", t.sharedItemTargets, names, [](const json& v, const std::string& place) {
    Obj o(v, place, {"instance", "doneFlag", "endSets", "sharedItem", "inputOff", "inputOn", "last"});
    TargetRow r;
    r.instance = o.text("instance");
    r.doneFlag = flagAt(o, "doneFlag");
    r.endSets = optionalFlag(o, "endSets");
    r.shared = sharedItem(o, "sharedItem");
    r.plan = plan(o);
    return r;
  });
  rows(top, "endTargets", t.endTargets, names, [](const json& v, const std::string& place) {
    Obj o(v, place, {"instance", "useFlag", "endDelayMs", "inputOff", "inputOn", "last"});
    TargetRow r;
    r.instance = o.text("instance");
    r.useFlag = flagAt(o, "useFlag");
    r.endDelayMs = o.integer("endDelayMs", 0, 60000);
    r.plan = plan(o);
    return r;
  });
  return t;
}

}  // namespace

Result<ClipTable> parseClipTable(std::string_view text, const std::string& where) {
  // Parses without exceptions and allows comments in the text; bad syntax comes back as a
  // discarded value.
  json root = json::parse(text.begin(), text.end(), nullptr, false, true);
  if (root.is_discarded()) return Error{where, "is not valid JSON; check brackets, commas and quotes"};
  try {
    return parseAll(root);
  } catch (const JsonFault& f) {
    return Error{where, (f.place.empty() ? std::string("top level") : f.place) + ": " + f.reason};
  }
}

}  // namespace eq::quenby
