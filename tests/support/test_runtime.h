#pragma once
// A Runtime on virtual time over a folder of movie files, plus a temporary folder to
// write movies into. Frames advance the clock by one frame interval before running.
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/runtime/runtime.h"

namespace eq::test {

// A fresh folder under the system temp folder, removed with its contents on destruction.
class TempMovieFolder {
 public:
  TempMovieFolder();
  ~TempMovieFolder();
  TempMovieFolder(const TempMovieFolder&) = delete;
  TempMovieFolder& operator=(const TempMovieFolder&) = delete;
  const std::string& path() const { return path_; }
  // Writes `<name>.movie.json`.
  void writeMovie(const std::string& name, const nlohmann::json& movie) const;
  void writeText(const std::string& relativePath, const std::string& text) const;

 private:
  std::string path_;
};

class TestRuntime {
 public:
  // `dataFolder` holds local storage; empty: a store that cannot write out.
  TestRuntime(const std::string& movieFolder, std::shared_ptr<const ModuleRegistry> modules,
              const std::string& dataFolder = "");
  Runtime& rt() { return *runtime_; }
  Stage& stage() { return runtime_->stage(); }
  VirtualClockSource& clock() { return *runtime_->clock().virtualSource(); }
  // Starts the root movie; fails the test on error.
  void start(const std::string& movieName);
  // Advances the clock by `ms` (default: one frame interval) and runs a frame.
  void frame(double ms = -1);
  void frames(int count);
  // Queues a press and release at `p` and runs one frame.
  void tap(Point p);

 private:
  std::unique_ptr<Runtime> runtime_;
};

}  // namespace eq::test
