/*
 * Reads and writes the saved game through a key/value record, checking the kind of what it reads
 * and, for numbers, the range. A missing value quietly becomes a default; a wrong one is logged
 * and replaced, so a damaged record still loads. loadInto() fills Data in one pass, while
 * inventory slots go through slot() and setSlot(). Changes stay in memory until writeOut();
 * sealing stops both, but not clearDurably(). Without a record behind it, reads give null and
 * writes do nothing.
 */
#include "saving/save_record.h"

#include <cmath>
#include <set>

#include "platform/base/log.h"
#include "platform/storage/record_format.h"

namespace eq::saving {

namespace {

// A stored value for a log line: its kind, and a short look at it.
std::string describe(const Value& v) {
  if (v.isBool()) return v.asBool() ? "true" : "false";
  // NaN and infinity are named in words, as their printed form would tell little in a log.
  if (v.isNumber()) {
    double d = v.asNumber();
    return std::isfinite(d) ? "the number " + std::to_string(d) : "a number out of range";
  }
  if (v.isText()) return "the text " + quoteForLog(v.asText(), 40);
  // Only the length is given, so a long list cannot flood the log.
  if (v.isList()) return "a list of " + std::to_string(v.asList().size());
  return "no value";
}

// Only logs. The caller returns the replacement itself, so the text in `instead` must be kept in
// step with that return value.
void bad(const std::string& key, const Value& v, const std::string& wanted, const std::string& instead) {
  logWarn("save record: \"", key, "\" holds ", describe(v), ", not ", wanted, "; using ", instead);
}

// A missing key is an ordinary unset flag and passes without a warning. There is no conversion:
// the number 1 or the text "true" is logged and read as false.
bool readFlag(const SaveRecord& r, const std::string& key) {
  const Value& v = r.get(key);
  if (v.isNull()) return false;
  if (v.isBool()) return v.asBool();
  bad(key, v, "true or false", "false");
  return false;
}

// A whole number in 0..kMaxTimeCount; fractions are cut off.
double readCount(const SaveRecord& r, const std::string& key) {
  const Value& v = r.get(key);
  if (v.isNull()) return 0;
  // The sign is tested before rounding, so -0.5 is reported and becomes 0, whereas 12.7 quietly
  // becomes 12.
  if (!v.isNumber() || !std::isfinite(v.asNumber()) || v.asNumber() < 0) {
    bad(key, v, "a count from 0", "0");
    return 0;
  }
  double d = std::floor(v.asNumber());
  // Too large a count is capped rather than dropped to 0, so a long game keeps the highest value
  // allowed.
  if (d > kMaxTimeCount) {
    bad(key, v, "a count up to " + std::to_string(kMaxTimeCount), std::to_string(kMaxTimeCount));
    return kMaxTimeCount;
  }
  return d;
}

std::string readLabel(const SaveRecord& r, const std::string& key, const std::function<bool(const std::string&)>& ok) {
  const Value& v = r.get(key);
  if (v.isNull()) return kFirstScene;
  // An empty `ok` accepts no label at all: any stored text is then reported and replaced by the
  // first scene.
  if (v.isText() && ok && ok(v.asText())) return v.asText();
  bad(key, v, "a label of this game", std::string("\"") + kFirstScene + "\"");
  return kFirstScene;
}

Value::List readList(const SaveRecord& r, const std::string& key) {
  const Value& v = r.get(key);
  if (v.isNull()) return {};
  // Only the outer kind is checked; the entries are handed on as stored.
  if (v.isList()) return v.asList();
  bad(key, v, "a list", "an empty list");
  return {};
}

// The visited main scenes: "" placeholders and main-scene labels, each scene once.
Value::List readVisited(const SaveRecord& r, const LabelRules& labels) {
  // Order is kept. For example "", "main1", "main1", "zoom2", "main4" gives "", "main1", "main4",
  // with two entries dropped. The record itself is not changed here.
  Value::List stored = readList(r, "bgpush_arr");
  Value::List out;
  std::set<std::string> seen;
  size_t dropped = 0;
  for (const Value& v : stored) {
    bool placeholder = v.isText() && v.asText().empty();
    // labels.isMain is tested before it is called, because calling an empty std::function throws.
    bool scene = v.isText() && labels.isMain && labels.isMain(v.asText()) && !seen.count(v.asText());
    if (placeholder || scene) {
      // Placeholders are not remembered, so several of them may pass.
      if (scene) seen.insert(v.asText());
      out.push_back(v);
    } else {
      ++dropped;
    }
  }
  if (dropped) {
    logWarn("save record: \"bgpush_arr\" holds ", dropped,
            " entries that are no main scene (or repeat one); they are left out of the map");
  }
  return out;
}

}  // namespace

std::string slotKey(int index) { return "inven" + std::to_string(index); }

// Must agree with the keys loadInto() reads: these two fields are stored under other names than
// they have in Data.
std::string recordKeyOf(const std::string& field) {
  if (field == "currentlabel") return "labelname";
  if (field == "backlabel") return "backlabelname";
  return field;
}

const Value& SaveRecord::get(const std::string& key) const {
  // Static, so that the reference returned without a record stays valid after the call.
  static const Value kNone;
  return record_ ? record_->get(key) : kNone;
}

bool SaveRecord::present() const {
  const Value& v = get("saved");
  if (v.isNull()) return false;
  if (v.isText() && v.asText() == "saved") return true;
  // The title and the clock set-up both ask for this, so the warning is given once per object and
  // later calls just answer false.
  if (!warnedSaved_) bad("saved", v, "the text \"saved\"", "no saved game");
  warnedSaved_ = true;
  return false;
}

// Dropped silently without a record or while sealed, so callers need no check of their own.
void SaveRecord::set(const std::string& key, Value value) {
  if (record_ && !sealed_) record_->set(key, std::move(value));
}

bool SaveRecord::writeOut() {
  // False stands both for a write that was not attempted and for one that failed.
  if (!record_ || sealed_) return false;
  return record_->writeOut().ok();
}

void SaveRecord::clearDurably() {
  // The seal is deliberately not tested: endGame() seals the record first and clears it
  // afterwards.
  if (!record_) return;
  (void)record_->clearAndWriteOut();  // a failure is logged by the store
}

// Serves the notice at the end of loadInto(). A new key has to be added here too, or it is
// reported as unused although it is read.
bool SaveRecord::isKnownKey(const std::string& key) {
  static const std::set<std::string> kSingles = {"saved",   "labelname", "backlabelname", "timeCount",
                                                 "bgpush_arr", "bug_arr", "coin_arr",     "rech_zoom"};
  if (kSingles.count(key)) return true;
  for (const char* s : kStackNames) {
    if (key == s || key == std::string(s) + "count") return true;
  }
  return familyNumber(key, "t", kItemFlagCount) || familyNumber(key, "h", kItemFlagCount) ||
         familyNumber(key, "door", kDoorCount) || familyNumber(key, "seen_c", kClueCount) ||
         familyNumber(key, "code_c", kClueCount) || familyNumber(key, "puzzle_solve", kPuzzleCount) ||
         familyNumber(key, "Num_arr", kNumArrayCount) || familyNumber(key, "inven", kSlotCount);
}

void SaveRecord::loadInto(Data& d, const LabelRules& labels) const {
  // Without a record Data stays untouched. With one, missing keys overwrite the fields with
  // defaults, except for Num_arr.
  if (!record_) return;
  // 1. The scene and the seconds played.
  d.currentlabel = readLabel(*this, "labelname", labels.isScene);
  // readCount() has already limited the value to 0..kMaxTimeCount, so the cast meets no negative,
  // NaN or huge number.
  d.timeCount = static_cast<std::int32_t>(readCount(*this, "timeCount"));
  // 2. The lists.
  d.bgpush_arr = readVisited(*this, labels);
  d.bug_arr = readList(*this, "bug_arr");
  d.coin_arr = readList(*this, "coin_arr");
  // 3. to 5. The flags.
  for (int i = 1; i <= kPuzzleCount; ++i) d.puzzle_solve[static_cast<size_t>(i)] = readFlag(*this, "puzzle_solve" + std::to_string(i));
  // Stricter than the current label: going back has to lead out of a zoom view, so a zoom label is
  // refused here.
  d.backlabel = readLabel(*this, "backlabelname", labels.isMain);
  // These families count from 1, like their keys, so index 0 of the arrays is not filled.
  for (int i = 1; i <= kItemFlagCount; ++i) {
    d.t[static_cast<size_t>(i)] = readFlag(*this, "t" + std::to_string(i));
    d.h[static_cast<size_t>(i)] = readFlag(*this, "h" + std::to_string(i));
  }
  for (int i = 1; i <= kClueCount; ++i) {
    d.seen_c[static_cast<size_t>(i)] = readFlag(*this, "seen_c" + std::to_string(i));
    d.code_c[static_cast<size_t>(i)] = readFlag(*this, "code_c" + std::to_string(i));
  }
  for (int i = 1; i <= kDoorCount; ++i) d.door[static_cast<size_t>(i)] = readFlag(*this, "door" + std::to_string(i));
  // 6. Stack sizes, then counters.
  for (int i = 0; i < kStackCount; ++i) d.stackSize[static_cast<size_t>(i)] = readCount(*this, kStackNames[static_cast<size_t>(i)]);
  for (int i = 0; i < kStackCount; ++i) {
    d.counter[static_cast<size_t>(i)] = readCount(*this, std::string(kStackNames[static_cast<size_t>(i)]) + "count");
  }
  // 7. and 8.
  d.rech_zoom = readFlag(*this, "rech_zoom");
  for (int i = 1; i <= kNumArrayCount; ++i) {
    std::string key = "Num_arr" + std::to_string(i);
    const Value& v = get(key);
    // A missing list leaves the one Data holds, as does one of the wrong length below.
    if (v.isNull()) continue;
    if (v.isList() && v.asList().size() == static_cast<size_t>(kNumArrayLength)) {
      d.Num_arr[static_cast<size_t>(i)] = v.asList();
    } else {
      bad(key, v, "a list of " + std::to_string(kNumArrayLength), "the list it had");
    }
  }
  // Keys of a later version are kept as they are; say once that they were seen.
  std::string unknown;
  size_t count = 0;
  for (const auto& [key, value] : record_->values()) {
    if (isKnownKey(key)) continue;
    // The first three names are quoted and the rest counted: five unknown keys give three names
    // followed by "...".
    if (count++ < 3) unknown += (unknown.empty() ? "" : ", ") + quoteForLog(key, 40);
  }
  if (count) logInfo("save record: ", count, " key(s) this version does not use (", unknown, count > 3 ? ", ..." : "", ") are kept as they are");
}

std::optional<SlotEntry> SaveRecord::slot(int index, int maxItem) const {
  std::string key = slotKey(index);
  const Value& v = get(key);
  // Missing and empty both mean free, without a warning; setSlotFree() stores the empty list.
  if (v.isNull() || (v.isList() && v.asList().empty())) return std::nullopt;
  const Value::List& l = v.asList();
  bool shaped = v.isList() && l.size() == 4 && l[0].isBool() && l[1].isBool() && l[2].isNumber() && l[3].isText();
  // The range is checked before the cast to int. A fraction such as 2.5 or a NaN differs from its
  // floor and gives 0, which stands for "not valid".
  int n = shaped && l[2].asNumber() == std::floor(l[2].asNumber()) && l[2].asNumber() >= 1 &&
                  l[2].asNumber() <= kMaxItemNumber
              ? static_cast<int>(l[2].asNumber())
              : 0;
  // The test on n comes first: it is 0 for a badly shaped entry, so the elements are reached only
  // in a list of four. Number and name must agree: 27 with "i27" passes, 27 with "i28" is a free
  // slot.
  if (!n || l[3].asText() != "i" + std::to_string(n) || !l[0].asBool()) {
    bad(key, v, "[true, visible, N, \"iN\"] with N from 1 to " + std::to_string(kMaxItemNumber), "a free slot");
    return std::nullopt;
  }
  // A well-formed item can still be beyond what the caller's strip has to show, so it gets a
  // message of its own.
  if (n > maxItem) {
    bad(key, v, "an item the strip can show (1 to " + std::to_string(maxItem) + ")", "a free slot");
    return std::nullopt;
  }
  // Only an open inner window hides a taken slot, and that is never written; an item
  // kept hidden would be out of reach for the rest of the game.
  if (!l[1].asBool()) logWarn("save record: \"", key, "\" holds a hidden item ", n, "; it is shown");
  return SlotEntry{true, n};
}

// Writes exactly the shape slot() insists on, so the two must change together. The item is not
// checked here: one outside 1..kMaxItemNumber would read back as a free slot.
void SaveRecord::setSlot(int index, int item) {
  set(slotKey(index), Value(Value::List{Value(true), Value(true), Value(item), Value("i" + std::to_string(item))}));
}

void SaveRecord::setSlotFree(int index) { set(slotKey(index), Value(Value::List{})); }

}  // namespace eq::saving
