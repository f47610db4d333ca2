// Any bytes as the save record "crazysgs": whatever the platform accepts, the saving
// game's load must take field by field without crashing, and leave only values the game
// could have reached by play.
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string_view>

#include "platform/base/log.h"
#include "platform/storage/local_store.h"
#include "saving/save_record.h"

namespace {

using namespace eq;
using namespace eq::saving;

// Built once, on the first input, and shared by the rest. mkdtemp writes the real folder name over
// the XXXXXX, so the path must be a writable string. The record still holds the last input's
// values, so the caller clears it first.
Record& record() {
  static std::unique_ptr<LocalStore> store = [] {
    Log::setStderrEnabled(false);
    std::string folder = (std::filesystem::temp_directory_path() / "record_load_fuzz_XXXXXX").string();
    if (!mkdtemp(folder.data())) std::abort();
    return std::make_unique<LocalStore>(folder);
  }();
  return *store->open(kRecordName).value();
}

bool isMain(const std::string& l) { return familyNumber(l, "main", 10) != 0; }
// A zoom view may be the current label but not the back label, which has to pass isMain.
bool isScene(const std::string& l) { return isMain(l) || familyNumber(l, "zoom", 35) != 0; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  Result<RecordValues> parsed = parseRecordText(text, "fuzz");
  // Text the record parser refuses never reaches the load.
  if (!parsed) return 0;
  Record& r = record();
  r.clear();
  for (const auto& [key, value] : parsed.value()) r.set(key, value);
  SaveRecord save(&r);
  Data d;
  (void)save.present();
  save.loadInto(d, {isScene, isMain});
  if (d.timeCount < 0 || !isScene(d.currentlabel) || !isMain(d.backlabel)) std::abort();
  // An empty entry passes; any other must be text naming a main scene.
  for (const Value& v : d.bgpush_arr) {
    if (!v.isText() || (!v.asText().empty() && !isMain(v.asText()))) std::abort();
  }
  for (double n : d.stackSize) {
    // Written as a negated range so that NaN, which fails both comparisons, aborts too.
    if (!(n >= 0 && n <= kMaxTimeCount)) std::abort();
  }
  for (int i = 1; i <= kSlotCount; ++i) {
    std::optional<SlotEntry> s = save.slot(i, 29);
    if (s && (s->item < 1 || s->item > 29)) std::abort();
  }
  return 0;
}
