#pragma once
// Vantor's real movie (assets/movies/Game2) on virtual time, with the module the app uses:
// the main clip, the strip and every puzzle clip as a player meets them. Tests set the
// store directly to skip what they do not test, then play the rest.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "classic/classic_game.h"
#include "classic/inventory_strip.h"
#include "classic/patterns/slide_puzzle.h"
#include "tests/support/test_runtime.h"

namespace eq::test {

class VantorGame : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  classic::ClassicGame& game();
  classic::Var& var() { return game().var(); }
  std::string view() { return game().currentView(); }
  DisplayObject* find(const std::string& path);
  Clip* clip(const std::string& path);
  classic::patterns::SlidePuzzle* puzzle(const std::string& path) {
    return dynamic_cast<classic::patterns::SlidePuzzle*>(find(path));
  }

  // From the title into "p1", the strip armed.
  void play();
  // Moves to a view as a hotspot or the back button would, and lets its clips arrive.
  void enter(const std::string& label);
  void frames(int n) { rt_->frames(n); }
  void wait(double ms);
  // Press and release over the middle of an object (or a point), then one frame.
  void tap(const std::string& path);
  // Presses `count` times.
  void press(const std::string& path, int count);
  // Drags from the middle of one object to the middle of another and releases there.
  void drag(const std::string& from, const std::string& to);
  // Puts an item into the strip as taking it would (its Taken flag set, flown in, settled).
  void give(const std::string& item);
  bool inStrip(const std::string& item) { return find("invMc.mc." + item) != nullptr; }
  bool playing(const std::string& sound);
  // The last frame a clip plays to (its timeline's).
  static int lastFrame(const Clip& c) { return c.totalFrames(); }

 private:
  Point centre(const std::string& path);
  std::unique_ptr<TestRuntime> rt_;
};

}  // namespace eq::test
