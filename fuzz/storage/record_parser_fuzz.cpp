// Any bytes given as a record file: the parser must refuse or accept them
// without crashing, and what it accepts must come back the same once written.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/storage/record_format.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  eq::Result<eq::RecordValues> parsed = eq::parseRecordText(text, "fuzz");
  if (!parsed) {
    if (parsed.error().reason.empty()) std::abort();  // every refusal says why
    return 0;
  }
  eq::Result<eq::RecordValues> again = eq::parseRecordText(eq::recordText(parsed.value()), "fuzz");
  if (!again || again.value() != parsed.value()) std::abort();
  return 0;
}
