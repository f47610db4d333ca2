#include "platform/backend_web/web_storage_files.h"

#include "platform/backend_web/web_api.h"
#include "platform/storage/data_folder.h"

namespace eq {
namespace {
// Local storage holds a few megabytes a site; a record is far smaller.
constexpr std::size_t kMaxCopyBytes = 8u << 20;

Status refused(const std::string& path) {
  return Error{path, "the browser refused to keep it (local storage full or switched off for this site)"};
}
}  // namespace

std::string webStorageKey(const std::string& path) {
  size_t slash = path.rfind('/');
  return kWebStoragePrefix + (slash == std::string::npos ? path : path.substr(slash + 1));
}

WebStorageFiles::WebStorageFiles() : memory_(makeDiskFiles()) {}

Status WebStorageFiles::writeNew(const std::string& path, std::string_view bytes) {
  if (!eqw_store_set(webStorageKey(path).c_str(), reinterpret_cast<const uint8_t*>(bytes.data()),
                     static_cast<int>(bytes.size())))
    return refused(path);
  return memory_->writeNew(path, bytes);
}

Status WebStorageFiles::keepCopy(const std::string& from, const std::string& to) {
  // The copy the store just found good, not the stored item, which another tab may have
  // written since.
  FileRead read = readWholeFile(from, kMaxCopyBytes);
  if (read.kind != FileRead::Kind::Read) return Error{from, "cannot copy: " + (read.reason.empty() ? "missing" : read.reason)};
  if (!eqw_store_set(webStorageKey(to).c_str(), reinterpret_cast<const uint8_t*>(read.bytes.data()),
                     static_cast<int>(read.bytes.size())))
    return refused(to);
  return memory_->keepCopy(from, to);
}

Status WebStorageFiles::replace(const std::string& from, const std::string& to) {
  // The new item is whole before the old name goes; a stop in between leaves a spare copy.
  if (!eqw_store_copy(webStorageKey(from).c_str(), webStorageKey(to).c_str())) return refused(to);
  eqw_store_remove(webStorageKey(from).c_str());
  return memory_->replace(from, to);
}

Status WebStorageFiles::syncFolder(const std::string&) { return okStatus(); }

void WebStorageFiles::remove(const std::string& path) {
  eqw_store_remove(webStorageKey(path).c_str());
  memory_->remove(path);
}

int restoreWebDataFolder(const std::string& folder) {
  if (!createDataFolder(folder)) return 0;
  return eqw_store_restore(kWebStoragePrefix, folder.c_str());
}

}  // namespace eq
