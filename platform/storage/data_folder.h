#pragma once
// Where the user's data lives by default, and making sure the folder is there.
#include <string>

#include "platform/base/result.h"

namespace eq {

// $XDG_DATA_HOME/<appName> if that variable holds an absolute path, else
// $HOME/.local/share/<appName>. Returns "" if neither variable is usable.
std::string defaultDataFolder(const std::string& appName);

// Creates `folder` and any missing parents. Succeeds if it already is a
// folder; fails with the reason if it cannot be made or is something else.
Status createDataFolder(const std::string& folder);

}  // namespace eq
