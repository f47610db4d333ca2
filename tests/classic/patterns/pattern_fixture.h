/*
 * Sets up a host around the test movie and gives tests short ways to press its clips and read
 * their state. The table is parsed before the host is constructed and is captured by the callback
 * that registers the clip classes. Helpers look clips up by path at each call, so a test must
 * first open a view that holds them.
 */
#pragma once
// The pattern clips under a fake main clip, in a small movie of their own
// (movies/PatternTest.movie.json with movies/pattern_table.json).
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "classic/patterns/register_patterns.h"
#include "classic/patterns/slide_puzzle.h"
#include "tests/classic/patterns/fake_host.h"

namespace eq::test {

// Throws because gtest's fatal assertions need a function returning void, and this one returns the
// table.
inline std::shared_ptr<const classic::patterns::PatternTable> testTable() {
  std::ifstream in(std::string(EQ_PATTERN_TEST_MOVIES) + "/pattern_table.json");
  std::stringstream text;
  text << in.rdbuf();
  auto table = classic::patterns::parsePatternTable(text.str(), "pattern_table.json");
  if (!table) throw std::runtime_error(table.error().message());
  return std::make_shared<const classic::patterns::PatternTable>(std::move(table).value());
}

class PatternClips : public ::testing::Test {
 protected:
  PatternClips()
      : f_(EQ_PATTERN_TEST_MOVIES, "PatternTest", "patterntest",
           [table = testTable()](ClassRegistry& c) { classic::patterns::registerPatternClasses(c, table); },
           {"clueA", "clueB", "solvedA", "solvedB", "solvedC", "solvedD", "gemTaken", "p1Hitted", "p2Hitted",
            "keyHitted"}, {"countA"}) {}

  Clip* lock() { return f_.find("lock"); }
  // Presses dial dN `times` times.
  void turn(int n, int times) {
    for (int i = 0; i < times; ++i) f_.tap(*f_.find("lock.d" + std::to_string(n)));
  }
  // Counting up from 1, two presses give 3 and three give 4; dial 2 is left alone.
  void enterCombination() {
    turn(1, 2);  // 3
    turn(3, 3);  // 4
  }
  classic::patterns::SlidePuzzle* puzzle() { return f_.find<classic::patterns::SlidePuzzle>("puzzle"); }
  // Taps the token, then the slot, and advances the clock by kSettleMs before returning. The
  // prefix must match the puzzle's slot names.
  void move(const std::string& token, int slot, const std::string& prefix = "b") {
    f_.tap(*f_.find("puzzle." + token));
    f_.tap(*f_.find("puzzle." + prefix + std::to_string(slot)));
    f_.rt().frame(classic::patterns::SlidePuzzle::kSettleMs);
  }
  // The glow a slot shows, or null.
  const GlowFilter* glowOf(const std::string& path) {
    const auto& filters = f_.find(path)->filters();
    // Only the first filter counts: if it is of another kind, get_if gives null even when a glow
    // follows.
    return filters.empty() ? nullptr : std::get_if<GlowFilter>(&filters.front());
  }

  HostFixture f_;
};

}  // namespace eq::test
