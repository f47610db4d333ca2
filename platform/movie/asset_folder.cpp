/*
 * Serves a movie's files by relative path: the disk folder joins the path to its own and leaves
 * the work to the file helpers, while the memory folder looks it up in a map and applies the size
 * limit itself.
 */
#include "platform/movie/asset_folder.h"

namespace eq {

// An empty name becomes the current directory, which also lets pathOf call back() on folder_.
DiskAssetFolder::DiskAssetFolder(std::string folder) : folder_(folder.empty() ? "." : std::move(folder)) {}

FileRead DiskAssetFolder::read(const std::string& relativePath, std::size_t maxBytes) const {
  return readWholeFile(pathOf(relativePath), maxBytes);
}

Status DiskAssetFolder::checkFile(const std::string& relativePath, std::size_t maxBytes) const {
  return checkRegularFile(pathOf(relativePath), maxBytes);
}

std::string DiskAssetFolder::pathOf(const std::string& relativePath) const {
  return folder_.back() == '/' ? folder_ + relativePath : folder_ + "/" + relativePath;
}

FileRead MemoryAssetFolder::read(const std::string& relativePath, std::size_t maxBytes) const {
  FileRead out;
  auto it = files_.find(relativePath);
  if (it == files_.end()) return out;
  // The limit is inclusive: a file of exactly maxBytes is still read.
  if (it->second.size() > maxBytes) {
    out.kind = FileRead::Kind::Unreadable;
    out.reason = tooLargeReason(maxBytes);
    return out;
  }
  out.kind = FileRead::Kind::Read;
  out.bytes = it->second;
  return out;
}

Status MemoryAssetFolder::checkFile(const std::string& relativePath, std::size_t maxBytes) const {
  auto it = files_.find(relativePath);
  if (it == files_.end()) return Error{pathOf(relativePath), "does not exist"};
  if (it->second.size() > maxBytes) return Error{pathOf(relativePath), "is " + tooLargeReason(maxBytes)};
  return okStatus();
}

}  // namespace eq
