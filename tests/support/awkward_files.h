#pragma once
// Things at a path that are not small plain files, for the tests of what reads files: a
// named pipe (opening it to read blocks until a writer comes), a link to /dev/zero
// (endless), and a sparse file larger than any limit (no disk space used).
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

namespace eq::test {

enum class Awkward { Pipe, DevZero, Huge };

inline const char* awkwardName(Awkward kind) {
  switch (kind) {
    case Awkward::Pipe: return "named pipe";
    case Awkward::DevZero: return "link to /dev/zero";
    case Awkward::Huge: return "huge sparse file";
  }
  return "?";
}

// Makes `kind` at `path` (parent folders too); a huge file has `hugeBytes` bytes.
inline bool makeAwkwardFile(const std::string& path, Awkward kind, std::uintmax_t hugeBytes) {
  std::error_code ec;
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
  std::filesystem::remove(path, ec);
  switch (kind) {
    case Awkward::Pipe: return ::mkfifo(path.c_str(), 0600) == 0;
    case Awkward::DevZero: return ::symlink("/dev/zero", path.c_str()) == 0;
    case Awkward::Huge:
      std::ofstream(path, std::ios::binary).put('{');
      std::filesystem::resize_file(path, hugeBytes, ec);
      return !ec;
  }
  return false;
}

inline constexpr Awkward kAwkwardKinds[] = {Awkward::Pipe, Awkward::DevZero, Awkward::Huge};

}  // namespace eq::test
