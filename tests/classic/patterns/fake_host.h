#pragma once
// A stand-in for the classic main clip: it records what puzzle clips call on it and
// offers items the way the engine does (hidden when taken). Its frames are the "views".
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "classic/classic_host.h"
#include "classic/patterns/pattern_config.h"
#include "platform/display/clip.h"
#include "tests/support/test_runtime.h"

namespace eq::test {

struct HostLog {
  int disables = 0, enables = 0, govers = 0;
  std::vector<std::string> offered, hidden, removed, sounds;
};

class FakeHost final : public Clip, public classic::ClassicHost {
 public:
  FakeHost(const ClipInit& init, HostLog* log, const std::vector<std::string>& flags,
           const std::vector<std::string>& counters);
  void mouse_disable_fun() override { ++log_->disables; }
  void mouse_enable_fun() override { ++log_->enables; }
  void add_list_fun(Clip& item) override;
  void remove_inv_item(const std::string& name) override { log_->removed.push_back(name); }
  void goverFunc() override;
  void playSound(const std::string& name) override { log_->sounds.push_back(name); }
  std::string currentView() const override { return currentLabel(); }

 private:
  HostLog* log_;
};

// A runtime on virtual time running a movie whose main clip is a FakeHost.
class HostFixture {
 public:
  // `registrar` adds the clip classes under test to module `module`.
  HostFixture(const std::string& folder, const std::string& movie, const std::string& module,
              std::function<void(ClassRegistry&)> registrar, std::vector<std::string> flags,
              std::vector<std::string> counters);
  ~HostFixture();

  TestRuntime& rt() { return *runtime_; }
  HostLog& log() { return log_; }
  FakeHost& host();
  classic::Var& var();
  // Moves the host to a view label (leaving the one before: its clips are discarded).
  void view(const std::string& label);
  // A clip on the current view by dotted path; fails the test when missing.
  template <typename T = Clip>
  T* find(const std::string& path) {
    T* found = dynamic_cast<T*>(findByPath(host(), path));
    if (!found) throw std::runtime_error("no " + path + " on the current view");  // a test failure, not a crash
    return found;
  }
  // Press and release over the middle of an object, then one frame.
  void tap(const DisplayObject& object);
  // Runs frames until `clip` stops or `limit` frames pass.
  void playOut(const Clip& clip, int limit = 100);

 private:
  HostLog log_;
  std::unique_ptr<TestRuntime> runtime_;
};

}  // namespace eq::test
