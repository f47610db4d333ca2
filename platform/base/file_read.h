#pragma once
// Reading the files the app is given (movies, art, sounds, settings, records): regular
// files only, opened without blocking so that a pipe or a device at the path cannot
// hang the app, and never more than the caller's limit, checked before reading.
#include <cstddef>
#include <string>

#include "platform/base/result.h"

namespace eq {

// What reading one file found.
struct FileRead {
  enum class Kind { Missing, Unreadable, Read };
  Kind kind = Kind::Missing;
  std::string bytes;   // the contents when Read
  std::string reason;  // why not when Unreadable ("not a regular file", "larger than 16 MB", ...)
};

// Reads a regular file of at most `maxBytes`. Never throws, never blocks on a pipe.
FileRead readWholeFile(const std::string& path, std::size_t maxBytes);

// Succeeds if `path` is a regular file of at most `maxBytes`; the error says why not.
Status checkRegularFile(const std::string& path, std::size_t maxBytes);

// "512 bytes", "64 KB", "16 MB": a limit as a person reads it.
std::string byteSize(std::size_t bytes);
// The reason given for a file over its limit.
std::string tooLargeReason(std::size_t maxBytes);

}  // namespace eq
