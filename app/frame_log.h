#pragma once
// --frame-log: one line per presented frame, "frame render_ms present_ms", for the
// walkthrough benchmark (bench/walkthrough). `frame` is the runtime's frame number, so
// lines from a driven run line up with the script's frames.
#include <cstdint>
#include <cstdio>
#include <memory>
#include <ostream>
#include <string>

#include "platform/base/result.h"

namespace eq::app {

class FrameLog {
 public:
  // Truncates or creates the file. The error names the file and says what to do.
  static Result<std::unique_ptr<FrameLog>> open(const std::string& path);
  ~FrameLog();
  FrameLog(const FrameLog&) = delete;
  FrameLog& operator=(const FrameLog&) = delete;

  // Line-buffered, so a reader can follow the file while the app runs.
  void write(uint64_t frame, double renderMs, double presentMs);

 private:
  explicit FrameLog(std::FILE* file) : file_(file) {}
  std::FILE* file_;
};

// Opens --frame-log's file when one is given (`out` stays null otherwise). On failure
// writes the one-line message to `err` and returns false (exit code 2).
bool openFrameLog(const std::string& path, std::unique_ptr<FrameLog>& out, std::ostream& err);

}  // namespace eq::app
