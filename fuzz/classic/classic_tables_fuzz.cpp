// Any bytes as a classic game's content tables and as its puzzle table: each parser
// accepts or refuses, and a refusal names the place and says why.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "classic/content.h"
#include "classic/patterns/pattern_config.h"

namespace {
template <typename T>
void check(const eq::Result<T>& parsed) {
  if (!parsed && parsed.error().reason.empty()) std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  check(eq::classic::parseClassicContent(text, "tables.json"));
  check(eq::classic::patterns::parsePatternTable(text, "puzzles.json"));
  return 0;
}
