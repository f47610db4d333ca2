#pragma once
// The storage service's file steps in a browser. Records live as files in the page's
// in-memory file system, where the store reads them, and every step is mirrored into the
// browser's local storage, one item a file under kWebStoragePrefix + file name. Each step
// is one item written whole or not at all, so the store's promise holds there too: a
// write-out replaces the record whole or not at all, the last good copy is kept, and a
// corrupt value is set aside. restoreWebDataFolder() brings the items back on the next visit.
#include <memory>
#include <string>

#include "platform/storage/disk_files.h"

namespace eq {

inline constexpr const char* kWebStoragePrefix = "escape-quartet/";

class WebStorageFiles final : public StorageFiles {
 public:
  WebStorageFiles();
  Status writeNew(const std::string& path, std::string_view bytes) override;
  Status keepCopy(const std::string& from, const std::string& to) override;
  Status replace(const std::string& from, const std::string& to) override;
  Status syncFolder(const std::string& folder) override;
  void remove(const std::string& path) override;

 private:
  std::unique_ptr<StorageFiles> memory_;
};

// The local storage key of a file in the data folder.
std::string webStorageKey(const std::string& path);

// Creates `folder` and fills it from local storage; returns the number of files.
int restoreWebDataFolder(const std::string& folder);

}  // namespace eq
