#pragma once
// A saving game's rules as data: the items with their tooltip names, the ordered drop
// rules, the inner windows, the items dropped at game start, and the zoom views that
// mark a clue. Read strictly from JSON (docs/saving-engine.md); every flag and counter a
// row names must be a field of `Data`.
//
//   {"items": [{"number": 1, "name": "Honey Bee"}, ...],
//    "dropRules": [{"view": "zoom4", "items": [3], "when": {"h3": false}, "target": "board2",
//                   "freesSlot": true, "sets": "h3", "play": 2},
//                  {"view": "zoom8", "items": [7, 8], "target": "board3", "freesSlot": true,
//                   "sets": "h{item}", "count": "bullcount", "show": "b{count}",
//                   "whenAll": {"prefix": "h", "first": 7, "count": 2}, "then": {"play": 2, "afterMs": 300}}],
//    "innerWindows": [{"item": 27, "window": "iner1", "leavesOnCloseWhen": "t28"}],
//    "startRemovals": [{"item": 2, "when": ["h2", "door8"]}],
//    "clueViews": [{"frame": 45, "sets": "seen_c3"}]}
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/base/result.h"

namespace eq::saving {

// A run of store flags, all of which must be true (`checkvariables`).
struct FlagRun {
  std::string prefix;  // "h"
  int first = 0;
  int count = 0;       // 0: no run
};

struct DropRule {
  std::string view;                                   // the label that must be current
  std::vector<int> items;                             // the item numbers it takes
  std::vector<std::pair<std::string, bool>> when;     // store flags and the value each must have
  std::string target;                                 // clip on the game clip
  std::string targetLabel;                            // "": the target must be on frame 1; else on this label
  bool freesSlot = true;
  std::string sets;                                   // flag set true; "{item}" stands for the item number
  // The target's reaction, in this order:
  int play = 0;              // play the target from this frame at once (0: not at once)
  std::string count;         // counter raised by one and recorded
  std::string show;          // child shown: "b{item}" or "b{count}"
  FlagRun whenAll;           // when every flag of the run holds ...
  int thenPlay = 0;          // ... play from this frame ...
  int thenAfterMs = 0;       // ... this long after the drop ...
  std::string thenSets;      // ... and / or set this flag.

  bool takes(int item) const;
  // `text` with "{item}" replaced.
  static std::string forItem(const std::string& text, int item);
};

struct InnerWindow {
  int item = 0;                   // pressing its slot opens the window
  std::string window;             // the window's label ("iner1")
  std::string leavesOnCloseWhen;  // "closeBtn" takes the item out of the strip when this flag holds ("" never)
};

struct StartRemoval {
  int item = 0;
  std::vector<std::string> when;  // all true: the item leaves the strip at game start
};

struct ClueView {
  int frame = 0;      // showing this zoom-view frame of the game clip ...
  std::string sets;   // ... marks this clue flag as seen
};

struct SavingContent {
  std::vector<std::string> tooltips;  // by item number; [0] and unnamed numbers ""
  std::vector<DropRule> dropRules;
  std::vector<InnerWindow> innerWindows;
  std::vector<StartRemoval> startRemovals;
  std::vector<ClueView> clueViews;

  int highestItem() const { return tooltips.empty() ? 0 : static_cast<int>(tooltips.size()) - 1; }
  bool hasItem(int n) const { return n >= 1 && n <= highestItem() && !tooltips[static_cast<size_t>(n)].empty(); }
  const InnerWindow* windowOfItem(int item) const;
};

// Parses and checks the rules. Errors name the place ("dropRules[3].items[0]").
Result<SavingContent> parseSavingContent(std::string_view json, const std::string& where);

}  // namespace eq::saving
