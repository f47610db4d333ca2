/*
 * Makes throwaway folders of movie files and steps a runtime over such a folder by hand. The
 * runtime is given a virtual clock, so a frame is a clock advance followed by a run, and a tap is
 * a press and release followed by one such frame. A failed write or start throws, which ends the
 * calling test.
 */
#include "tests/support/test_runtime.h"

#include <atomic>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include <unistd.h>

namespace eq::test {

namespace fs = std::filesystem;

TempMovieFolder::TempMovieFolder() {
  static std::atomic<int> counter{0};
  // The process id keeps parallel runs apart, and the counter keeps folders within one process
  // apart.
  fs::path p = fs::temp_directory_path() /
               ("eq-movies-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
  fs::create_directories(p);
  path_ = p.string();
}

TempMovieFolder::~TempMovieFolder() {
  // With an error code, a failed removal does not throw out of the destructor.
  std::error_code ec;
  fs::remove_all(path_, ec);
}

void TempMovieFolder::writeMovie(const std::string& name, const nlohmann::json& movie) const {
  writeText(name + ".movie.json", movie.dump(1));
}

void TempMovieFolder::writeText(const std::string& relativePath, const std::string& text) const {
  fs::path full = fs::path(path_) / relativePath;
  fs::create_directories(full.parent_path());
  std::ofstream out(full, std::ios::binary);
  out << text;
  if (!out) throw std::runtime_error("cannot write " + full.string());
}

TestRuntime::TestRuntime(const std::string& movieFolder, std::shared_ptr<const ModuleRegistry> modules,
                         const std::string& dataFolder) {
  RuntimeConfig config;
  config.movieFolder = movieFolder;
  config.clock = std::make_unique<VirtualClockSource>();
  config.modules = std::move(modules);
  config.dataFolder = dataFolder;
  runtime_ = std::make_unique<Runtime>(std::move(config));
}

void TestRuntime::start(const std::string& movieName) {
  Status s = runtime_->start(movieName);
  if (!s) throw std::runtime_error("start failed: " + s.error().message());
}

void TestRuntime::frame(double ms) {
  // Any negative `ms` stands for one frame interval; 0 runs a frame with the clock standing still.
  clock().advance(ms < 0 ? runtime_->frameIntervalMs() : ms);
  runtime_->runFrame();
}

void TestRuntime::frames(int count) {
  for (int i = 0; i < count; ++i) frame();
}

void TestRuntime::tap(Point p) {
  runtime_->pointerDown(p);
  runtime_->pointerUp(p);
  frame();
}

}  // namespace eq::test
