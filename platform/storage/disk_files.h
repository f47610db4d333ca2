#pragma once
// The file steps of a write-out, behind an interface so tests can make any
// step fail or stop there as if the power went out.
#include <memory>
#include <string>
#include <string_view>

#include "platform/base/file_read.h"
#include "platform/base/result.h"

namespace eq {

class StorageFiles {
 public:
  virtual ~StorageFiles() = default;
  // Creates or truncates `path`, writes all of `bytes`, flushes it to the disk
  // and closes it. Fails (with the file left partly written) on any error.
  virtual Status writeNew(const std::string& path, std::string_view bytes) = 0;
  // Makes `to` a second name for (or a durable copy of) `from`, replacing any
  // file already at `to`. Fails if `from` cannot be read.
  virtual Status keepCopy(const std::string& from, const std::string& to) = 0;
  // Atomically renames `from` to `to`, replacing `to`.
  virtual Status replace(const std::string& from, const std::string& to) = 0;
  // Flushes the folder's entries (renames, new names) to the disk.
  virtual Status syncFolder(const std::string& folder) = 0;
  // Removes `path` if it is there; used to clean up, so it reports nothing.
  virtual void remove(const std::string& path) = 0;
};

// The system calls the disk steps are made of, one by one: a test records them to hold
// their order (the data flushed before the rename that publishes it). Each returns what
// the POSIX call of its name returns, with errno set on failure.
class FileCalls {
 public:
  virtual ~FileCalls() = default;
  virtual int createForWriting(const std::string& path) = 0;  // truncates; a descriptor or -1
  virtual int openFolder(const std::string& path) = 0;        // for sync(); a descriptor or -1
  virtual long write(int fd, const char* bytes, std::size_t count) = 0;
  virtual int sync(int fd) = 0;  // fsync
  virtual int close(int fd) = 0;
  virtual int rename(const std::string& from, const std::string& to) = 0;
  virtual int link(const std::string& from, const std::string& to) = 0;
  virtual int unlink(const std::string& path) = 0;
};

// The operating system's own calls.
FileCalls& systemFileCalls();

// The real steps, on the local file system, made of `calls`.
std::unique_ptr<StorageFiles> makeDiskFiles(FileCalls& calls = systemFileCalls());

// True if something (file, folder, link) is at `path`.
bool pathExists(const std::string& path);

}  // namespace eq
