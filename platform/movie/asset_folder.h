#pragma once
// Where a movie's files come from: the movie folder on disk for the app, or memory
// (fuzzing, tests). Paths given here are relative to the folder and already checked to
// stay inside it; every read has a limit, and only regular files are read.
#include <cstddef>
#include <map>
#include <memory>
#include <string>

#include "platform/base/file_read.h"
#include "platform/base/result.h"

namespace eq {

class AssetFolder {
 public:
  virtual ~AssetFolder() = default;
  // Reads the whole file, refusing one larger than `maxBytes`.
  virtual FileRead read(const std::string& relativePath, std::size_t maxBytes) const = 0;
  // Succeeds if a regular file of at most `maxBytes` is there (art that the renderer
  // reads later itself); the error says why not.
  virtual Status checkFile(const std::string& relativePath, std::size_t maxBytes) const = 0;
  // The path that names the file in messages and for the renderer.
  virtual std::string pathOf(const std::string& relativePath) const = 0;
  // The folder itself, as messages name it.
  virtual const std::string& name() const = 0;
};

// The movie folder on disk.
class DiskAssetFolder final : public AssetFolder {
 public:
  explicit DiskAssetFolder(std::string folder);
  FileRead read(const std::string& relativePath, std::size_t maxBytes) const override;
  Status checkFile(const std::string& relativePath, std::size_t maxBytes) const override;
  std::string pathOf(const std::string& relativePath) const override;
  const std::string& name() const override { return folder_; }

 private:
  std::string folder_;
};

// Files held in memory, by relative path ("Game1.movie.json", "art/room.svg").
class MemoryAssetFolder final : public AssetFolder {
 public:
  explicit MemoryAssetFolder(std::string name = "memory") : name_(std::move(name)) {}
  void add(const std::string& relativePath, std::string bytes) { files_[relativePath] = std::move(bytes); }
  FileRead read(const std::string& relativePath, std::size_t maxBytes) const override;
  Status checkFile(const std::string& relativePath, std::size_t maxBytes) const override;
  std::string pathOf(const std::string& relativePath) const override { return name_ + "/" + relativePath; }
  const std::string& name() const override { return name_; }

 private:
  std::string name_;
  std::map<std::string, std::string> files_;
};

}  // namespace eq
