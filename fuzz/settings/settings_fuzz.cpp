// Any bytes as the settings file: accepted settings keep every text within 512
// characters and a store address that can be opened; a refusal is one line that says why.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/services/device_services.h"
#include "platform/services/settings.h"

namespace {
size_t characters(const std::string& text) {
  size_t n = 0;
  for (char c : text) n += (static_cast<unsigned char>(c) & 0xc0) != 0x80;
  return n;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  eq::Result<eq::AppSettings> parsed = eq::parseSettings(text, "settings.json");
  if (!parsed) {
    const std::string message = parsed.error().message();
    if (parsed.error().reason.empty()) std::abort();
    for (char c : message) {
      if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) std::abort();  // one line, no terminal codes
    }
    return 0;
  }
  const eq::AppSettings& s = parsed.value();
  for (const std::string* t : {&s.bannerAdUnitId, &s.interstitialAdUnitId, &s.moreGamesDeveloperId, &s.storeBaseUrl}) {
    if (characters(*t) > 512) std::abort();
  }
  if (!eq::isOpenableUrl(s.storeBaseUrl)) std::abort();
  return 0;
}
