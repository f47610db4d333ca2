// Checks of the puzzle clips against both tables: drop targets, locks, slide puzzles,
// the store's fields and the registered classes.
#include <algorithm>
#include <functional>

#include "tools/check_context.h"

namespace eq::tools::detail {

using classic::DropKind;
using classic::patterns::DropTargetConfig;
using classic::patterns::FinalAction;

namespace {

// Gives the class a target's clip must carry for a row of this kind; checkDropTargets compares it
// letter for letter with the symbol's className. A new kind needs a case here, in puzzleKindOf and
// in puzzleKindName, or it falls through to the value after the switch.
const char* patternOf(DropKind kind) {
  switch (kind) {
    case DropKind::Counted: return "CountedDropTarget";
    case DropKind::Single: return "SingleDropTarget";
    case DropKind::Set: return "FlagCountDropTarget";
  }
  return "";
}

// The separator is added only once something has been written, so {"a", "b"} gives "a, b", one
// name stands alone and an empty list gives an empty string.
std::string joined(const std::vector<std::string>& names) {
  std::string out;
  for (const auto& n : names) out += (out.empty() ? "" : ", ") + n;
  return out;
}

// Takes its argument by value, so the rows keep their own order while the copies are compared. Two
// lists then match whatever order they were written in, but repeats still count: {"a", "a"}
// differs from {"a"}.
std::vector<std::string> sorted(std::vector<std::string> v) {
  std::sort(v.begin(), v.end());
  return v;
}

// The two tables have separate enums for the same idea, and the tables' Set answers to FlagCount
// in the puzzle table. Kinds must pass through here before they are compared.
DropTargetConfig::Kind puzzleKindOf(DropKind kind) {
  switch (kind) {
    case DropKind::Counted: return DropTargetConfig::Kind::Counted;
    case DropKind::Single: return DropTargetConfig::Kind::Single;
    case DropKind::Set: return DropTargetConfig::Kind::FlagCount;
  }
  return DropTargetConfig::Kind::Single;
}

// Supplies the puzzle table's wording for the kind mismatch message, next to the class name from
// patternOf, so the reader sees both vocabularies.
const char* puzzleKindName(DropKind kind) {
  switch (kind) {
    case DropKind::Counted: return "counted";
    case DropKind::Single: return "single";
    case DropKind::Set: return "flagCount";
  }
  return "";
}

}  // namespace

// An empty art name means the row asks for none, so callers pass optional fields such as a glint
// or a sign without testing them first. The clip's timeline is dereferenced, so the clip must have
// one. The role only explains in the message why the art is wanted.
void Checker::checkRowArt(const SymbolDef& clip, const std::string& instance, const std::string& art, int frame,
                          const std::string& role) {
  if (art.empty() || placedAt(*clip.timeline, art, frame)) return;
  const std::string at = std::to_string(frame);
  error(fileOf(clip.name), symbolPlace(clip), instance + "." + art, "is missing on frame " + at + " (" + role + ")",
        "place art named " + art + " in " + clip.name + " over frame " + at + ", or drop it from the row");
}

// Compares the two tables in both directions: each row of the tables is matched with its clip and
// its puzzle row, then the puzzle rows are searched for targets that no table row feeds. An early
// continue leaves out comparisons that would have nothing sound to compare with.
void Checker::checkDropTargets() {
  const auto& c = content();
  const std::string& tables = game_.files.tables;
  const std::string& puzzleFile = game_.files.puzzles;
  std::set<std::string> fed;
  for (size_t i = 0; i < c.dropTargets.size(); ++i) {
    const auto& row = c.dropTargets[i];
    const std::string at = "dropTargets[" + std::to_string(i) + "]";
    // Recorded before any of the continues below, so a row that fails a later check still counts
    // as feeding its target and the closing loop does not report that target a second time.
    fed.insert(row.target);
    const Placement* placed = needOnView(row.view, row.target, at + ", a drop target", true);
    // A null s does not end the row: the two tables can still be compared without a clip. Only the
    // frame and part checks further down need it, and they are cut off by their own test.
    const SymbolDef* s = placed ? clipOf(*placed) : nullptr;
    // A clip run by a slide puzzle or a looping clue is described by that row and needs none among
    // the puzzle table's dropTargets. Without this step such a target would be reported for its
    // class and for the lack of a row.
    if (s && checkFedClip(row, at, *s)) continue;
    const std::string pattern = patternOf(row.kind);
    if (s && s->className != pattern) {
      error(fileOf(s->name), symbolPlace(*s), row.target,
            "runs class '" + s->className + "' but " + at + " is a " + pattern,
            "give " + s->name + " \"class\": \"" + pattern + "\" or change the row's kind");
    }
    const DropTargetConfig* prow = puzzles().dropTarget(row.target);
    if (!prow) {
      error(puzzleFile, "dropTargets", row.target, "has no row, yet " + at + " feeds it",
            "add a puzzle row for " + row.target + " (its parts, frames and reward)");
      continue;
    }
    // After a kind mismatch the row is left, because the comparisons below choose their fields by
    // kind: parts for Set, parts and counter for Counted, one item for Single. Going on would add
    // errors that only follow from this one.
    if (prow->kind != puzzleKindOf(row.kind)) {
      error(puzzleFile, "dropTargets row " + row.target, "kind",
            "differs from " + at + " of the tables, a " + pattern + " (" + puzzleKindName(row.kind) + " in the puzzle table)",
            "give both rows the same kind");
      continue;
    }
    const bool counted = row.kind == DropKind::Counted;
    if (row.kind == DropKind::Set) {
      // The engine shows the part named like the item and counts the family's flags
      // 1..threshold; the target restores from its own parts.
      if (sorted(prow->parts) != sorted(row.accepts)) {
        error(puzzleFile, "dropTargets row " + row.target, "parts",
              "are " + joined(prow->parts) + " but " + at + " accepts " + joined(row.accepts),
              "give the target one part per accepted item");
      }
      // A Set target is complete when all its parts are in, so the threshold must equal the number
      // of accepted items: three items with a threshold of 2 is an error. The cast keeps the
      // comparison between signed numbers.
      if (static_cast<int>(row.accepts.size()) != row.threshold) {
        error(tables, at, "threshold", "is " + std::to_string(row.threshold) + " but the target takes " +
              std::to_string(row.accepts.size()) + " parts", "set the threshold to the number of parts");
      }
    } else if (counted) {
      if (sorted(prow->parts) != sorted(row.accepts)) {
        error(puzzleFile, "dropTargets row " + row.target, "parts",
              "are " + joined(prow->parts) + " but " + at + " accepts " + joined(row.accepts),
              "give the target one part per accepted item");
      }
      // The counter's name and its threshold are tested together and shown as one phrase, for
      // example "is gears >= 3 but dropTargets[0] counts gears >= 4", so a difference in either
      // gives a single error.
      if (prow->counter != row.counter || prow->threshold != row.threshold) {
        error(puzzleFile, "dropTargets row " + row.target, "counter",
              "is " + prow->counter + " >= " + std::to_string(prow->threshold) + " but " + at + " counts " +
                  row.counter + " >= " + std::to_string(row.threshold),
              "make the two rows agree");
      }
    } else if (row.accepts.size() != 1 || row.accepts.front() != prow->item) {
      // Reached when the list does not hold exactly one item, or when that item is not the puzzle
      // row's. The size is tested first, so front() is never asked of an empty list.
      error(puzzleFile, "dropTargets row " + row.target, "item",
            "is '" + prow->item + "' but " + at + " accepts " + joined(row.accepts), "make the two rows agree");
    }
    // From here on everything reads the clip's timeline. If the clip could not be found, the row's
    // table comparisons are already done and there is nothing more to look at.
    if (!s) continue;
    const std::string prowName = "the puzzle row of " + row.target;
    checkFramePlan(*s, row.target, prow->plan, prowName);
    // The reward and the glint are looked for on this frame, and a counted target's "end" label
    // must lie on it. It is worked out from the clip and the plan together, so a change to either
    // moves all three checks.
    const int last = lastFrameOf(*s, prow->plan);
    if (row.effectFrame > s->timeline->frameCount) {
      error(tables, at, "effectFrame", "is " + std::to_string(row.effectFrame) + " but " + s->name + " has " +
            std::to_string(s->timeline->frameCount) + " frames", "correct the frame or add frames");
    }
    // Each part must be a child clip on frame 1. The two-frame rule applies to counted targets
    // alone, since their parts switch from an empty frame to a placed one; for other kinds
    // presence is enough.
    for (const auto& part : prow->parts) {
      const SymbolDef* ps = needChildClip(*s, row.target, part, 1, "the place of " + part);
      if (ps && counted && ps->timeline->frameCount < 2) {
        error(fileOf(ps->name), symbolPlace(*s), row.target + "." + part,
              "has one frame; a part shows frame 1 empty and frame 2 placed", "give " + ps->name + " two frames");
      }
    }
    if (!prow->final.reward.empty()) needChildClip(*s, row.target, prow->final.reward, last, "the reward it offers");
    checkRowArt(*s, row.target, prow->final.glint, last, "the glint by its reward, " + prowName + ".rewardGlint");
    if (counted) {
      // frameOf gives 0 when the label does not exist, and the message uses that to tell two cases
      // apart. With a last frame of 8, "end" on 7 is reported as lying on frame 7, and no "end" as
      // not being there.
      int end = s->timeline->frameOf("end");
      if (end != last) {
        error(fileOf(s->name), symbolPlace(*s), row.target,
              end == 0 ? "has no frame labelled \"end\"" : "has \"end\" on frame " + std::to_string(end),
              "label its last frame (" + std::to_string(last) + ") \"end\": a filled target goes there on entry");
      }
    }
  }
  // The reverse direction: a puzzle row whose target is absent from fed would describe a target
  // that no item can reach. This has to run after the first loop has filled the set.
  for (size_t i = 0; i < puzzles().dropTargets.size(); ++i) {
    const auto& prow = puzzles().dropTargets[i];
    if (!fed.count(prow.target)) {
      error(puzzleFile, "dropTargets[" + std::to_string(i) + "]", prow.target,
            "has no drop-target row in the tables; nothing ever feeds it", "add its row to the tables' dropTargets");
    }
  }
}

// Returns true when the clip's class belongs to a slide puzzle or looping clue row, even if errors
// were reported on the way; the result says who owns the target, not whether it is correct. False
// sends the caller on to the ordinary drop-target checks.
bool Checker::checkFedClip(const classic::DropTargetRow& row, const std::string& at, const SymbolDef& s) {
  const std::string& tables = game_.files.tables;
  // The drop moves the clip to `frame` and stops it; it must take exactly `item`.
  auto fedOn = [&](const std::string& item, int frame, bool anyFrame, const std::string& rowName) {
    // The accepted list must be exactly one item, and its size is tested before front() is read.
    // This test and the two after it are independent, so one table row can yield up to three
    // errors.
    if (row.kind != DropKind::Single || row.accepts.size() != 1 || row.accepts.front() != item) {
      error(tables, at, row.target, "runs " + s.className + ", which " + rowName + " feeds with '" + item + "' alone",
            "make the row a single target accepting " + item);
    }
    if (row.effectFrame != frame) {
      error(tables, at, "effectFrame",
            "is " + std::to_string(row.effectFrame) + " but " + s.className + " waits on frame " + std::to_string(frame),
            "set effectFrame to " + std::to_string(frame));
    }
    // The flag must match in both directions. Slide puzzles pass false, because they take the drop
    // while resting on frame 1, and looping clues pass true, because they keep moving and may be
    // on some other frame when the item arrives.
    if (row.anyFrame != anyFrame) {
      error(tables, at, "anyFrame", anyFrame ? "is not set, yet " + s.className + " never rests on frame 1"
                                             : "is set, yet " + s.className + " takes the drop only on frame 1",
            anyFrame ? "set \"anyFrame\": true" : "remove anyFrame");
    }
  };
  for (size_t i = 0; i < puzzles().slidePuzzles.size(); ++i) {
    const auto& p = puzzles().slidePuzzles[i];
    // Rows are matched by class, not by instance name, and the first match decides: the function
    // returns from inside the loop, so the looping clues are searched only when no slide puzzle
    // row has this class.
    if (p.className != s.className) continue;
    // A slide puzzle may stand without a feeding item, but not when a table row drops something on
    // it. With no item name there is nothing to compare, so fedOn is skipped and only the gap is
    // reported.
    if (p.fedBy.empty()) {
      error(game_.files.puzzles, "slidePuzzles[" + std::to_string(i) + "]", "fedBy",
            "is missing, yet " + at + " drops items on " + row.target, "give the row the item the drop feeds it");
    } else {
      fedOn(p.fedBy, p.waitFrame, false, "slidePuzzles[" + std::to_string(i) + "]");
    }
    return true;
  }
  for (size_t i = 0; i < puzzles().loopingClues.size(); ++i) {
    const auto& l = puzzles().loopingClues[i];
    if (l.className != s.className) continue;
    fedOn(l.heldBy, l.heldFrame, true, "loopingClues[" + std::to_string(i) + "]");
    return true;
  }
  return false;
}

// Finds the clips a puzzle row applies to, each paired with its instance name. An empty result is
// reported here once, so the callers can loop over it directly and simply do nothing for a class
// that is not placed.
std::vector<std::pair<const SymbolDef*, std::string>> Checker::placedPuzzleClips(const std::string& className,
                                                                                   const std::string& at,
                                                                                   const std::string& what) {
  auto out = placedClipsOfClass(className);
  if (out.empty()) {
    error(game_.files.puzzles, at, className, "is placed on no view; the " + what + " cannot be reached",
          "place a clip of class " + className + " on one of the views");
  }
  return out;
}

// Each dial lock row is checked against every placed clip of its class, so a class placed twice is
// checked twice with its own instance name in the messages. Signs are looked for on frame 1, the
// closed state, and reward and glint on the plan's last frame.
void Checker::checkLocks() {
  const auto& locks = puzzles().dialLocks;
  for (size_t i = 0; i < locks.size(); ++i) {
    const auto& row = locks[i];
    const std::string at = "dialLocks[" + std::to_string(i) + "]";
    for (const auto& [s, inst] : placedPuzzleClips(row.className, at, "lock")) {
      checkFramePlan(*s, inst, row.plan, at);
      checkPlayFrom(*s, inst, row.playFrom, row.plan, at);
      for (size_t d = 0; d < row.targets.size(); ++d) {
        // The index starts at 0 for dialName and targets, while the message counts dials from 1: d
        // = 0 is reported as dial 1.
        std::string dial = row.dialName(d);
        const SymbolDef* ds = needChildClip(*s, inst, dial, 1, "dial " + std::to_string(d + 1) + " of " + at);
        // A dial's position is its frame number, so a target beyond its frame count could never be
        // dialled: target 7 on a dial of 6 frames is an error, and on one of 7 frames it passes.
        if (ds && ds->timeline->frameCount < row.targets[d]) {
          error(fileOf(ds->name), symbolPlace(*s), inst + "." + dial,
                "has " + std::to_string(ds->timeline->frameCount) + " positions (frames) but its target is " +
                    std::to_string(row.targets[d]) + " (" + at + ".targets)",
                "give " + ds->name + " at least " + std::to_string(row.targets[d]) + " frames");
        }
      }
      if (!row.final.reward.empty()) needChildClip(*s, inst, row.final.reward, lastFrameOf(*s, row.plan), "the reward it offers");
      checkRowArt(*s, inst, row.gatedLook.sign, 1, "the sign " + at + ".gatedLook shows while its clue is not seen");
      checkRowArt(*s, inst, row.final.glint, lastFrameOf(*s, row.plan), "the glint by its reward, " + at + ".rewardGlint");
    }
  }
}

// Checks a slide puzzle in the state where it is played, which is its wait frame and not frame 1.
// The last step looks from the puzzle towards the tables, the opposite direction to checkFedClip,
// which starts from a table row.
void Checker::checkSlidePuzzles() {
  const auto& rows = puzzles().slidePuzzles;
  for (size_t i = 0; i < rows.size(); ++i) {
    const auto& row = rows[i];
    const std::string at = "slidePuzzles[" + std::to_string(i) + "]";
    for (const auto& [s, inst] : placedPuzzleClips(row.className, at, "puzzle")) {
      checkFramePlan(*s, inst, row.plan, at);
      if (row.waitFrame > s->timeline->frameCount) {
        error(fileOf(s->name), symbolPlace(*s), inst, "has no wait frame " + std::to_string(row.waitFrame) + " (" + at + ")",
              "give " + s->name + " more frames or correct " + at + ".waitFrame");
        // Slots and tokens are looked up on the wait frame. If the clip has no such frame, each of
        // them would be reported as absent, so the clip is left after this one error.
        continue;
      }
      // Slots and tokens must be there where the puzzle is set up.
      const int w = row.waitFrame;
      for (int k = 1; k <= row.slots; ++k) {
        const SymbolDef* slot = needChildClip(*s, inst, row.slotName(k), w, "slot " + std::to_string(k));
        // The sign is searched inside the slot's own timeline on its frame 1, not on the puzzle's
        // wait frame, because the slot is a clip with frames of its own. The tokens' two signs are
        // handled the same way.
        if (slot) checkRowArt(*slot, inst + "." + row.slotName(k), row.litSign, 1, "the sign " + at + ".litSign shows while it is lit");
      }
      for (const auto& [token, slot] : row.tokens) {
        const SymbolDef* t = needChildClip(*s, inst, token, w, "a token");
        if (t) checkRowArt(*t, inst + "." + token, row.pickedSign, 1, "the sign " + at + ".pickedSign shows while it is picked");
        if (t) checkRowArt(*t, inst + "." + token, row.movedSign, 1, "the sign " + at + ".movedSign shows once it has moved");
      }
      if (!row.final.reward.empty()) needChildClip(*s, inst, row.final.reward, lastFrameOf(*s, row.plan), "the reward it offers");
      checkRowArt(*s, inst, row.gatedLook.sign, 1, "the sign " + at + ".gatedLook shows while its clue is not seen");
      checkRowArt(*s, inst, row.final.glint, lastFrameOf(*s, row.plan), "the glint by its reward, " + at + ".rewardGlint");
      if (row.fedBy.empty()) continue;
      bool fed = false;
      // The tables name their targets by instance, so the comparison is with inst and not with the
      // class. Two placed clips of one class therefore each need a row of their own.
      for (const auto& t : content().dropTargets) fed = fed || t.target == inst;
      if (!fed) {
        error(game_.files.puzzles, at, row.fedBy, "feeds " + inst + ", but no drop-target row of the tables names it",
              "add a single drop-target row for " + inst + " accepting " + row.fedBy);
      }
    }
  }
}

void Checker::checkSequenceLocks() {
  const auto& rows = puzzles().sequenceLocks;
  for (size_t i = 0; i < rows.size(); ++i) {
    const auto& row = rows[i];
    const std::string at = "sequenceLocks[" + std::to_string(i) + "]";
    for (const auto& [s, inst] : placedPuzzleClips(row.className, at, "lock")) {
      checkFramePlan(*s, inst, row.plan, at);
      // Buttons are numbered from 1: a row with 3 buttons needs b1, b2 and b3 on frame 1. Only
      // their presence is asked for here, with no demand on how many frames they have.
      for (int k = 1; k <= row.buttons; ++k) needChildClip(*s, inst, "b" + std::to_string(k), 1, "button " + std::to_string(k));
      if (!row.final.reward.empty()) needChildClip(*s, inst, row.final.reward, lastFrameOf(*s, row.plan), "the reward it offers");
      checkRowArt(*s, inst, row.gatedLook.sign, 1, "the sign " + at + ".gatedLook shows while its clue is not seen");
      checkRowArt(*s, inst, row.final.glint, lastFrameOf(*s, row.plan), "the glint by its reward, " + at + ".rewardGlint");
    }
  }
}

void Checker::checkLoopingClues() {
  const auto& rows = puzzles().loopingClues;
  for (size_t i = 0; i < rows.size(); ++i) {
    const auto& row = rows[i];
    const std::string at = "loopingClues[" + std::to_string(i) + "]";
    for (const auto& [s, inst] : placedPuzzleClips(row.className, at, "animation")) {
      // The clip must reach both the frame its loop returns to and the frame it is held on, so the
      // larger one counts: loopFrom 5 and heldFrame 12 need at least 12 frames.
      const int needed = std::max(row.loopFrom, row.heldFrame);
      if (s->timeline->frameCount < needed) {
        error(fileOf(s->name), symbolPlace(*s), inst,
              "has " + std::to_string(s->timeline->frameCount) + " frames but " + at + " needs frame " + std::to_string(needed),
              "give " + s->name + " at least " + std::to_string(needed) + " frames");
      }
    }
  }
}

// The opening must have at least one frame to run through, so starting on the last frame is an
// error too. With a last frame of 10, playFrom 9 passes and 10 is reported.
void Checker::checkPlayFrom(const SymbolDef& clip, const std::string& instance, int playFrom,
                             const classic::patterns::FramePlan& plan, const std::string& row) {
  const int last = lastFrameOf(clip, plan);
  if (playFrom >= last) {
    error(fileOf(clip.name), symbolPlace(clip), instance,
          "opens from frame " + std::to_string(playFrom) + " (" + row + ".playFrom), not before its last frame " +
              std::to_string(last),
          "give " + clip.name + " more frames or correct " + row + ".playFrom");
  }
}

void Checker::checkTapReveals() {
  const auto& rows = puzzles().tapReveals;
  for (size_t i = 0; i < rows.size(); ++i) {
    const auto& row = rows[i];
    const std::string at = "tapReveals[" + std::to_string(i) + "]";
    for (const auto& [s, inst] : placedPuzzleClips(row.className, at, "tap reveal")) {
      checkFramePlan(*s, inst, row.plan, at);
      // A press starts at frame 2, so a plan that ends on frame 1 leaves nothing to play. Two
      // frames are enough here, whereas checkPlayFrom with a start of 2 would ask for three.
      if (lastFrameOf(*s, row.plan) < 2) {
        error(fileOf(s->name), symbolPlace(*s), inst, "has one frame; a press plays it from frame 2",
              "give " + s->name + " its opening frames");
      }
      if (!row.final.reward.empty()) needChildClip(*s, inst, row.final.reward, lastFrameOf(*s, row.plan), "the reward it offers");
      checkRowArt(*s, inst, row.final.glint, lastFrameOf(*s, row.plan), "the glint by its reward, " + at + ".rewardGlint");
    }
  }
}

void Checker::checkCounterLocks() {
  const auto& rows = puzzles().counterLocks;
  for (size_t i = 0; i < rows.size(); ++i) {
    const auto& row = rows[i];
    const std::string at = "counterLocks[" + std::to_string(i) + "]";
    for (const auto& [s, inst] : placedPuzzleClips(row.className, at, "lock")) {
      checkFramePlan(*s, inst, row.plan, at);
      // These rows hold no start frame of their own, so the opening is taken to begin at 2;
      // checkPlayFrom then demands that the last frame be 3 or later. Tile swaps follow the same
      // rule.
      checkPlayFrom(*s, inst, 2, row.plan, at);
      checkRowArt(*s, inst, row.gatedLook.sign, 1, "the sign " + at + ".gatedLook shows while its clue is not seen");
      // The prefix test sits in the loop condition, so a row without count fields skips the loop
      // entirely. Otherwise one field is expected for each target.
      for (size_t k = 0; k < row.targets.size() && !row.countPrefix.empty(); ++k) {
        const Placement* t = placedAt(*s->timeline, row.countName(k), 1);
        const SymbolDef* ts = t ? symbolOf(*t) : nullptr;
        // Covers two faults with one test: nothing placed under the name, or something that is not
        // text. The pointer t tells them apart in the message. symbolOf is used because a text
        // field is not a clip.
        if (!ts || ts->kind != SymbolDef::Kind::Text) {
          error(fileOf(s->name), symbolPlace(*s), inst + "." + row.countName(k),
                t ? "is no text field (" + at + ".counts)" : "is missing on frame 1 (the count " + at + ".counts shows)",
                "place a text field named " + row.countName(k) + " in " + s->name);
        }
      }
      if (!row.display.empty()) {
        const Placement* t = placedAt(*s->timeline, row.display, 1);
        const SymbolDef* ts = t ? symbolOf(*t) : nullptr;
        if (!ts || ts->kind != SymbolDef::Kind::Text) {
          error(fileOf(s->name), symbolPlace(*s), inst + "." + row.display,
                t ? "is no text field (" + at + ".display)" : "is missing on frame 1 (the keys pressed " + at + ".display shows)",
                "place a text field named " + row.display + " in " + s->name);
        }
      }
      for (size_t k = 0; k < row.targets.size(); ++k) {
        const std::string name = row.buttonName(k);
        const SymbolDef* b = needChildClip(*s, inst, name, 1, "button " + std::to_string(k + 1) + " of " + at);
        // The class and the second frame are both needed: the press animation starts at frame 2,
        // and the button has to return to rest before it can be pressed again. A button that was
        // not found is left to needChildClip.
        if (b && (b->className != "PressButton" || b->timeline->frameCount < 2)) {
          error(fileOf(b->name), symbolPlace(*s), inst + "." + name,
                "is a " + (b->className.empty() ? std::string("plain clip") : b->className) + " of " +
                    std::to_string(b->timeline->frameCount) + " frames; a press plays it from frame 2 and it must come back",
                "give " + b->name + " \"class\": \"PressButton\" and a press animation from frame 2");
        }
      }
      if (!row.final.reward.empty()) needChildClip(*s, inst, row.final.reward, lastFrameOf(*s, row.plan), "the reward it offers");
      checkRowArt(*s, inst, row.final.glint, lastFrameOf(*s, row.plan), "the glint by its reward, " + at + ".rewardGlint");
    }
  }
}

void Checker::checkTileSwaps() {
  const auto& rows = puzzles().tileSwaps;
  for (size_t i = 0; i < rows.size(); ++i) {
    const auto& row = rows[i];
    const std::string at = "tileSwaps[" + std::to_string(i) + "]";
    for (const auto& [s, inst] : placedPuzzleClips(row.className, at, "puzzle")) {
      checkFramePlan(*s, inst, row.plan, at);
      checkPlayFrom(*s, inst, 2, row.plan, at);
      checkRowArt(*s, inst, row.gatedLook.sign, 1, "the sign " + at + ".gatedLook shows while its clue is not seen");
      for (size_t k = 0; k < row.start.size(); ++k) {
        const std::string name = row.tileName(k);
        const SymbolDef* t = needChildClip(*s, inst, name, 1, "tile " + std::to_string(k + 1) + " of " + at);
        // Swapping can bring any goal picture to any tile, so each tile needs frames up to the
        // highest goal as well as its own start. With start {3, 1, 2} and goal {1, 2, 4}, every
        // tile needs 4 frames.
        const int needed = std::max(row.start[k], *std::max_element(row.goal.begin(), row.goal.end()));
        if (t && t->timeline->frameCount < needed) {
          error(fileOf(t->name), symbolPlace(*s), inst + "." + name,
                "has " + std::to_string(t->timeline->frameCount) + " pictures (frames) but " + at + " shows picture " +
                    std::to_string(needed),
                "give " + t->name + " at least " + std::to_string(needed) + " frames");
        }
      }
      if (!row.final.reward.empty()) needChildClip(*s, inst, row.final.reward, lastFrameOf(*s, row.plan), "the reward it offers");
      checkRowArt(*s, inst, row.final.glint, lastFrameOf(*s, row.plan), "the glint by its reward, " + at + ".rewardGlint");
    }
  }
}

// Checks that each store name the puzzle rows use, directly or by adding a suffix, is declared in
// the tables' fields. It works on the tables alone and needs no clip, so it also covers rows whose
// class is placed nowhere.
void Checker::checkFields() {
  const auto& c = content();
  const std::set<std::string> flags(c.flags.begin(), c.flags.end());
  const std::set<std::string> counters(c.counters.begin(), c.counters.end());
  const std::string& file = game_.files.puzzles;
  auto flag = [&](const std::string& name, const std::string& at) {
    // An empty name means the row does not use this field, so callers pass optional fields as they
    // are. A name declared among the counters gets its own message, because the cure differs from
    // that for an unknown name.
    if (name.empty() || flags.count(name)) return;
    error(file, at, name, counters.count(name) ? "is a counter, not a flag" : "is not declared in the store fields",
          "add \"" + name + "\" to fields.flags of " + game_.files.tables);
  };
  auto counter = [&](const std::string& name, const std::string& at) {
    if (name.empty() || counters.count(name)) return;
    error(file, at, name, "is not declared as a counter", "add \"" + name + "\" to fields.counters of " + game_.files.tables);
  };
  auto finalAction = [&](const FinalAction& f, const std::string& at) {
    flag(f.flag, at + ".flag");
    // The name of the reward's flag is built, not written in the row: a reward "key" needs a
    // declared flag "keyTaken". Renaming a reward therefore means renaming its flag in the tables.
    if (!f.reward.empty()) flag(f.reward + "Taken", at + ".reward");
  };
  const auto& p = puzzles();
  for (size_t i = 0; i < p.dropTargets.size(); ++i) {
    const auto& row = p.dropTargets[i];
    std::string at = "dropTargets[" + std::to_string(i) + "]";
    counter(row.counter, at + ".counter");
    // Each part and the single item need a flag made from the name plus "Hitted": a part "gear"
    // needs "gearHitted". The same suffix is used for fedBy and heldBy below, so the spelling has
    // to stay identical.
    for (const auto& part : row.parts) flag(part + "Hitted", at + ".parts");
    if (!row.item.empty()) flag(row.item + "Hitted", at + ".item");
    finalAction(row.final, at);
  }
  for (size_t i = 0; i < p.dialLocks.size(); ++i) {
    const auto& row = p.dialLocks[i];
    std::string at = "dialLocks[" + std::to_string(i) + "]";
    flag(row.clue, at + ".clue");
    flag(row.solved, at + ".solved");
    finalAction(row.final, at);
  }
  for (size_t i = 0; i < p.slidePuzzles.size(); ++i) {
    const auto& row = p.slidePuzzles[i];
    std::string at = "slidePuzzles[" + std::to_string(i) + "]";
    flag(row.clue, at + ".clue");
    flag(row.solved, at + ".solved");
    if (!row.fedBy.empty()) flag(row.fedBy + "Hitted", at + ".fedBy");
    finalAction(row.final, at);
  }
  for (size_t i = 0; i < p.tapReveals.size(); ++i) {
    std::string at = "tapReveals[" + std::to_string(i) + "]";
    flag(p.tapReveals[i].solved, at + ".solved");
    finalAction(p.tapReveals[i].final, at);
  }
  for (size_t i = 0; i < p.counterLocks.size(); ++i) {
    const auto& row = p.counterLocks[i];
    std::string at = "counterLocks[" + std::to_string(i) + "]";
    flag(row.clue, at + ".clue");
    flag(row.solved, at + ".solved");
    finalAction(row.final, at);
  }
  for (size_t i = 0; i < p.sequenceLocks.size(); ++i) {
    const auto& row = p.sequenceLocks[i];
    std::string at = "sequenceLocks[" + std::to_string(i) + "]";
    flag(row.clue, at + ".clue");
    flag(row.solved, at + ".solved");
    finalAction(row.final, at);
  }
  for (size_t i = 0; i < p.tileSwaps.size(); ++i) {
    const auto& row = p.tileSwaps[i];
    std::string at = "tileSwaps[" + std::to_string(i) + "]";
    flag(row.clue, at + ".clue");
    flag(row.solved, at + ".solved");
    finalAction(row.final, at);
  }
  for (size_t i = 0; i < p.loopingClues.size(); ++i) {
    const auto& row = p.loopingClues[i];
    std::string at = "loopingClues[" + std::to_string(i) + "]";
    flag(row.flag, at + ".flag");
    if (!row.heldBy.empty()) flag(row.heldBy + "Hitted", at + ".heldBy");
  }
}

void Checker::checkClasses() {
  for (const auto& [name, symbol] : movie().symbols) {
    // A symbol without a class is a plain one and passes. The others must be known to the module's
    // registry, looked up by the exact name.
    if (symbol.className.empty() || game_.classes->has(symbol.className)) continue;
    error(fileOf(name), symbolPlace(symbol), "class",
          "'" + symbol.className + "' is not registered by module '" + movie().module + "'",
          "register the class in the module or correct the symbol's class");
  }
  const SymbolDef* main = movie().symbol(movie().mainSymbol);
  // A main symbol that cannot be found is passed over here; only its class is judged. Even a
  // registered class is an error on the main clip unless it is ClassicGame.
  if (main && main->className != "ClassicGame") {
    error(mainFile(), symbolPlace(*main), "class", "is '" + main->className + "'; a classic game's main clip runs ClassicGame",
          "give " + main->name + " \"class\": \"ClassicGame\"");
  }
}

}  // namespace eq::tools::detail
