// The desktop's link opener started as a child and watched: a missing opener fails at
// once, one that ends in an error fails when polled, and one that hands the link on (or
// outlives the watch) says nothing.
#include "platform/backend_sdl/link_opener.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace eq::sdl {
namespace {

// Polls until the opener's children have ended (they are plain commands that end at once).
std::vector<LinkOpener::Failure> pollUntilDone(LinkOpener& opener, TimeMs now) {
  std::vector<LinkOpener::Failure> all;
  for (int i = 0; i < 5000 && opener.busy(); ++i) {
    for (auto& f : opener.poll(now)) all.push_back(f);
    if (opener.busy()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_FALSE(opener.busy());
  return all;
}

TEST(LinkOpener, AMissingOpenerFailsAtOnce) {
  LinkOpener opener("/nonexistent/eq-link-opener");
  std::string why;
  EXPECT_FALSE(opener.start("https://store.example.com/x", 0, why));
  EXPECT_NE(why.find("cannot be started"), std::string::npos) << why;
  EXPECT_FALSE(opener.busy());
}

TEST(LinkOpener, AnOpenerThatFailsIsToldAndOneThatSucceedsIsNot) {
  struct Case {
    const char* command;
    TimeMs pollAt;
    bool fails;
  } const cases[] = {
      {"false", 100, true},                          // no browser found
      {"true", 100, false},                          // handed on
      {"false", LinkOpener::kWatchMs + 1, false},   // ended long after: a browser closing, not a failure
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.command) + " polled at " + std::to_string(c.pollAt));
    LinkOpener opener(c.command);
    std::string why;
    ASSERT_TRUE(opener.start("https://store.example.com/store/apps/developer?id=A&hl=en", 0, why)) << why;
    std::vector<LinkOpener::Failure> failed = pollUntilDone(opener, c.pollAt);
    ASSERT_EQ(failed.size(), c.fails ? 1u : 0u);
    if (c.fails) {
      EXPECT_EQ(failed[0].url, "https://store.example.com/store/apps/developer?id=A&hl=en");
      EXPECT_NE(failed[0].why.find("ended with 1"), std::string::npos) << failed[0].why;
    }
  }
}

}  // namespace
}  // namespace eq::sdl
