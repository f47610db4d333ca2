#pragma once
// Ostrel's clips under a fake main clip, in a small generated movie: one host frame per
// clip (labelled with its class name), plain dials, keys, slots and balls.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "classic/patterns/pattern_config.h"
#include "tests/classic/patterns/fake_host.h"

namespace eq::test {

// The embedded puzzle table with Ostrel's end delay.
std::shared_ptr<const classic::patterns::PatternTable> ostrelTable();
// Every flag and counter of Ostrel's store, from the embedded content tables.
void ostrelFields(std::vector<std::string>& flags, std::vector<std::string>& counters);
// Where slot bN of the ball puzzle stands in the test movie.
Point testSlotPosition(int slot);

class OstrelClips : public ::testing::Test {
 protected:
  OstrelClips();
  HostFixture& f() { return *fixture_; }
  Clip* clip(const std::string& name) { return f().find(name); }

 private:
  TempMovieFolder folder_;
  std::unique_ptr<HostFixture> fixture_;
};

}  // namespace eq::test
