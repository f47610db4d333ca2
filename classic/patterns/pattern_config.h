#pragma once
// Table rows that configure the classic puzzle-clip patterns, and the parser of a game's
// puzzle table (JSON). A row says which frames lock and unlock input, what the last
// frame does, and the pattern's own data (parts, dial targets, slots and tokens).
//
// Table shape:
//   {"dropTargets":  [{"target": "anim1", "kind": "counted", "parts": [...], "counter": "hittedNum1",
//                      "threshold": 2, "inputOff": 2, "inputOn": 8, "last": 9, "reward": "paper1"},
//                     {"target": "roundhit_mc", "kind": "flagCount", "parts": [...], "last": 10, ...},
//                     {"target": "anim6", "kind": "single", "item": "key1", ..., "endGame": true}],
//    "dialLocks":    [{"class": "Rect1Dial3Lock", "targets": [9, 7, 4], "clue": "clueseen2",
//                      "solved": "coloropen2", "document": "paper1", ..., "reward": "rect1"}],
//                     (options: "dials" name prefix, "hand" cursor, "playFrom" frame)
//    "slidePuzzles": [{"class": "...", "slots": 24, "tokens": {"a1": 4}, "marks": {"21": 1},
//                      "neighbours": {"1": [5]}, "goal": {"a1": 1}, "clue": ..., "solved": ..., ...}],
//    "tapReveals":   [{"class": "Round1TapReveal", "solved": "can11Hitted", "last": 10, "reward": "round1"}],
//    "counterLocks": [{"class": "NineCounterLock", "buttons": 9, "start": 1, "targets": [5, 4, ...],
//                      "event": "click", "clue": ..., "solved": ..., "document": "paper3",
//                      "documentWhen": "entry", ...}],
//    "tileSwaps":    [{"class": "TileSwapPuzzle", "start": [3, 1, 2, ...], "goal": [1, 1, 1, ...],
//                      "neighbours": {"1": [2, 4], ...}, "clue": ..., "solved": ..., "document": ...}],
//    "sequenceLocks": [{"class": "...", "buttons": 3, "clue": ..., "solved": ..., "openDelayMs": 300, ...}],
//    "loopingClues":  [{"class": "...", "loopFrom": 31, "loopTo": 2, "heldFrame": 32, "heldBy": "hammer1",
//                       "flag": "clueseen2"}]}
// Slide puzzles also take "slotPrefix" (default "b"), "unmarked" (slots without a mark),
// "startMarks" (token -> mark before its first move), "groups" (token -> group) with
// "groupGlows" (one colour per group), "moves" ("highlight" or "tap": a tap moves a token
// straight into its free neighbour), "waitFrame" (the frame it is set up and waits on) and
// "fedBy" (the item whose drop sends it from frame 1 to its wait frame).
// Every row but a looping clue's also takes the frame plan, "reward", "flag" (set on the
// last frame), "endGame", "endDelayMs" and, beside a "reward", "rewardGlint" (the child that
// sparkles by it until it is taken). Rows with a "clue" also take "gatedLook":
// {"dim": true, "sign": "padlock"}.
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "classic/content.h"
#include "platform/base/color.h"
#include "platform/base/result.h"

namespace eq::classic::patterns {

// Frames the code relies on. inputOff and inputOn 0: the clip never locks input
// (a row that gives only inputOn locks from frame 2).
struct FramePlan {
  int inputOff = 2;
  int inputOn = 0;
  int last = 0;  // 0: the timeline's last frame
};

// What the last frame does besides stopping; any combination.
struct FinalAction {
  std::string reward;   // child handed to add_list_fun
  std::string glint;    // a child (a sparkle by the reward) shown only while the reward waits
  std::string flag;     // store flag set to true
  bool endGame = false; // delayed end: goverFunc after endDelayMs (0: at once)
  int endDelayMs = 300;
};

// How a clip whose solution waits for its clue flag looks while the flag is clear, so a
// player who works it early sees that it is not live yet. The rule is the same either
// way: the controls still move, and the right state is simply not accepted.
struct GatedLook {
  bool dim = false;  // the controls drawn faded
  std::string sign;  // a child (a padlock) shown only while the flag is clear
  bool any() const { return dim || !sign.empty(); }
};

struct DropTargetConfig {
  // Counted: parts on frame 1 or 2 and a counter. FlagCount: parts shown or hidden by
  // their items' Hitted flags, done when all are set. Single: one item's Hitted flag.
  enum class Kind { Counted, Single, FlagCount };
  std::string target;  // instance name on its view
  Kind kind = Kind::Counted;
  std::vector<std::string> parts;  // counted, flagCount: child parts named like the items
  std::string counter;             // counted: store counter
  int threshold = 1;
  std::string item;                // single: its `<item>Hitted` flag
  FramePlan plan;
  FinalAction final;
};

struct DialLockConfig {
  std::string className;
  std::vector<int> targets;  // target frame of d1, d2, ...
  std::string dialPrefix = "d";  // dials are named prefix + 1, prefix + 2, ...
  bool hand = true;              // dials show the hand cursor
  int playFrom = 2;              // the opening plays from this frame
  std::string clue;          // flag that must be set for the lock to open
  std::string solved;        // flag set when it opens
  std::string document;      // item taken out of the strip when it opens ("" none)
  GatedLook gatedLook;
  FramePlan plan;
  FinalAction final;
  std::string dialName(size_t index) const { return dialPrefix + std::to_string(index + 1); }
};

// `TapReveal`: the whole clip is its own button; one press opens it for good.
struct TapRevealConfig {
  std::string className;
  std::string solved;  // set by the press
  bool hand = true;
  FramePlan plan;
  FinalAction final;
};

// `CounterLock`: buttons counted by presses (or clicks); opens when every count is its target.
struct CounterLockConfig {
  enum class DocumentWhen { Solve, Entry, SolveAndEntry };
  std::string className;
  std::string buttonPrefix = "b";
  int start = 0;             // every counter's value on entry
  std::vector<int> targets;  // the counters that open the lock, b1 first
  ButtonEvent event = ButtonEvent::Press;
  bool hand = true;
  std::string countPrefix;   // text fields prefix + k show button k's presses ("" none)
  // A text field showing the buttons pressed, by number, as a keypad's display ("" none).
  // Once it holds as many presses as the code takes and the lock stays shut, the code is
  // wrong: "dropfail" and a red flash, then `wrongText` (if any) in the display.
  std::string display;
  std::string wrongText;
  // The presses the code takes: the sum of targets - start.
  int codeLength() const {
    int n = 0;
    for (int t : targets) n += t - start;
    return n;
  }
  std::string clue;
  std::string solved;
  std::string document;
  DocumentWhen documentWhen = DocumentWhen::Solve;
  GatedLook gatedLook;
  FramePlan plan;
  FinalAction final;
  std::string buttonName(size_t index) const { return buttonPrefix + std::to_string(index + 1); }
  std::string countName(size_t index) const { return countPrefix + std::to_string(index + 1); }
};

// `TileSwapPuzzle`: tiles whose frame is their picture; a tile and a neighbour trade pictures.
struct TileSwapConfig {
  std::string className;
  std::string tilePrefix = "b";
  std::vector<int> start;                    // picture of tile 1, 2, ... on entry
  std::vector<int> goal;                     // the pictures that solve it
  std::vector<std::vector<int>> neighbours;  // [tile - 1] -> tiles it may trade with
  std::string clue;
  std::string solved;
  std::string document;
  GatedLook gatedLook;
  FramePlan plan;
  FinalAction final;
  std::string tileName(size_t index) const { return tilePrefix + std::to_string(index + 1); }
};

struct SlidePuzzleConfig {
  // The mark of a slot that carries none: a token resting there matches no goal.
  static constexpr int kNoMark = -1;

  std::string className;
  std::string slotPrefix = "b";              // slots are named prefix + 1..N
  int slots = 0;
  std::map<std::string, int> tokens;         // token instance -> start slot
  std::map<int, int> marks;                  // slot -> its mark (`ans`); others 0, unmarked kNoMark
  std::vector<std::vector<int>> neighbours;  // [slot - 1] -> slots a token there may move to
  std::map<std::string, int> startMarks;     // token -> mark it carries until it first moves (0 if absent)
  std::map<std::string, int> groups;         // token -> group 1..groupGlows.size()
  std::vector<Color> groupGlows;             // outer glow of group n's highlights at [n - 1]; empty: white inner glow
  std::map<std::string, int> goal;           // token -> mark it must carry
  // Highlight: a press on a token lights its free neighbours, a press on one moves it and
  // the move settles 301 ms later. Tap: a click moves it into its free neighbour at once
  // and the move settles when the slide ends.
  enum class Moves { Highlight, Tap };
  Moves moves = Moves::Highlight;
  int waitFrame = 1;    // set up and waiting here; solving plays from the next frame
  std::string fedBy;    // waitFrame > 1: frame 1 goes on to waitFrame once <fedBy>Hitted is set
  // Highlight moves, besides the glows: a child of the pressed token shown while it is the
  // one picked, and a child of each lit slot shown while it is lit ("" none).
  std::string pickedSign;
  std::string litSign;
  // A child of each token shown once it has left its start slot ("" none): where a rule
  // counts a token only after its first move, the player sees which have moved.
  std::string movedSign;

  std::string slotName(int slot) const { return slotPrefix + std::to_string(slot); }
  // The slot number of an instance name (prefix + digits), 0 when it names no slot.
  int slotNumber(const std::string& name) const;
  std::string clue;
  std::string solved;
  GatedLook gatedLook;
  FramePlan plan;
  FinalAction final;
};

struct SequenceLockConfig {
  std::string className;
  int buttons = 0;       // b1..bN, pressed in that order
  std::string clue;      // b1 listens only while it is set ("" none)
  std::string solved;
  int openDelayMs = 300; // from the last press to the opening
  GatedLook gatedLook;
  FramePlan plan;
  FinalAction final;
};

struct LoopingClueConfig {
  std::string className;
  int loopFrom = 0;     // this frame sends it back to loopTo
  int loopTo = 1;
  int heldFrame = 0;    // the frame a drop holds it on: it stops there and sets `flag`
  std::string heldBy;   // the item whose <item>Hitted sends it to heldFrame on entry
  std::string flag;
};

struct PatternTable {
  std::vector<DropTargetConfig> dropTargets;
  std::vector<DialLockConfig> dialLocks;
  std::vector<SlidePuzzleConfig> slidePuzzles;
  std::vector<TapRevealConfig> tapReveals;
  std::vector<CounterLockConfig> counterLocks;
  std::vector<TileSwapConfig> tileSwaps;
  std::vector<SequenceLockConfig> sequenceLocks;
  std::vector<LoopingClueConfig> loopingClues;

  const DropTargetConfig* dropTarget(const std::string& target) const;
  // Every flag and counter a row names (for checking against the game's store).
  std::vector<std::string> fieldNames() const;
  // Sets the delay of every delayed end (the game variant's value).
  void setEndDelay(int ms);
};

// Parses and checks a puzzle table: known keys, right types, frames in order
// (inputOff < inputOn < last), slot and token references in range. Errors name the
// row and key ("dialLocks[2].targets").
Result<PatternTable> parsePatternTable(std::string_view json, const std::string& where);

}  // namespace eq::classic::patterns
