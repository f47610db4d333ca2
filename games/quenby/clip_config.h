#pragma once
// Quenby's scene clips as data: one row per door, switch door, lock and target, found by
// the clip's instance name. Parsed strictly from quenby_clips.json: unknown keys, wrong
// types, frames out of order and flags the store does not have are refused with the place.
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/result.h"

namespace eq::quenby {

// Frames the code drives: input off, input on, the last (open, "end") frame.
struct FramePlan {
  int inputOff = 2;
  int inputOn = 0;
  int last = 0;
};

// An item that waits in its hidden slot while a target animates: at the target's
// input-on frame it leaves the strip when every flag holds, else it shows again.
struct SharedItem {
  int item = 0;
  std::vector<std::string> leavesWhen;
};

struct DoorRow {
  std::string instance;
  std::string flag;
  FramePlan plan;
};

struct SwitchDoorRow {
  std::string instance;
  std::string switchFlag;  // set by the first tap (on `m1`)
  std::string doorFlag;    // set by the second (on `hitmc`)
  FramePlan plan;          // of the door's opening, after "s1"
};

struct LockRow {
  std::string instance;
  int buttons = 0;
  std::vector<int> answer;  // digit locks: the frame of b1, b2, ...; sequence locks: the press order
  std::string clue, flag;
  int takesItem = 0;        // leaves the strip as the lock opens (0: none)
  FramePlan plan;
};

struct TargetRow {
  std::string instance;
  std::string useFlag;             // single targets: done; end targets: started
  std::string endSets;             // flag set on the last frame ("" none)
  // Single targets: a child (a dotted path) showing a code, left hidden once that code's lock is open,
  // so a second copy of a used code never sends the player looking for another lock.
  std::string codeChild, codeUsedWhen;
  std::vector<int> items;          // set targets: "b" N per item, flags "h" N
  std::string counter;             // count targets
  int parts = 0;                   // count targets: b1..bN
  std::string firstFlag, secondFlag;  // two-stage targets
  int secondFrom = 0, firstInputOn = 0;
  std::string doneFlag;            // shared-item targets
  SharedItem shared;
  int endDelayMs = 0;              // end targets
  FramePlan plan;
};

struct ClipTable {
  std::vector<DoorRow> doors;
  std::vector<SwitchDoorRow> switchDoors;
  std::vector<LockRow> digitLocks, sequenceLocks;
  std::vector<TargetRow> singleTargets, setTargets, countTargets, twoStageTargets, sharedItemTargets, endTargets;

  template <typename Row>
  static const Row* find(const std::vector<Row>& rows, const std::string& instance) {
    for (const Row& r : rows) {
      if (r.instance == instance) return &r;
    }
    return nullptr;
  }
};

Result<ClipTable> parseClipTable(std::string_view json, const std::string& where);

}  // namespace eq::quenby
