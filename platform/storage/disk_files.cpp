/*
 * Carries out the file steps of a durable write through a replaceable set of system calls.
 * DiskFiles holds the logic and the error texts, while SystemFileCalls only forwards to the
 * operating system. To swap a file so that it survives a power cut, call writeNew on a temporary
 * name, then replace, then syncFolder: the data has to reach the disk before the rename, and the
 * rename is durable only once the folder is flushed.
 */
#include "platform/storage/disk_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace eq {
namespace {

std::string errnoText(int err) { return std::strerror(err); }

class SystemFileCalls final : public FileCalls {
 public:
  int createForWriting(const std::string& path) override {
    // O_CLOEXEC keeps the descriptor from leaking into programs started later.
    return ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  }
  int openFolder(const std::string& path) override { return ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); }
  long write(int fd, const char* bytes, std::size_t count) override { return ::write(fd, bytes, count); }
  int sync(int fd) override { return ::fsync(fd); }
  int close(int fd) override { return ::close(fd); }
  int rename(const std::string& from, const std::string& to) override { return std::rename(from.c_str(), to.c_str()); }
  int link(const std::string& from, const std::string& to) override { return ::link(from.c_str(), to.c_str()); }
  int unlink(const std::string& path) override { return ::unlink(path.c_str()); }
};

// Closes on every path out.
struct Fd {
  FileCalls& calls;
  int fd = -1;
  Fd(FileCalls& c, int f) : calls(c), fd(f) {}
  ~Fd() {
    if (fd >= 0) calls.close(fd);
  }
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  // Closes now so the caller sees the error (some file systems report late).
  int release() {
    // Clearing `fd` even after a failed close keeps the destructor from closing the number again,
    // when it might already belong to another file.
    int rc = calls.close(fd);
    fd = -1;
    return rc;
  }
};

class DiskFiles final : public StorageFiles {
 public:
  explicit DiskFiles(FileCalls& calls) : calls_(calls) {}

  Status writeNew(const std::string& path, std::string_view bytes) override {
    Fd file(calls_, calls_.createForWriting(path));
    if (file.fd < 0) {
      // Saved at once, since building the message may change errno.
      int err = errno;
      return Error{path, "cannot create: " + errnoText(err) +
                             (err == ENOENT ? " (does the data folder exist?)" : "")};
    }
    std::size_t done = 0;
    while (done < bytes.size()) {
      // A write may take only part of the bytes, so the loop goes on from `done`. An interrupted
      // call is retried, and a result of 0 is reported as EIO instead of looping forever.
      long n = calls_.write(file.fd, bytes.data() + done, bytes.size() - done);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) return Error{path, "write failed: " + errnoText(n < 0 ? errno : EIO)};
      done += static_cast<std::size_t>(n);
    }
    // On the disk before anything can rename it over the record.
    if (calls_.sync(file.fd) != 0) return Error{path, "flush to disk failed: " + errnoText(errno)};
    if (file.release() != 0) return Error{path, "close failed: " + errnoText(errno)};
    return okStatus();
  }

  Status keepCopy(const std::string& from, const std::string& to) override {
    // link() fails if `to` exists, so the old one goes first. The result is ignored because there
    // may be nothing to remove.
    calls_.unlink(to);
    if (calls_.link(from, to) == 0) return okStatus();
    // Some file systems have no hard links; a synced copy serves as well.
    FileRead read = readWholeFile(from, static_cast<std::size_t>(-1));
    // The size limit passed above is the largest size_t, so in effect there is none.
    if (read.kind != FileRead::Kind::Read) {
      return Error{from, "cannot copy: " + (read.reason.empty() ? "missing" : read.reason)};
    }
    return writeNew(to, read.bytes);
  }

  Status replace(const std::string& from, const std::string& to) override {
    if (calls_.rename(from, to) != 0) {
      return Error{to, "cannot rename " + from + " to it: " + errnoText(errno)};
    }
    return okStatus();
  }

  Status syncFolder(const std::string& folder) override {
    Fd dir(calls_, calls_.openFolder(folder));
    if (dir.fd < 0) return Error{folder, "cannot open folder to flush it: " + errnoText(errno)};
    // Some file systems cannot flush a folder; their renames are as safe as they get.
    if (calls_.sync(dir.fd) != 0 && errno != EINVAL && errno != ENOTSUP) {
      return Error{folder, "flush of folder failed: " + errnoText(errno)};
    }
    return okStatus();
  }

  void remove(const std::string& path) override { calls_.unlink(path); }

 private:
  // Not owned: it must outlive this object.
  FileCalls& calls_;
};

}  // namespace

FileCalls& systemFileCalls() {
  static SystemFileCalls calls;  // no state: the operating system's
  return calls;
}

std::unique_ptr<StorageFiles> makeDiskFiles(FileCalls& calls) { return std::make_unique<DiskFiles>(calls); }

bool pathExists(const std::string& path) {
  struct stat info {};
  // lstat doesn't follow links, so a link whose target is gone still counts as present.
  return ::lstat(path.c_str(), &info) == 0;
}

}  // namespace eq
