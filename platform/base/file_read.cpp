/*
 * Reads a whole file into memory under a byte limit, or only checks that a path would qualify, and
 * words the refusals for both. readWholeFile opens first and inspects the open descriptor, so the
 * file it judges is the file it reads. checkRegularFile looks at the path alone, so its answer can
 * be out of date by the time the file is opened.
 */
#include "platform/base/file_read.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>

namespace eq {
namespace {

std::string errnoText(int err) { return std::strerror(err); }

// Owns the descriptor, so each early return in readWholeFile closes it. Copying is deleted because
// two owners would close the same descriptor twice.
struct OpenFile {
  int fd = -1;
  explicit OpenFile(const std::string& path) : fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK)) {}
  ~OpenFile() {
    if (fd >= 0) ::close(fd);
  }
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
};

}  // namespace

FileRead readWholeFile(const std::string& path, std::size_t maxBytes) {
  FileRead out;
  // Non-blocking, so a pipe at the path cannot hang the app; fstat refuses it below.
  OpenFile file(path);
  if (file.fd < 0) {
    // Only ENOENT leaves the kind at its default, Missing; other open failures count as
    // Unreadable.
    if (errno == ENOENT) return out;
    out.kind = FileRead::Kind::Unreadable;
    out.reason = "cannot open: " + errnoText(errno);
    return out;
  }
  // Set ahead of the checks, so the early returns below only fill in the reason; the kind becomes
  // Read once the end of the file is reached.
  out.kind = FileRead::Kind::Unreadable;
  struct stat info {};
  if (::fstat(file.fd, &info) != 0) {
    out.reason = "cannot inspect: " + errnoText(errno);
    return out;
  }
  if (S_ISDIR(info.st_mode)) {
    out.reason = "is a folder, not a file";
    return out;
  }
  if (!S_ISREG(info.st_mode)) {
    out.reason = "not a regular file (a pipe or a device?)";
    return out;
  }
  if (static_cast<std::uint64_t>(info.st_size) > maxBytes) {
    out.reason = tooLargeReason(maxBytes);
    return out;
  }
  out.bytes.reserve(static_cast<std::size_t>(info.st_size));
  char buffer[16384];
  for (;;) {
    ssize_t n = ::read(file.fd, buffer, sizeof buffer);
    // A signal cut the call short before it read anything, so it is simply tried again.
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      out.reason = "read failed: " + errnoText(errno);
      // Drops what was read so far, so a failed read never hands back part of a file.
      out.bytes.clear();
      return out;
    }
    if (n == 0) break;
    // The file may grow while it is read.
    if (out.bytes.size() + static_cast<std::size_t>(n) > maxBytes) {
      out.reason = tooLargeReason(maxBytes);
      out.bytes.clear();
      return out;
    }
    out.bytes.append(buffer, static_cast<std::size_t>(n));
  }
  out.kind = FileRead::Kind::Read;
  return out;
}

Status checkRegularFile(const std::string& path, std::size_t maxBytes) {
  struct stat info {};
  // stat, not open: it never blocks, whatever is at the path.
  if (::stat(path.c_str(), &info) != 0) {
    // Saved at once, because building the strings below may change errno.
    int err = errno;
    return Error{path, err == ENOENT ? "does not exist" : "cannot be inspected: " + errnoText(err)};
  }
  if (S_ISDIR(info.st_mode)) return Error{path, "is a folder, not a file"};
  if (!S_ISREG(info.st_mode)) return Error{path, "is not a regular file (a pipe or a device?)"};
  if (static_cast<std::uint64_t>(info.st_size) > maxBytes) return Error{path, "is " + tooLargeReason(maxBytes)};
  return okStatus();
}

std::string tooLargeReason(std::size_t maxBytes) {
  return "larger than " + byteSize(maxBytes) + ", the most the app reads for such a file";
}

std::string byteSize(std::size_t bytes) {
  constexpr std::size_t kKb = 1024, kMb = kKb * 1024;
  // A larger unit is used only when it divides evenly, so the text is exact: 65536 gives "64 KB",
  // but 1536 gives "1536 bytes".
  if (bytes >= kMb && bytes % kMb == 0) return std::to_string(bytes / kMb) + " MB";
  if (bytes >= kKb && bytes % kKb == 0) return std::to_string(bytes / kKb) + " KB";
  return std::to_string(bytes) + " bytes";
}

}  // namespace eq
