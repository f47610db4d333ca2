// Feeds arbitrary bytes to the movie parser: it must answer with a movie or an error.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/base/log.h"
#include "platform/movie/movie_data.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool quiet = (eq::Log::setStderrEnabled(false), true);
  (void)quiet;
  std::string_view text(reinterpret_cast<const char*>(data), size);
  auto result = eq::parseMovie(text, "fuzz", "/nonexistent");
  (void)result;
  return 0;
}
