#pragma once
// Pimbly's real movie (assets/movies/Game3) run by its real module on virtual time: the
// game starts on its title, `enter` plays to a view, and drops go through the engine's drop
// resolution with a stand-in for the item laid over the target.
#include <memory>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "classic/classic_game.h"
#include "classic/inventory_strip.h"
#include "tests/support/test_runtime.h"

namespace eq::test {

class PimblyGame : public ::testing::Test {
 protected:
  PimblyGame();

  classic::ClassicGame& game();
  classic::Var& var() { return game().var(); }
  std::string view() { return game().currentView(); }
  TestRuntime& rt() { return *rt_; }

  // Plays from the title to "p1" (the first time), then moves to `label` and lets a frame run.
  void enter(const std::string& label);
  // An object on the current view by dotted path; a missing one fails the test.
  template <typename T = Clip>
  T* find(const std::string& path) {
    T* found = dynamic_cast<T*>(findByPath(game(), path));
    if (!found) throw std::runtime_error("no " + path + " on view " + view());
    return found;
  }
  bool has(const std::string& path) { return findByPath(game(), path) != nullptr; }
  // Press and release over the middle of an object, then one frame.
  void tap(const std::string& path);
  void tapTimes(const std::string& path, int times);
  // Drops an item of that name on the target clip, as a release over it would; true when a
  // row of the drop-target table accepted it.
  bool drop(const std::string& item, const std::string& target);
  // Runs frames until `path` stops playing or `limit` frames pass.
  void playOut(const std::string& path, int limit = 200);

 private:
  std::unique_ptr<TestRuntime> rt_;
  bool started_ = false;
};

}  // namespace eq::test
