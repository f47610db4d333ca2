#include "platform/services/settings.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/services/device_services.h"

namespace eq {

Result<AppSettings> parseSettings(const std::string& text, const std::string& where) {
  nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
  if (root.is_discarded() || !root.is_object())
    return Error{where, "is not a JSON object; see docs/settings.md for the keys"};
  AppSettings s;
  struct Key {
    const char* name;
    std::string AppSettings::*field;
  };
  static constexpr Key kKeys[] = {{"bannerAdUnitId", &AppSettings::bannerAdUnitId},
                                  {"interstitialAdUnitId", &AppSettings::interstitialAdUnitId},
                                  {"moreGamesDeveloperId", &AppSettings::moreGamesDeveloperId},
                                  {"storeBaseUrl", &AppSettings::storeBaseUrl}};
  for (const auto& [key, value] : root.items()) {
    const Key* match = nullptr;
    for (const Key& k : kKeys) {
      if (key == k.name) match = &k;
    }
    if (!match) return Error{where, "unknown key '" + key + "'; see docs/settings.md for the keys"};
    if (!value.is_string() || value.get<std::string>().size() > 512)
      return Error{where, "'" + key + "' must be a text of at most 512 characters"};
    s.*(match->field) = value.get<std::string>();
  }
  if (!isOpenableUrl(s.storeBaseUrl)) return Error{where, "'storeBaseUrl' must be an http or https address"};
  return s;
}

Result<AppSettings> loadSettingsFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return Error{path, "cannot be opened; check the path given with --settings"};
  std::ostringstream buf;
  buf << in.rdbuf();
  return parseSettings(buf.str(), path);
}

}  // namespace eq
