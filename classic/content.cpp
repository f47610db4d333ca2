/*
 * Turns the JSON text of a classic game's tables into a ClassicContent, or into one Error naming
 * the first place at fault. Parsing runs top down: each table's rows are read as objects with a
 * fixed list of known keys, and a bad value throws a fault that only the public entry point
 * catches. Order matters, since hotspot rows are checked against view rows already stored. The
 * cross-check of flags and counters runs last, over the finished tables, so that drops and view
 * entry can build flag names from item names without meeting an undeclared one.
 */
#include "classic/content.h"

#include "platform/base/json_fields.h"

#include <cmath>
#include <set>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace eq::classic {

namespace {

using nlohmann::json;

using Obj = JsonFields;

[[noreturn]] void fail(const std::string& place, const std::string& reason) { failAt(place, reason); }

// An absent key gives the fallback, but a key that is present must match one of the options
// exactly. The list of allowed words is gathered while searching, so it is complete by the time
// the failure message needs it.
template <typename E>
E choice(const Obj& o, const std::string& key, const std::vector<std::pair<const char*, E>>& options, E fallback) {
  if (!o.has(key)) return fallback;
  std::string v = o.text(key);
  std::string allowed;
  for (const auto& [name, value] : options) {
    if (v == name) return value;
    allowed += allowed.empty() ? "" : ", ";
    allowed += std::string("\"") + name + "\"";
  }
  fail(o.at(key), "\"" + v + "\" is not one of " + allowed);
}

Variant parseVariant(const json& j) {
  Obj o(j, "variant",
        {"mainViews", "slotsInView", "hotspotRouting", "closeButton", "moreGames", "playAgainDelayMs",
         "delayedEndMs", "endScreen", "closerLook"});
  // Starts from the struct's own defaults and passes each one back as the fallback, so a table
  // lists only what differs. Without "mainViews", for example, the value stays 4.
  Variant v;
  v.mainViews = o.integer("mainViews", 1, 99, v.mainViews);
  v.slotsInView = o.integer("slotsInView", 1, 99, v.slotsInView);
  v.hotspotRouting = choice<HotspotRouting>(o, "hotspotRouting",
                                            {{"perView", HotspotRouting::PerView}, {"zoomTable", HotspotRouting::ZoomTable}},
                                            v.hotspotRouting);
  std::vector<std::pair<const char*, ButtonEvent>> events = {{"press", ButtonEvent::Press}, {"click", ButtonEvent::Click}};
  v.closeButton = choice(o, "closeButton", events, v.closeButton);
  v.moreGames = choice(o, "moreGames", events, v.moreGames);
  v.playAgainDelayMs = o.integer("playAgainDelayMs", 0, 60000, v.playAgainDelayMs);
  v.delayedEndMs = o.integer("delayedEndMs", 0, 60000, v.delayedEndMs);
  v.endScreenAtOnce = choice<bool>(o, "endScreen", {{"delayed", false}, {"atOnce", true}}, false);
  v.closerLook = o.text("closerLook", "");
  return v;
}

ViewRow parseView(const json& j, const std::string& place) {
  Obj o(j, place, {"view", "kind", "hotspots", "hideWhenTaken", "holdFrame", "items", "flags", "looks"});
  ViewRow r;
  r.view = o.text("view");
  r.kind = choice<ViewKind>(o, "kind",
                            {{"main", ViewKind::Main}, {"closeup", ViewKind::CloseUp},
                             {"document", ViewKind::Document}, {"end", ViewKind::End}},
                            ViewKind::CloseUp);
  // The CloseUp fallback above never gets out of this function: a row without a kind is refused
  // here, so each view has to state what it is.
  if (!o.has("kind")) fail(o.at("kind"), "is missing (main, closeup, document or end)");
  r.hotspots = o.integers("hotspots", 1, 100000);
  r.hideWhenTaken = o.texts("hideWhenTaken");
  r.items = o.texts("items");
  r.flags = o.texts("flags");
  const json& holds = o.list("holdFrame");
  for (size_t i = 0; i < holds.size(); ++i) {
    Obj h(holds[i], o.at("holdFrame") + "[" + std::to_string(i) + "]", {"clip", "frame", "when"});
    r.holdFrame.push_back({h.text("clip"), h.integer("frame", 1, 100000), h.text("when")});
  }
  const json& looks = o.list("looks");
  for (size_t i = 0; i < looks.size(); ++i) {
    Obj l(looks[i], o.at("looks") + "[" + std::to_string(i) + "]", {"box", "text"});
    std::vector<int> box = l.integers("box", 0, 100000);
    // The position may be 0 but the size may not: LookRow::contains tests px < x + w, so a box of
    // zero width or height could never be hit.
    if (box.size() != 4 || box[2] == 0 || box[3] == 0) fail(l.at("box"), "must be [x, y, width, height] with a size");
    else r.looks.push_back({box[0], box[1], box[2], box[3], l.text("text")});
  }
  if (r.kind != ViewKind::Main && !r.hotspots.empty()) fail(o.at("hotspots"), "only main views arm hotspots");
  return r;
}

DropTargetRow parseDrop(const json& j, const std::string& place) {
  Obj o(j, place, {"view", "target", "accepts", "kind", "counter", "family", "threshold", "anyFrame", "effectFrame"});
  DropTargetRow r;
  r.view = o.text("view");
  r.target = o.text("target");
  r.accepts = o.texts("accepts");
  if (r.accepts.empty()) fail(o.at("accepts"), "must name at least one item");
  if (!o.has("kind")) fail(o.at("kind"), "is missing (counted, single or set)");
  r.kind = choice<DropKind>(o, "kind", {{"counted", DropKind::Counted}, {"single", DropKind::Single}, {"set", DropKind::Set}},
                            DropKind::Single);
  r.threshold = o.integer("threshold", 1, 1000, 1);
  r.anyFrame = o.boolean("anyFrame", false);
  // The default 0 lies outside the accepted range on purpose: it marks that no frame was given,
  // and playTarget then plays from frame 2. A given frame must be 2 or more, since 1 is the frame
  // in which a target still accepts drops.
  r.effectFrame = o.integer("effectFrame", 2, 100000, 0);
  // A counter is required for counted targets and refused for the others, so a row cannot carry a
  // setting its kind would silently ignore. The family of set targets follows the same rule.
  if (r.kind == DropKind::Counted) r.counter = o.text("counter");
  else if (o.has("counter")) fail(o.at("counter"), "only counted targets have a counter");
  if (r.kind == DropKind::Set) r.family = o.text("family");
  else if (o.has("family")) fail(o.at("family"), "only set targets name a family");
  return r;
}

// Every field a row names must be declared: the engine never makes one on demand.
void checkFields(const ClassicContent& c) {
  std::set<std::string> flags(c.flags.begin(), c.flags.end());
  std::set<std::string> counters(c.counters.begin(), c.counters.end());
  // The place is passed in by the caller so that the message points at the row and key using the
  // flag, not at the list that lacks it.
  auto needFlag = [&](const std::string& name, const std::string& place) {
    if (!flags.count(name)) fail(place, "uses the flag '" + name + "', which fields.flags does not declare");
  };
  for (size_t i = 0; i < c.views.size(); ++i) {
    const ViewRow& v = c.views[i];
    std::string p = "views[" + std::to_string(i) + "]";
    for (const auto& f : v.flags) needFlag(f, p + ".flags");
    // Items are tracked by a flag named after them: hiding clip "key" needs "keyTaken" among the
    // declared flags.
    for (const auto& x : v.hideWhenTaken) needFlag(x + "Taken", p + ".hideWhenTaken");
    for (const auto& x : v.items) needFlag(x + "Taken", p + ".items");
    for (const auto& h : v.holdFrame) needFlag(h.when, p + ".holdFrame");
  }
  for (size_t i = 0; i < c.dropTargets.size(); ++i) {
    const DropTargetRow& d = c.dropTargets[i];
    std::string p = "dropTargets[" + std::to_string(i) + "]";
    if (d.kind == DropKind::Counted && !counters.count(d.counter))
      fail(p + ".counter", "'" + d.counter + "' is not declared in fields.counters");
    // The names built here must stay the same as those fire() sets in drop_resolution.cpp. If one
    // side changes alone, a drop can set a flag that was never checked.
    for (const auto& item : d.accepts) {
      ItemName n = splitItemName(item);
      if (d.kind == DropKind::Single) {
        // Single targets use the whole item name and need no number in it: "key" gives
        // "keyHitted".
        needFlag(item + "Hitted", p + ".accepts");
      } else if (n.number < 0) {
        fail(p + ".accepts", "'" + item + "' must end in its part number");
      } else if (d.kind == DropKind::Set) {
        // rfind with position 0 is a prefix test. With family "bell", the item "bell2" passes and
        // needs "bell2Hitted".
        if (item.rfind(d.family, 0) != 0) fail(p + ".accepts", "'" + item + "' is not of the family '" + d.family + "'");
        needFlag(d.family + item.substr(d.family.size()) + "Hitted", p + ".accepts");
      } else {
        // The number goes through an int, so leading zeros vanish: "bell02" needs "bell2Hitted",
        // just as fire() will write it.
        needFlag(n.family + std::to_string(n.number) + "Hitted", p + ".accepts");
      }
    }
    if (d.kind == DropKind::Set) {
      // A set target counts the flags numbered 1 to its threshold, so each of them must exist,
      // even one that no accepted item would set. A threshold of 3 needs numbers 1, 2 and 3.
      for (int k = 1; k <= d.threshold; ++k) needFlag(d.family + std::to_string(k) + "Hitted", p + ".threshold");
    }
  }
  for (size_t i = 0; i < c.documents.size(); ++i) {
    std::string p = "documents[" + std::to_string(i) + "]";
    if (!c.documents[i].removeWhen.empty()) needFlag(c.documents[i].removeWhen, p + ".removeWhen");
    const ViewRow* v = c.view(c.documents[i].view);
    if (v && v->kind != ViewKind::Document) fail(p + ".view", "'" + c.documents[i].view + "' is not a document view");
  }
}

ClassicContent parseAll(const json& root) {
  Obj top(root, "", {"game", "variant", "fields", "views", "hotspots", "back", "dropTargets", "documents", "zoomArray"});
  ClassicContent c;
  c.game = top.text("game");
  if (top.has("variant")) c.variant = parseVariant(top.get("variant"));
  Obj fields(top.get("fields"), "fields", {"flags", "counters"});
  c.flags = fields.texts("flags");
  c.counters = fields.texts("counters");
  // One set serves both flags and counters, so a name can be declared only once across the two
  // lists.
  std::set<std::string> seen;
  for (const auto& f : c.flags) {
    if (!seen.insert(f).second) fail("fields.flags", "'" + f + "' is declared twice");
  }
  for (const auto& f : c.counters) {
    if (!seen.insert(f).second) fail("fields.counters", "'" + f + "' is declared twice (or also as a flag)");
  }
  const json& views = top.list("views");
  std::set<std::string> labels;
  for (size_t i = 0; i < views.size(); ++i) {
    std::string p = "views[" + std::to_string(i) + "]";
    c.views.push_back(parseView(views[i], p));
    // Labels must be unique because ClassicContent::view returns the first match; a second row
    // would never be used.
    if (!labels.insert(c.views.back().view).second) fail(p + ".view", "'" + c.views.back().view + "' has two rows");
  }
  const json& hs = top.list("hotspots");
  for (size_t i = 0; i < hs.size(); ++i) {
    std::string p = "hotspots[" + std::to_string(i) + "]";
    Obj o(hs[i], p, {"view", "hotspot", "to"});
    HotspotRow r{o.text("view"), 0, o.text("to")};
    std::string name = o.text("hotspot");
    ItemName n = splitItemName(name);
    // A name without digits gets number -1 and "hit0" gets 0, so both are refused; "hit12" is
    // stored as 12.
    if (n.family != "hit" || n.number < 1) fail(o.at("hotspot"), "'" + name + "' must be hit followed by a number");
    r.hotspot = n.number;
    // This lookup works only because the views table has been read in full above. Keep hotspots
    // after views.
    const ViewRow* v = c.view(r.view);
    if (!v || v->kind != ViewKind::Main) fail(o.at("view"), "'" + r.view + "' is not a main view of the views table");
    c.hotspots.push_back(r);
  }
  const json& back = top.list("back");
  for (size_t i = 0; i < back.size(); ++i) {
    Obj o(back[i], "back[" + std::to_string(i) + "]", {"list", "closeUps", "to"});
    c.back.push_back({o.text("list"), o.integers("closeUps", 0, 100000), o.text("to")});
  }
  const json& drops = top.list("dropTargets");
  for (size_t i = 0; i < drops.size(); ++i) c.dropTargets.push_back(parseDrop(drops[i], "dropTargets[" + std::to_string(i) + "]"));
  const json& docs = top.list("documents");
  for (size_t i = 0; i < docs.size(); ++i) {
    Obj o(docs[i], "documents[" + std::to_string(i) + "]", {"item", "view", "removeWhen", "badge"});
    c.documents.push_back({o.text("item"), o.text("view"), o.text("removeWhen", ""), o.text("badge", "")});
  }
  c.zoomArray = top.integers("zoomArray", 0, 100000);
  // Runs after all the tables are filled, since rows refer to flags, counters and views from other
  // tables.
  checkFields(c);
  return c;
}

}  // namespace

// Gives null for an unknown label. The pointer leads into the views vector, so it holds only while
// that vector is left unchanged and the content is alive.
const ViewRow* ClassicContent::view(const std::string& label) const {
  for (const auto& v : views) {
    if (v.view == label) return &v;
  }
  return nullptr;
}

const DocumentRow* ClassicContent::documentFor(const std::string& item) const {
  for (const auto& d : documents) {
    if (d.item == item) return &d;
  }
  return nullptr;
}

// An unknown label counts as no document view, so callers need no check of their own.
bool ClassicContent::isDocumentView(const std::string& label) const {
  const ViewRow* v = view(label);
  return v && v->kind == ViewKind::Document;
}

ItemName splitItemName(const std::string& name) {
  size_t end = name.size();
  size_t start = end;
  while (start > 0 && name[start - 1] >= '0' && name[start - 1] <= '9') --start;
  ItemName out;
  out.family = name.substr(0, start);
  // Runs of more than six digits keep number -1, which keeps std::stoi within int range; the
  // family has still lost those digits. A name made only of digits has an empty family.
  if (start < end && end - start <= 6) out.number = std::stoi(name.substr(start));
  return out;
}

Result<ClassicContent> parseClassicContent(std::string_view text, const std::string& where) {
  // The last two arguments turn off exceptions and allow comments in the JSON. Broken text
  // therefore shows up as a discarded value, which must be tested before the tables are read.
  json root = json::parse(text.begin(), text.end(), nullptr, false, true);
  if (root.is_discarded()) {
    return Error{where, "is not valid JSON; check brackets, commas and quotes"};
  }
  try {
    return parseAll(root);
  } catch (const JsonFault& f) {
    // A fault at the root object has an empty place, so the message says "top level" instead of
    // starting with a bare colon.
    return Error{where, (f.place.empty() ? std::string("top level") : f.place) + ": " + f.reason};
  }
}

}  // namespace eq::classic
