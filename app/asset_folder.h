#pragma once
// Where the movies are found when --assets is not given: beside the executable's install
// prefix (<prefix>/bin/escape-quartet reads <prefix>/share/escape-quartet/movies), else
// the source tree the build came from.
#include <string>

namespace eq::app {

// The installed movie folder for an executable at `executablePath`, if that folder holds
// the launcher's movie; otherwise `buildTreeFolder`.
std::string findAssetsFolder(const std::string& executablePath, const std::string& buildTreeFolder);

// This process's executable, or "" where the system does not say.
std::string runningExecutable();

}  // namespace eq::app
