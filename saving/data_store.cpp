/*
 * Holds a saving game's state and resolves field names formed at run time to the members behind
 * them. familyNumber splits a name such as "t12" into family and number, and flagField and
 * numberField turn names into pointers to members. Flag access, reading by name and the JSON dump
 * build on those lookups, so a new flag family has to be added to flagField before they can see
 * it. An unknown name yields null, which flag and setFlag log and readField reports as false.
 */
#include "saving/data_store.h"

#include <nlohmann/json.hpp>

#include "platform/base/log.h"
#include "platform/base/value_json.h"

namespace eq::saving {

namespace {

// Counted from 0, with "bull" first. Reordering kStackNames without changing these would make
// resets() spare the wrong stacks.
constexpr int kLull = 10, kMull = 11;  // indices in kStackNames

// Returns -1 for no match, because 0 is a valid index.
int stackIndex(std::string_view name) {
  for (int i = 0; i < kStackCount; ++i) {
    if (name == kStackNames[static_cast<size_t>(i)]) return i;
  }
  return -1;
}

// "bullcount" is cut to "bull" and gives 0. The length test refuses a bare "count" and keeps
// size() - 5 from wrapping on shorter names.
int counterIndex(std::string_view name) {
  if (name.size() <= 5 || name.substr(name.size() - 5) != "count") return -1;
  return stackIndex(name.substr(0, name.size() - 5));
}

}  // namespace

// Returning 0 for "no match" works because families count from 1, so callers can test the result
// directly in an if.
int familyNumber(std::string_view name, std::string_view prefix, int max) {
  if (name.size() <= prefix.size() || name.substr(0, prefix.size()) != prefix) return 0;
  std::string_view digits = name.substr(prefix.size());
  // Refusing a leading zero leaves each field one spelling: "t5" is found, "t05" is not. Three
  // digits at most keep n under 1000, so it cannot overflow.
  if (digits.size() > 3 || digits.front() == '0') return 0;
  int n = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return 0;
    n = n * 10 + (c - '0');
  }
  return n >= 1 && n <= max ? n : 0;
}

Value::List Data::defaultNumArray() {
  Value::List list;
  list.reserve(kNumArrayLength);
  // The empty string takes index 0, so the ones sit at 1 to 33.
  list.emplace_back("");
  for (int i = 1; i < kNumArrayLength; ++i) list.emplace_back(1);
  return list;
}

// Also runs from the constructor, where the fields it spares already hold their member
// initialisers.
void Data::resets() {
  volumse = 1;
  bgsoundon = false;
  timeCount = 0;
  currentlabel = kFirstScene;
  backlabel = kFirstScene;
  bgpush_arr = Value::List{Value("")};
  bug_arr.clear();
  coin_arr.clear();
  puzzle_solve.fill(false);
  for (auto& list : Num_arr) list = defaultNumArray();
  counter.fill(0);
  t.fill(false);
  h.fill(false);
  door.fill(false);
  seen_c.fill(false);
  code_c.fill(false);
  for (int i = 0; i < kStackCount; ++i) {
    // These two stacks carry their sizes over a restart; their counters are cleared with the rest
    // above.
    if (i != kLull && i != kMull) stackSize[static_cast<size_t>(i)] = 0;
  }
  rech_zoom = false;
}

void Data::enablefalse() {
  // stageIns is a weak reference, so with no living game clip the call does nothing.
  if (Clip* game = stageIns.get()) {
    game->setPointerEnabled(false);
    game->setChildrenPointerEnabled(false);
  }
}

void Data::enabletrue() {
  if (Clip* game = stageIns.get()) {
    game->setPointerEnabled(true);
    game->setChildrenPointerEnabled(true);
  }
}

// A family whose prefix begins another name does no harm: "timeCount" starts with "t", but the
// rest is not a number, so it falls through. Numbers run up to the family's count, which fits
// because each array has one extra slot for the unused 0. The pointer stays good for as long as
// the store lives.
const bool* Data::flagField(std::string_view name) const {
  if (name == "rech_zoom") return &rech_zoom;
  if (int n = familyNumber(name, "t", kItemFlagCount)) return &t[static_cast<size_t>(n)];
  if (int n = familyNumber(name, "h", kItemFlagCount)) return &h[static_cast<size_t>(n)];
  if (int n = familyNumber(name, "door", kDoorCount)) return &door[static_cast<size_t>(n)];
  if (int n = familyNumber(name, "seen_c", kClueCount)) return &seen_c[static_cast<size_t>(n)];
  if (int n = familyNumber(name, "code_c", kClueCount)) return &code_c[static_cast<size_t>(n)];
  if (int n = familyNumber(name, "puzzle_solve", kPuzzleCount)) return &puzzle_solve[static_cast<size_t>(n)];
  return nullptr;
}

bool* Data::flagField(std::string_view name) {
  // Casting const away is allowed because this overload is only called on a non-const store; it
  // keeps a single table of names for both versions.
  return const_cast<bool*>(static_cast<const Data*>(this)->flagField(name));
}

const double* Data::numberField(std::string_view name) const {
  if (int i = stackIndex(name); i >= 0) return &stackSize[static_cast<size_t>(i)];
  if (int i = counterIndex(name); i >= 0) return &counter[static_cast<size_t>(i)];
  return nullptr;
}

double* Data::numberField(std::string_view name) {
  return const_cast<double*>(static_cast<const Data*>(this)->numberField(name));
}

bool Data::flag(std::string_view name) const {
  const bool* f = flagField(name);
  if (!f) {
    logError("content: Data has no flag '", name, "'");
    // The caller cannot tell this false from a flag that exists and is not set; only the log shows
    // the difference.
    return false;
  }
  return *f;
}

bool Data::setFlag(std::string_view name, bool value) {
  bool* f = flagField(name);
  if (!f) {
    logError("content: Data has no flag '", name, "'; nothing was set");
    return false;
  }
  *f = value;
  return true;
}

bool Data::readField(const std::string& name, Value& out) const {
  // The clip is given as its path, or as an empty string when there is none. Here and below the
  // comma assigns out and then returns true; for an unknown name out is left untouched.
  if (name == "stageIns") return out = Value(stageIns ? pathOf(*stageIns.get()) : std::string()), true;
  if (name == "gsound") return out = Value(static_cast<double>(gsound)), true;
  if (name == "volumse") return out = Value(volumse), true;
  if (name == "bgsoundon") return out = Value(bgsoundon), true;
  if (name == "timeCount") return out = Value(static_cast<double>(timeCount)), true;
  if (name == "currentlabel") return out = Value(currentlabel), true;
  if (name == "backlabel") return out = Value(backlabel), true;
  if (name == "bgpush_arr") return out = Value(bgpush_arr), true;
  if (name == "bug_arr") return out = Value(bug_arr), true;
  if (name == "coin_arr") return out = Value(coin_arr), true;
  if (int n = familyNumber(name, "Num_arr", kNumArrayCount)) return out = Value(Num_arr[static_cast<size_t>(n)]), true;
  if (const bool* f = flagField(name)) return out = Value(*f), true;
  if (const double* d = numberField(name)) return out = Value(*d), true;
  return false;
}

std::string Data::dumpJson() const {
  // The ordered JSON type keeps insertion order, so the dump follows the sequence of put calls
  // below instead of being sorted by name.
  nlohmann::ordered_json j = nlohmann::ordered_json::object();
  auto put = [&j, this](const std::string& name) {
    Value v;
    // A name readField does not know is left out of the dump without a message.
    if (readField(name, v)) j[name] = toJson(v);
  };
  for (const char* name : {"stageIns", "gsound", "volumse", "bgsoundon", "timeCount", "currentlabel", "backlabel",
                           "bgpush_arr"}) {
    put(name);
  }
  auto family = [&put](const std::string& prefix, int count) {
    // Starts at 1, so the unused slot 0 of each array does not appear.
    for (int i = 1; i <= count; ++i) put(prefix + std::to_string(i));
  };
  family("t", kItemFlagCount);
  family("h", kItemFlagCount);
  family("door", kDoorCount);
  family("seen_c", kClueCount);
  family("code_c", kClueCount);
  for (const char* s : kStackNames) put(s);
  for (const char* s : kStackNames) put(std::string(s) + "count");
  put("bug_arr");
  put("coin_arr");
  family("puzzle_solve", kPuzzleCount);
  family("Num_arr", kNumArrayCount);
  put("rech_zoom");
  return j.dump();
}

Data* dataOf(const DisplayObject& object) {
  MovieContext* ctx = object.context();
  // An object without a movie context gives null, so callers must test the result before using it.
  return ctx ? ctx->storeAs<Data>() : nullptr;
}

}  // namespace eq::saving
