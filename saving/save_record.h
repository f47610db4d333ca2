#pragma once
// The save record "crazysgs": the saving game's progress in local storage. Its keys and
// value shapes are a persisted format (docs/saving-engine.md); a later build must read
// what an earlier one wrote. Every value read is outside input: each field is checked on
// its own, and a bad one takes its default with one log line, so no record can crash
// the game or leave it in a state it could not reach by play.
//
// Writes go to memory; writeOut() persists them (atomic replace, last good copy kept).
// A sealed record drops every write until it is opened again: the end of the game seals
// it, so a landing or a tick still in flight cannot leave a half record behind.
#include <functional>
#include <optional>
#include <string>

#include "platform/base/result.h"
#include "platform/base/value.h"
#include "platform/storage/local_store.h"
#include "saving/data_store.h"

namespace eq::saving {

inline constexpr const char* kRecordName = "crazysgs";
inline constexpr int kSlotCount = 49;
inline constexpr int kMaxItemNumber = 53;

// What the load needs to know of the movie: which labels a saved game may stand on.
struct LabelRules {
  std::function<bool(const std::string&)> isScene;  // a main scene or a zoom view
  std::function<bool(const std::string&)> isMain;   // a main scene
};

// A taken slot as the record keeps it: [placed, visible, N, "iN"].
struct SlotEntry {
  bool visible = true;
  int item = 0;
};

class SaveRecord {
 public:
  // Without a record (no storage) the game plays on and nothing is kept.
  explicit SaveRecord(Record* record = nullptr) : record_(record) {}

  bool available() const { return record_ != nullptr; }
  // A saved game is there: "saved" holds the text "saved".
  bool present() const;

  // Writes in memory (dropped while sealed or without a record).
  void set(const std::string& key, Value value);
  void setFlag(const std::string& key) { set(key, Value(true)); }
  void markSaved() { set("saved", Value("saved")); }
  // Persists what is in memory; false when nothing was written (sealed, none, failure).
  bool writeOut();
  // Removes every key and the stored copies, backup included, at once.
  void clearDurably();
  void seal() { sealed_ = true; }
  void unseal() { sealed_ = false; }
  bool sealed() const { return sealed_; }

  // The load: copies the record into the store by the merge rules, field by field.
  void loadInto(Data& data, const LabelRules& labels) const;

  // Slot `index` (1..49): a taken slot, or nothing for a free (or unusable) one.
  // `maxItem` is the highest item the slots can show.
  std::optional<SlotEntry> slot(int index, int maxItem) const;
  void setSlot(int index, int item);  // [true, true, N, "iN"]
  void setSlotFree(int index);        // []

  // Keys this build knows (for spotting unknown ones, which are kept untouched).
  static bool isKnownKey(const std::string& key);
  const Value& get(const std::string& key) const;
  Record* record() const { return record_; }

 private:
  Record* record_;
  bool sealed_ = false;
  mutable bool warnedSaved_ = false;  // a bad "saved" is said once
};

// "inven" followed by the slot number.
std::string slotKey(int index);
// The record's key of a store field ("currentlabel" -> "labelname"; most keep their name).
std::string recordKeyOf(const std::string& field);

}  // namespace eq::saving
