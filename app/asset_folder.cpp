#include "app/asset_folder.h"

#include <filesystem>

#include "platform/movie/movie_data.h"

namespace eq::app {

namespace fs = std::filesystem;

std::string findAssetsFolder(const std::string& executablePath, const std::string& buildTreeFolder) {
  if (executablePath.empty()) return buildTreeFolder;
  fs::path prefix = fs::path(executablePath).parent_path().parent_path();
  fs::path installed = prefix / "share" / "escape-quartet" / "movies";
  std::error_code ec;
  // The launcher's movie marks a real install, not a stray folder of the same name.
  if (fs::is_regular_file(installed / (std::string("Launcher") + kMovieExtension), ec)) return installed.string();
  return buildTreeFolder;
}

std::string runningExecutable() {
  std::error_code ec;
  fs::path self = fs::read_symlink("/proc/self/exe", ec);
  return ec ? std::string() : self.string();
}

}  // namespace eq::app
