// Checks of the main clip: labels, hotspots, chrome, screens, view set-up and items.
#include <algorithm>
#include <map>
#include <set>

#include "tools/check_context.h"

namespace eq::tools::detail {

using classic::ViewKind;

namespace {

// Main view k carries the label "p" followed by its number, so closeUpLabel(3) gives "p3". The
// arrow range, the back rows' closeUps and zoomArray all store plain numbers and go through this
// one helper.
std::string closeUpLabel(int number) { return "p" + std::to_string(number); }

}  // namespace

// Passes each label that the tables or the engine jump to through need, and separately checks that
// arrow and document targets have a views row of the right kind. The frame test and the row test
// are independent, so one view can yield both errors.
void Checker::checkLabels() {
  const auto& c = content();
  const std::string& tables = game_.files.tables;
  // Holds the labels already reported as missing. The first caller's reason is the one shown: if
  // "p1" has no frame and is also views[0], the error cites views[0] and later requests for "p1"
  // stay silent. Reordering the calls below therefore changes the messages.
  std::set<std::string> reported;
  auto need = [&](const std::string& label, const std::string& why) {
    // The order of the tests matters: an empty label counts as nothing to check, and insert runs
    // only once frameOf has failed, so the set never holds a label that exists.
    if (label.empty() || frameOf(label) > 0 || !reported.insert(label).second) return;
    error(mainFile(), mainName() + " labels", label, "is no frame label of the main clip (" + why + ")",
          "label the frame of that screen \"" + label + "\" in " + mainName() + ".labels");
  };
  need("init", "the engine starts every game there");
  need("start", "play again leads there");
  need(endLabel(), "the end screen");
  for (size_t i = 0; i < c.views.size(); ++i) need(c.views[i].view, "views[" + std::to_string(i) + "]");
  // The range is 1 to mainViews inclusive: with mainViews 4, "p1" to "p4" each need a frame and a
  // row of kind Main.
  for (int k = 1; k <= c.variant.mainViews; ++k) {
    need(closeUpLabel(k), "main view " + std::to_string(k) + " of variant.mainViews, reached by the arrows");
    const auto* row = c.view(closeUpLabel(k));
    if (!row || row->kind != ViewKind::Main) {
      error(tables, "views", closeUpLabel(k), "is not a main view of the views table, yet the arrows lead there",
            "add {\"view\": \"" + closeUpLabel(k) + "\", \"kind\": \"main\"} or lower variant.mainViews");
    }
  }
  for (size_t i = 0; i < c.hotspots.size(); ++i) need(c.hotspots[i].to, "hotspots[" + std::to_string(i) + "].to");
  for (size_t i = 0; i < c.back.size(); ++i) {
    const auto& row = c.back[i];
    std::string at = "back[" + std::to_string(i) + "]";
    need(row.to, at + ".to");
    for (int n : row.closeUps) need(closeUpLabel(n), at + ".closeUps");
  }
  for (size_t i = 0; i < c.documents.size(); ++i) {
    const auto& doc = c.documents[i];
    std::string at = "documents[" + std::to_string(i) + "]";
    need(doc.view, at + ".view");
    const auto* row = c.view(doc.view);
    // The null test must come first, since view gives a null row for a name it does not find and
    // kind is read through that pointer.
    if (!row || row->kind != ViewKind::Document) {
      error(tables, at, doc.view, "is not a document view of the views table; closing it would not return",
            "add {\"view\": \"" + doc.view + "\", \"kind\": \"document\"} to views");
    }
  }
  // Asked for regardless of mainViews, because closing a document can fall back to "p1" even in a
  // table that has no arrow views.
  need("p1", "a document closes there when no view was recorded in cframe");
  for (size_t i = 0; i < c.zoomArray.size(); ++i) {
    // Entry 0 and entries that are not positive name no view and are skipped. A value of 5 at
    // index 2 asks for "p5" and is reported as zoomArray[2].
    if (i > 0 && c.zoomArray[i] > 0) need(closeUpLabel(c.zoomArray[i]), "zoomArray[" + std::to_string(i) + "]");
  }
}

// Works in both directions: a hotspot number armed by a main view needs its "hit" instance on that
// view, and a routed hotspot must be armed by the view it is routed on. A number that is armed but
// has no route is not an error in itself.
void Checker::checkHotspots() {
  const auto& c = content();
  for (const auto& row : c.views) {
    if (row.kind != ViewKind::Main) continue;
    for (int n : row.hotspots) {
      std::string role = "a hotspot the view arms";
      for (const auto& h : c.hotspots) {
        // Appends each matching destination, so the message for a missing instance tells which
        // ways out of the view are lost. Two rows for the same view and number add two
        // destinations.
        if (h.view == row.view && h.hotspot == n) role += ", leading to \"" + h.to + "\"";
      }
      needOnView(row.view, "hit" + std::to_string(n), role, true);
    }
  }
  for (size_t i = 0; i < c.hotspots.size(); ++i) {
    const auto& row = c.hotspots[i];
    const auto* view = c.view(row.view);
    if (view && std::find(view->hotspots.begin(), view->hotspots.end(), row.hotspot) == view->hotspots.end()) {
      error(game_.files.tables, "hotspots[" + std::to_string(i) + "]", "hit" + std::to_string(row.hotspot),
            "is routed on \"" + row.view + "\" but that view does not arm it",
            "add " + std::to_string(row.hotspot) + " to the hotspots of view \"" + row.view + "\"");
    }
  }
}

void Checker::checkChrome() {
  // front and back must not be called on an empty vector, and without game frames there is no span
  // to test against.
  if (gameFrames_.empty()) return;
  // The first and last entries are taken as the bounds, which relies on gameFrames_ being in
  // ascending order.
  const int lo = gameFrames_.front(), hi = gameFrames_.back();
  const std::string span = std::to_string(lo) + ".." + std::to_string(hi);
  // Returns the first placement of that name covering the whole span, or reports an error and
  // returns null. With a span of 3..12, pieces at 3..7 and 8..12 fail although together they cover
  // it, because the instance would be replaced between views and lose its state. Callers need not
  // report a null result again.
  auto spanning = [&](const std::string& name) -> const Placement* {
    std::vector<const Placement*> parts;
    for (const Placement& p : mainTimeline().placements) {
      if (p.name != name) continue;
      if (p.from <= lo && p.to >= hi) return &p;
      parts.push_back(&p);
    }
    std::string place = mainName() + " game frames " + span;
    if (parts.empty()) {
      error(mainFile(), place, name, "is missing", "place it once over frames " + span + " of " + mainName());
    } else {
      std::string spans;
      for (const Placement* p : parts) spans += (spans.empty() ? "" : ", ") + std::to_string(p->from) + ".." + std::to_string(p->to);
      error(mainFile(), place, name, "is placed over frames " + spans + " only",
            "make it one placement spanning frames " + span + " so it keeps its state between views");
    }
    return nullptr;
  };
  // The result is dropped on purpose: for these four the placement itself is the whole check,
  // while the holders below are also opened to look at their children.
  for (const char* name : {"left_btn", "right_btn", "back_btn", "walkthrough"}) spanning(name);
  struct Holder {
    const char* name;
    std::vector<const char*> children;
  };
  std::vector<Holder> holders = {{"walkBg", {"closeBtn", "mute", "pauseBtn", "textBtn"}},
                                 {"walk", {"closeBtn", "track", "thumb", "content", "window"}},
                                 {"pauseMc", {"btn"}},
                                 {"invMc", {"mc", "Lbtn", "Rbtn"}}};
  // Words for tapped decoration need their box.
  for (const auto& row : content().views) {
    // The box is demanded only when some view has looks, and the break adds the holder once
    // however many views have them.
    if (row.looks.empty()) continue;
    holders.push_back({"lookMc", {"txt"}});
    break;
  }
  for (const Holder& h : holders) {
    const Placement* p = spanning(h.name);
    if (!p) continue;
    const SymbolDef* s = clipOf(*p);
    if (!s) {
      error(mainFile(), mainName() + " game frames " + span, h.name, "is placed from " + p->symbol + ", which is no clip",
            "make it a clip holding its parts");
      continue;
    }
    for (const char* child : h.children) {
      // Children are looked up on frame 1 of the holder's own timeline, so a part that first
      // appears on a later frame is reported as missing.
      const Placement* cp = placedAt(*s->timeline, child, 1);
      if (!cp) {
        error(fileOf(s->name), symbolPlace(*s), std::string(h.name) + "." + child, "is missing on frame 1",
              "place an instance named " + std::string(child) + " in " + s->name);
        continue;
      }
      const SymbolDef* cs = clipOf(*cp);
      std::string path = std::string(h.name) + "." + child;
      // A child that is no clip has no timeline to count, so the null test precedes the frame
      // count and both cases give the same message.
      if (std::string(child) == "mute" && (!cs || cs->timeline->frameCount < 2)) {
        error(fileOf(s->name), symbolPlace(*s), path, "needs two frames (1 sound on, 2 sound off)",
              "make " + cp->symbol + " a clip of two frames");
      }
      if (std::string(child) == "mc") {
        if (!cs) {
          error(fileOf(s->name), symbolPlace(*s), path, "is no clip; the strip's items live in it", "make mc a clip");
        } else if (cs->timeline->placements.empty()) {
          error(fileOf(s->name), symbolPlace(*s), path, "has no children; its first child must be the fixed backdrop",
                "put the row's backdrop art first in mc");
        }
      }
    }
  }
  if (const Placement* p = spanning("time_txt")) {
    // Uses symbolOf instead of clipOf because a text field is expected here, and clipOf yields
    // null for a symbol that is no clip.
    const SymbolDef* s = symbolOf(*p);
    if (!s || s->kind != SymbolDef::Kind::Text) {
      error(mainFile(), mainName() + " game frames " + span, "time_txt", "is no text field; the clock writes into it",
            "place a text symbol named time_txt");
    }
  }
  if (const Placement* p = spanning("effect_mc")) {
    const SymbolDef* s = clipOf(*p);
    // The class is tested before the frame count, and the else branch may read the timeline
    // because s is known to be non-null there.
    if (!s || s->className != "TouchEffect") {
      error(mainFile(), mainName() + " game frames " + span, "effect_mc",
            "does not run class TouchEffect (it would loop and catch the pointer)",
            "give its symbol \"class\": \"TouchEffect\"");
    } else if (s->timeline->frameCount < 2) {
      error(fileOf(s->name), symbolPlace(*s), "effect_mc", "has one frame; the effect runs from frame 2",
            "draw the effect on frames 2..last");
    }
  }
}

void Checker::checkScreens() {
  // Tests a single frame, unlike the chrome check's whole span, because these parts belong to one
  // screen. A missing placement ends the check early, as there is no symbol whose kind could be
  // compared.
  auto needAt = [&](int frame, const std::string& screen, const std::string& name, SymbolDef::Kind kind) {
    const Placement* p = placedAt(mainTimeline(), name, frame);
    std::string place = mainName() + " " + screen + " (frame " + std::to_string(frame) + ")";
    if (!p) {
      error(mainFile(), place, name, "is missing", "place it on frame " + std::to_string(frame) + " of " + mainName());
      return;
    }
    const SymbolDef* s = symbolOf(*p);
    if (s && s->kind != kind) {
      error(mainFile(), place, name, std::string("must be a ") + (kind == SymbolDef::Kind::Text ? "text field" : "clip"),
            "place it from a symbol of that type");
    }
  };
  using K = SymbolDef::Kind;
  needAt(1, "title", "playbtn", K::Clip);
  needAt(1, "title", "moregames", K::Clip);
  int init = frameOf("init");
  // Frame 2 counts as the instructions screen only when "init" lies beyond it. With "init" on
  // frame 2, or not found, no nextbtn is asked for.
  if (init > 2) needAt(2, "instructions", "nextbtn", K::Clip);
  // A missing end label is skipped here because checkLabels already reports it.
  if (int f = frameOf(endLabel())) {
    const std::string end = endLabel();
    needAt(f, "end screen \"" + end + "\"", "score_txt", K::Text);
    needAt(f, "end screen \"" + end + "\"", "playAgain", K::Clip);
    needAt(f, "end screen \"" + end + "\"", "moregames", K::Clip);
  }
  for (const auto& row : content().views) {
    // The name is closebtn in lower case, distinct from the closeBtn expected inside walkBg and
    // walk.
    if (row.kind == ViewKind::Document) needOnView(row.view, "closebtn", "the document's close button", true);
  }
}

// Checks that what a view offers, hides or freezes is placed on it. The hide rule is tied to a
// name built from the instance: "key" is hidden once "keyTaken".
void Checker::checkViewSetUp() {
  for (const auto& row : content().views) {
    for (const auto& item : row.items) needOnView(row.view, item, "an item the view offers", true);
    for (const auto& name : row.hideWhenTaken) needOnView(row.view, name, "hidden once " + name + "Taken", false);
    for (const auto& hold : row.holdFrame) {
      const Placement* p = needOnView(row.view, hold.clip, "held on frame " + std::to_string(hold.frame), true);
      const SymbolDef* s = p ? clipOf(*p) : nullptr;
      // Frames count from 1, so a clip of 3 frames can be held on frame 3 but not on frame 4. The
      // clip is null when the instance was not found or is no clip, and the length test is then
      // skipped.
      if (s && s->timeline->frameCount < hold.frame) {
        error(fileOf(s->name), symbolPlace(*s), hold.clip,
              "has " + std::to_string(s->timeline->frameCount) + " frames; view \"" + row.view + "\" holds it on frame " +
                  std::to_string(hold.frame),
              "give " + s->name + " at least " + std::to_string(hold.frame) + " frames");
      }
    }
  }
}

// First gathers the item clips the movie can supply, then compares the tables with them. The
// gathering must be complete before need runs, or items handed out as rewards would be reported as
// unobtainable.
void Checker::checkItems() {
  const auto& c = content();
  // Item clips: instances of the main clip, and reward children of the puzzle rows' clips.
  std::set<std::string> clips;
  // An item may be placed from different symbols on different views, so a set is kept per name.
  // The badge check at the end has to look into each of them.
  std::map<std::string, std::set<const SymbolDef*>> symbols;  // item -> the symbols it is made from
  for (const Placement& p : mainTimeline().placements) {
    if (!p.name.empty() && clipOf(p)) clips.insert(p.name), symbols[p.name].insert(clipOf(p));
  }
  // Looks one level deep: the reward must be a direct child of the holder clip, on any of its
  // frames, and must itself be a clip.
  auto addRewards = [&](const std::string& reward, const std::vector<const SymbolDef*>& holders) {
    for (const SymbolDef* s : holders) {
      for (const Placement& p : s->timeline->placements) {
        if (p.name == reward && clipOf(p)) clips.insert(reward), symbols[reward].insert(clipOf(p));
      }
    }
  };
  // Drop targets are found by instance name on the main timeline, while the puzzle rows after them
  // find their clips by class name.
  for (const auto& row : puzzles().dropTargets) {
    std::vector<const SymbolDef*> holders;
    for (const Placement& p : mainTimeline().placements) {
      if (p.name == row.target && clipOf(p)) holders.push_back(clipOf(p));
    }
    addRewards(row.final.reward, holders);
  }
  for (const auto& row : puzzles().dialLocks) addRewards(row.final.reward, placedSymbolsOfClass(row.className));
  for (const auto& row : puzzles().slidePuzzles) addRewards(row.final.reward, placedSymbolsOfClass(row.className));
  for (const auto& row : puzzles().sequenceLocks) addRewards(row.final.reward, placedSymbolsOfClass(row.className));
  for (const auto& row : puzzles().tapReveals) addRewards(row.final.reward, placedSymbolsOfClass(row.className));
  for (const auto& row : puzzles().counterLocks) addRewards(row.final.reward, placedSymbolsOfClass(row.className));
  for (const auto& row : puzzles().tileSwaps) addRewards(row.final.reward, placedSymbolsOfClass(row.className));

  // A strict miss is an error because a view or drop target depends on the item. Document rows
  // pass false and get a warning, since a row for an item that never turns up simply does not
  // apply.
  auto need = [&](const std::string& item, const std::string& at, bool strict) {
    if (clips.count(item)) return;
    std::string what = "names an item that no view holds and no clip hands out";
    std::string fix = "place an item clip named " + item + " on a view or as a puzzle clip's reward";
    if (strict) error(game_.files.tables, at, item, what, fix);
    else warning(game_.files.tables, at, item, what + "; the row never applies", fix + ", or drop the row");
  };
  for (size_t i = 0; i < c.views.size(); ++i) {
    for (const auto& item : c.views[i].items) need(item, "views[" + std::to_string(i) + "].items", true);
  }
  for (size_t i = 0; i < c.dropTargets.size(); ++i) {
    for (const auto& item : c.dropTargets[i].accepts) need(item, "dropTargets[" + std::to_string(i) + "].accepts", true);
  }
  for (size_t i = 0; i < c.documents.size(); ++i) need(c.documents[i].item, "documents[" + std::to_string(i) + "]", false);
  // A badge the strip shows on a document item: a child of every clip the item is made from.
  for (size_t i = 0; i < c.documents.size(); ++i) {
    const auto& doc = c.documents[i];
    if (doc.badge.empty()) continue;
    // For an item with no clip, indexing the map creates an empty set and the loop does nothing,
    // as need has already warned about that row. If an item has two symbols and one lacks the
    // badge, just that symbol is reported.
    for (const SymbolDef* s : symbols[doc.item]) {
      if (placedAt(*s->timeline, doc.badge, 1)) continue;
      error(fileOf(s->name), symbolPlace(*s), doc.item + "." + doc.badge,
            "is missing: the strip shows it on " + doc.item + " (documents[" + std::to_string(i) + "].badge)",
            "place a child named " + doc.badge + " in " + s->name + ", hidden (\"visible\": false)");
    }
  }
}

}  // namespace eq::tools::detail
