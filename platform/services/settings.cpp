/*
 * Turns a JSON settings file into AppSettings, or into an error that says where and what the
 * problem is. loadSettingsFile() reads the bytes under a size limit and hands them to
 * parseSettings(), which starts from the defaults and overwrites just the keys present. The first
 * problem ends the parse, so a caller never receives half-applied settings.
 */
#include "platform/services/settings.h"

#include <nlohmann/json.hpp>

#include "platform/base/file_read.h"
#include "platform/base/log.h"
#include "platform/services/device_services.h"

namespace eq {

namespace {
// Four short texts; anything near this size is not a settings file.
constexpr std::size_t kMaxSettingsFileBytes = 1u << 20;
constexpr std::size_t kMaxTextCharacters = 512;

// Characters, not bytes: the parser has already refused text that is not UTF-8.
std::size_t characterCount(const std::string& text) {
  std::size_t n = 0;
  // UTF-8 continuation bytes look like 10xxxxxx and are skipped, so a two-byte letter such as 0xc3
  // 0xa9 adds 1.
  for (char c : text) n += (static_cast<unsigned char>(c) & 0xc0) != 0x80;
  return n;
}
}  // namespace

Result<AppSettings> parseSettings(const std::string& text, const std::string& where) {
  // The false turns exceptions off: malformed text comes back as a discarded value, tested next.
  nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
  if (root.is_discarded() || !root.is_object())
    return Error{where, "is not a JSON object; see docs/settings.md for the keys"};
  AppSettings s;
  struct Key {
    const char* name;
    std::string AppSettings::*field;
  };
  // Pairs each key with a pointer to its member, so one loop checks and stores all four texts.
  static constexpr Key kKeys[] = {{"bannerAdUnitId", &AppSettings::bannerAdUnitId},
                                  {"interstitialAdUnitId", &AppSettings::interstitialAdUnitId},
                                  {"moreGamesDeveloperId", &AppSettings::moreGamesDeveloperId},
                                  {"storeBaseUrl", &AppSettings::storeBaseUrl}};
  for (const auto& [key, value] : root.items()) {
    if (key == "timedPauseWithoutAds") {
      std::string word = value.is_string() ? value.get<std::string>() : "";
      if (word != "on" && word != "off") return Error{where, "'timedPauseWithoutAds' must be \"on\" or \"off\""};
      s.timedPauseWithoutAds = word == "on";
      continue;
    }
    const Key* match = nullptr;
    for (const Key& k : kKeys) {
      if (key == k.name) match = &k;
    }
    if (!match) return Error{where, "unknown key " + quoteForLog(key) + "; see docs/settings.md for the keys"};
    if (!value.is_string() || characterCount(value.get<std::string>()) > kMaxTextCharacters)
      return Error{where, "'" + key + "' must be a text of at most " + std::to_string(kMaxTextCharacters) + " characters"};
    s.*(match->field) = value.get<std::string>();
  }
  // Checked after the loop, so the default address must pass as well as one from the file.
  if (!isOpenableUrl(s.storeBaseUrl)) return Error{where, "'storeBaseUrl' must be an http or https address"};
  return s;
}

Result<AppSettings> loadSettingsFile(const std::string& path) {
  FileRead read = readWholeFile(path, kMaxSettingsFileBytes);
  if (read.kind == FileRead::Kind::Missing) return Error{path, "cannot be opened: it does not exist; check the path given with --settings"};
  if (read.kind == FileRead::Kind::Unreadable)
    return Error{path, "cannot be read: " + read.reason + "; check the path given with --settings"};
  // The path doubles as `where`, so parse errors name the file.
  return parseSettings(read.bytes, path);
}

}  // namespace eq
