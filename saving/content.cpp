/*
 * Turns the JSON text of a saving game's rules into a SavingContent, or into an Error naming the
 * first place that fails a check. Items are read first, because drop rules, windows and removals
 * check their item numbers against the tooltip table built from them. Flag and counter names are
 * looked up in a default Data, so a misspelt name is caught at load and not during play. A failed
 * check travels as a JsonFault to parseSavingContent, which turns it into the returned Error.
 */
#include "saving/content.h"

#include <set>

#include <nlohmann/json.hpp>

#include "platform/base/json_fields.h"
#include "saving/data_store.h"
#include "saving/save_record.h"

namespace eq::saving {

namespace {

using nlohmann::json;
using Obj = JsonFields;

// Built once, on the first call. Callers only test the returned field pointers for null, so the
// values in this store play no part.
const Data& fieldNames() {
  static const Data kData;  // only its field names are asked for
  return kData;
}

void needFlag(const std::string& place, const std::string& name) {
  if (!fieldNames().flagField(name)) {
    failAt(place, "'" + name + "' is not a flag of the store (t1..t100, h1..h100, door1..door30, seen_c1.., code_c1..)");
  }
}

// A name with "{item}" stands for a different flag per item: "h{item}" with items 7 and 8 needs
// both h7 and h8 to exist.
void needFlagForItems(const std::string& place, const std::string& name, const std::vector<int>& items) {
  for (int item : items) needFlag(place, DropRule::forItem(name, item));
}

// Needs parseItems to have filled the tooltips, as does itemNumber. The index is added to the
// place so the error points at the single bad entry.
std::vector<int> itemList(const Obj& o, const std::string& key, const SavingContent& c) {
  std::vector<int> items = o.integers(key, 1, kMaxItemNumber, true);
  for (size_t i = 0; i < items.size(); ++i) {
    if (!c.hasItem(items[i])) failAt(o.at(key) + "[" + std::to_string(i) + "]", "is not an item of \"items\"");
  }
  return items;
}

int itemNumber(const Obj& o, const std::string& key, const SavingContent& c) {
  int n = o.integer(key, 1, kMaxItemNumber);
  if (!c.hasItem(n)) failAt(o.at(key), "is not an item of \"items\"");
  return n;
}

// The tooltip table is indexed directly by item number, and an empty name doubles as "no such
// item". Listing only items 1 and 4 gives five entries, with 0, 2 and 3 empty, so hasItem(3) is
// false.
void parseItems(const Obj& top, SavingContent& c) {
  const json& list = top.get("items");
  if (!list.is_array() || list.empty()) failAt("items", "must be a non-empty list");
  c.tooltips.assign(1, "");
  for (size_t i = 0; i < list.size(); ++i) {
    Obj o(list[i], "items[" + std::to_string(i) + "]", {"number", "name"});
    int n = o.integer("number", 1, kMaxItemNumber);
    // Numbers may come in any order, so a slot beyond the current end is new, and one inside it is
    // a repeat only if it already has a name.
    if (static_cast<size_t>(n) < c.tooltips.size() && !c.tooltips[static_cast<size_t>(n)].empty())
      failAt(o.at("number"), "item " + std::to_string(n) + " is listed twice");
    if (c.tooltips.size() <= static_cast<size_t>(n)) c.tooltips.resize(static_cast<size_t>(n) + 1);
    c.tooltips[static_cast<size_t>(n)] = o.text("name");
  }
}

DropRule parseRule(const json& j, const std::string& place, const SavingContent& c) {
  Obj o(j, place,
        {"view", "items", "when", "target", "targetLabel", "freesSlot", "sets", "play", "count", "show", "whenAll", "then"});
  DropRule r;
  r.view = o.text("view");
  r.items = itemList(o, "items", c);
  if (o.has("when")) {
    const json& when = o.object("when");
    for (auto it = when.begin(); it != when.end(); ++it) {
      needFlag(o.at("when") + "." + it.key(), it.key());
      if (!it.value().is_boolean()) failAt(o.at("when") + "." + it.key(), "must be true or false");
      r.when.emplace_back(it.key(), it.value().get<bool>());
    }
  }
  r.target = o.text("target");
  r.targetLabel = o.text("targetLabel", "");
  r.freesSlot = o.boolean("freesSlot", true);
  r.sets = o.text("sets");
  needFlagForItems(o.at("sets"), r.sets, r.items);
  // The default 0 lies outside the accepted range 1..100000, so it can stand for "no play at
  // once".
  r.play = o.integer("play", 1, 100000, 0);
  r.count = o.text("count", "");
  // numberField also knows the stack sizes, so "bull" would pass that test alone. The length test
  // rejects it and also keeps size() - 5 from wrapping below zero.
  if (!r.count.empty() && (r.count.size() < 6 || !fieldNames().numberField(r.count) ||
                           r.count.substr(r.count.size() - 5) != "count"))
    failAt(o.at("count"), "'" + r.count + "' is not a counter of the store (bullcount .. oullcount)");
  r.show = o.text("show", "");
  // Without a counter there would be no number to put in place of "{count}".
  if (r.show.find("{count}") != std::string::npos && r.count.empty())
    failAt(o.at("show"), "\"{count}\" needs a \"count\"");
  if (o.has("whenAll")) {
    Obj w(o.get("whenAll"), o.at("whenAll"), {"prefix", "first", "count"});
    r.whenAll.prefix = w.text("prefix");
    r.whenAll.first = w.integer("first", 1, 100);
    r.whenAll.count = w.integer("count", 1, 100);
    // first and count may each be 100, so a run can pass the end of its family: prefix "h", first
    // 100, count 2 fails on h101.
    for (int k = 0; k < r.whenAll.count; ++k) needFlag(w.at("prefix"), r.whenAll.prefix + std::to_string(r.whenAll.first + k));
    if (!o.has("then")) failAt(o.at("then"), "is missing: say what a complete set does (play, sets)");
  }
  // whenAll and then are only accepted together; each branch checks for the other, since either
  // could be the one present.
  if (o.has("then")) {
    if (!o.has("whenAll")) failAt(o.at("whenAll"), "is missing: \"then\" needs the flags that complete the set");
    Obj t(o.get("then"), o.at("then"), {"play", "afterMs", "sets"});
    r.thenPlay = t.integer("play", 1, 100000, 0);
    r.thenAfterMs = t.integer("afterMs", 0, 60000, 0);
    r.thenSets = t.text("sets", "");
    if (!r.thenSets.empty()) needFlag(t.at("sets"), r.thenSets);
    // A delay alone is refused, because afterMs has no effect without a frame to play or a flag to
    // set.
    if (!r.thenPlay && r.thenSets.empty()) failAt(o.at("then"), "must play the target or set a flag");
  }
  return r;
}

}  // namespace

bool DropRule::takes(int item) const {
  for (int n : items) {
    if (n == item) return true;
  }
  return false;
}

std::string DropRule::forItem(const std::string& text, int item) {
  std::string out = text;
  // Searching from the start again after each replacement still ends, because the number put in
  // can never contain "{item}". Other placeholders, such as "{count}", are left as they are.
  for (size_t at = out.find("{item}"); at != std::string::npos; at = out.find("{item}")) {
    out.replace(at, 6, std::to_string(item));
  }
  return out;
}

// The pointer refers into innerWindows, so adding a window may invalidate it.
const InnerWindow* SavingContent::windowOfItem(int item) const {
  for (const InnerWindow& w : innerWindows) {
    if (w.item == item) return &w;
  }
  return nullptr;
}

Result<SavingContent> parseSavingContent(std::string_view text, const std::string& where) {
  // The last three arguments mean no callback, no exceptions and comments allowed; a syntax error
  // therefore comes back as a discarded value instead of being thrown.
  json j = json::parse(text.begin(), text.end(), nullptr, false, true);
  if (j.is_discarded()) return Error{where, "is not valid JSON; check brackets, commas and quotes"};
  try {
    Obj top(j, "", {"_about", "items", "dropRules", "innerWindows", "startRemovals", "clueViews"});
    SavingContent c;
    parseItems(top, c);
    const json& rules = top.list("dropRules");
    for (size_t i = 0; i < rules.size(); ++i) c.dropRules.push_back(parseRule(rules[i], "dropRules[" + std::to_string(i) + "]", c));
    const json& windows = top.list("innerWindows");
    std::set<std::string> windowLabels;
    for (size_t i = 0; i < windows.size(); ++i) {
      Obj o(windows[i], "innerWindows[" + std::to_string(i) + "]", {"item", "window", "leavesOnCloseWhen"});
      // Braced initialisers are evaluated left to right, so a bad item is reported before a bad
      // window.
      InnerWindow w{itemNumber(o, "item", c), o.text("window"), o.text("leavesOnCloseWhen", "")};
      if (w.window.rfind("iner", 0) != 0) failAt(o.at("window"), "an inner window's label begins with \"iner\"");
      if (!w.leavesOnCloseWhen.empty()) needFlag(o.at("leavesOnCloseWhen"), w.leavesOnCloseWhen);
      // windowOfItem sees only the windows accepted so far, so this must run before the push_back
      // or every row would collide with itself. With the label set below, it keeps items and
      // windows paired one to one.
      if (c.windowOfItem(w.item)) failAt(o.at("item"), "item " + std::to_string(w.item) + " already opens a window");
      if (!windowLabels.insert(w.window).second) failAt(o.at("window"), "another item opens \"" + w.window + "\"");
      c.innerWindows.push_back(w);
    }
    const json& removals = top.list("startRemovals");
    for (size_t i = 0; i < removals.size(); ++i) {
      Obj o(removals[i], "startRemovals[" + std::to_string(i) + "]", {"item", "when"});
      StartRemoval r{itemNumber(o, "item", c), o.texts("when", true)};
      // Each flag of the list must exist, though a fault names the whole "when" and not the entry.
      for (const auto& f : r.when) needFlag(o.at("when"), f);
      c.startRemovals.push_back(r);
    }
    const json& clues = top.list("clueViews");
    for (size_t i = 0; i < clues.size(); ++i) {
      Obj o(clues[i], "clueViews[" + std::to_string(i) + "]", {"frame", "sets"});
      ClueView v{o.integer("frame", 1, 100000), o.text("sets")};
      needFlag(o.at("sets"), v.sets);
      c.clueViews.push_back(v);
    }
    return c;
  } catch (const JsonFault& f) {
    // A fault in the outermost object has an empty place, which would leave the message starting
    // with a bare colon.
    return Error{where, (f.place.empty() ? std::string("top level") : f.place) + ": " + f.reason};
  }
}

}  // namespace eq::saving
