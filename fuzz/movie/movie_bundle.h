#pragma once
// The movie target's input: a movie folder in one piece of text. The movie file comes
// first; each later file starts after a line "@@ <relative path>". make_corpora.py writes
// the real movies this way.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace eq::fuzz {

inline constexpr const char* kBundleMovie = "Fuzz";

// The files of a bundle: (relative path, bytes), the movie file first.
inline std::vector<std::pair<std::string, std::string>> unbundle(std::string_view input) {
  static constexpr std::string_view kMark = "\n@@ ";
  std::vector<std::pair<std::string, std::string>> files;
  std::string name = std::string(kBundleMovie) + ".movie.json";
  for (;;) {
    size_t next = input.find(kMark);
    files.emplace_back(name, std::string(input.substr(0, next)));
    if (next == std::string_view::npos) return files;
    input.remove_prefix(next + kMark.size());
    size_t lineEnd = input.find('\n');
    name = std::string(input.substr(0, lineEnd));
    input = lineEnd == std::string_view::npos ? std::string_view() : input.substr(lineEnd + 1);
  }
}

}  // namespace eq::fuzz
