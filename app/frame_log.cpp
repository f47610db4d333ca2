/*
 * Writes the per-frame timing file; openFrameLog wraps FrameLog::open for the run modes, reporting
 * a failure itself so that they only need to return their exit code.
 */
#include "app/frame_log.h"

#include <cerrno>
#include <cstring>

namespace eq::app {

Result<std::unique_ptr<FrameLog>> FrameLog::open(const std::string& path) {
  std::FILE* f = std::fopen(path.c_str(), "w");
  if (!f) return Error{"--frame-log " + path, std::string("cannot be written (") + std::strerror(errno) + "); check the path"};
  // Must come before the first write, as setvbuf may only be called on an untouched stream.
  std::setvbuf(f, nullptr, _IOLBF, 256);
  return std::unique_ptr<FrameLog>(new FrameLog(f));
}

FrameLog::~FrameLog() { std::fclose(file_); }

void FrameLog::write(uint64_t frame, double renderMs, double presentMs) {
  std::fprintf(file_, "%llu %.3f %.3f\n", static_cast<unsigned long long>(frame), renderMs, presentMs);
}

bool openFrameLog(const std::string& path, std::unique_ptr<FrameLog>& out, std::ostream& err) {
  // No path is a success that leaves `out` alone, so callers test the pointer before logging.
  if (path.empty()) return true;
  Result<std::unique_ptr<FrameLog>> opened = FrameLog::open(path);
  if (!opened) {
    err << "escape-quartet: " << opened.error().message() << '\n';
    return false;
  }
  out = std::move(opened.value());
  return true;
}

}  // namespace eq::app
