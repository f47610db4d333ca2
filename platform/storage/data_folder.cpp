/*
 * Picks a default data folder from the environment and creates folders on request; an empty result
 * from the first step is refused by the second.
 */
#include "platform/storage/data_folder.h"

#include <cstdlib>
#include <filesystem>

namespace eq {
namespace {

std::string absoluteEnv(const char* name) {
  // An empty variable fails the slash test too, so it counts as unset.
  const char* value = std::getenv(name);
  // A relative path would depend on where the game was started from.
  if (value == nullptr || value[0] != '/') return {};
  return value;
}

}  // namespace

std::string defaultDataFolder(const std::string& appName) {
  std::string base = absoluteEnv("XDG_DATA_HOME");
  if (base.empty()) {
    std::string home = absoluteEnv("HOME");
    if (home.empty()) return {};
    base = home + (home.back() == '/' ? "" : "/") + ".local/share";
  }
  return base + (base.back() == '/' ? "" : "/") + appName;
}

Status createDataFolder(const std::string& folder) {
  namespace fs = std::filesystem;
  if (folder.empty()) return Error{"data folder", "no path given"};
  std::error_code ec;
  fs::create_directories(folder, ec);
  std::error_code statError;
  // The outcome is judged by what is at the path now, not by `ec`, so a folder that already exists
  // counts as success.
  if (fs::is_directory(folder, statError)) return okStatus();
  std::string why = ec ? ec.message() : "a file that is not a folder is in the way";
  return Error{folder, "cannot create the data folder: " + why + "; check the path and its permissions"};
}

}  // namespace eq
