// Links through the desktop's opener, started as a child and watched: a missing opener
// fails at once, one that ends in an error fails when polled, one that hands the link on
// (or ends long after) says nothing; each failure is one log line and one report to the
// link-failed handler. Plain commands stand in for the opener; the watch runs on virtual
// time, and the tests wait for the children to end rather than sleep.
#include "platform/backend_sdl/link_opener.h"

#include <sys/wait.h>

#include <cerrno>

#include <gtest/gtest.h>

#include "platform/backend_sdl/sdl_device_services.h"
#include "platform/base/log.h"

namespace eq::sdl {
namespace {

constexpr const char* kLink = "https://store.example.com/store/apps/developer?id=A&hl=en";

// Blocks until every child the opener started has ended, leaving them for poll() to collect.
void waitForEnds(const LinkOpener& opener) {
  for (int pid : opener.pids()) {
    siginfo_t info{};
    while (waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOWAIT) != 0 && errno == EINTR) {
    }
  }
}

TEST(LinkOpener, AMissingOpenerFailsAtOnce) {
  LinkOpener opener("/nonexistent/eq-link-opener");
  std::string why;
  EXPECT_FALSE(opener.start(kLink, 0, why));
  EXPECT_NE(why.find("cannot be started"), std::string::npos) << why;
  EXPECT_FALSE(opener.busy());
  EXPECT_FALSE(opener.watching(0));
}

TEST(LinkOpener, AnOpenerThatFailsIsToldAndOneThatSucceedsIsNot) {
  struct Case {
    const char* command;
    TimeMs pollAt;
    bool fails;
  } const cases[] = {
      {"false", 100, true},                         // no browser found
      {"true", 100, false},                         // handed on
      {"false", LinkOpener::kWatchMs + 1, false},   // ended long after: a browser closing, not a failure
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.command) + " polled at " + std::to_string(c.pollAt));
    LinkOpener opener(c.command);
    std::string why;
    ASSERT_TRUE(opener.start(kLink, 0, why)) << why;
    EXPECT_TRUE(opener.busy());
    waitForEnds(opener);
    std::vector<LinkOpener::Failure> failed = opener.poll(c.pollAt);
    EXPECT_FALSE(opener.busy());
    ASSERT_EQ(failed.size(), c.fails ? 1u : 0u);
    if (c.fails) {
      EXPECT_EQ(failed[0].url, kLink);
      EXPECT_NE(failed[0].why.find("ended with 1"), std::string::npos) << failed[0].why;
    }
  }
}

// The loop polls often only while an opener is young; one that runs on is the browser.
TEST(LinkOpener, WatchesAnOpenerOnlyForAWhile) {
  LinkOpener opener("true");
  std::string why;
  ASSERT_TRUE(opener.start(kLink, 1000, why)) << why;
  EXPECT_TRUE(opener.watching(1000 + LinkOpener::kWatchMs));
  EXPECT_FALSE(opener.watching(1000 + LinkOpener::kWatchMs + 1));
  EXPECT_TRUE(opener.busy());  // still to be collected
  waitForEnds(opener);
  EXPECT_TRUE(opener.poll(1000 + LinkOpener::kWatchMs + 1).empty());
  EXPECT_FALSE(opener.busy());
}

// The device services as the window's loop uses them: a link that no browser takes is
// one log line naming it and one report, whether the opener cannot start or fails.
class DesktopLinks : public ::testing::Test {
 protected:
  void SetUp() override { Log::setStderrEnabled(false); }
  void TearDown() override { Log::setStderrEnabled(true); }

  // Device services whose links go to `command`; `opener` is left pointing at its opener.
  std::unique_ptr<SdlDeviceServices> servicesWith(const char* command) {
    auto own = std::make_unique<LinkOpener>(command);
    opener_ = own.get();
    auto services = std::make_unique<SdlDeviceServices>(clock_, std::move(own));
    services->setLinkFailedHandler([this](const std::string& url) { reported_.push_back(url); });
    return services;
  }

  VirtualClockSource clock_;
  LinkOpener* opener_ = nullptr;
  std::vector<std::string> reported_;
};

TEST_F(DesktopLinks, ALinkNoBrowserTakesIsLoggedOnceAndReported) {
  struct Case {
    const char* command;
    bool failsAtOnce, fails;
  } const cases[] = {
      {"/nonexistent/eq-link-opener", true, true},  // no opener on this desktop
      {"false", false, true},                       // the opener found no browser
      {"true", false, false},                       // a browser took it
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    reported_.clear();
    clock_.set(5000);
    std::unique_ptr<SdlDeviceServices> services = servicesWith(c.command);
    const int before = Log::problemCount();
    services->openUrl(kLink);
    EXPECT_EQ(Log::problemCount(), before + (c.failsAtOnce ? 1 : 0));
    EXPECT_EQ(reported_.size(), c.failsAtOnce ? 1u : 0u);
    EXPECT_EQ(services->linksPending(), !c.failsAtOnce);  // the loop polls soon
    waitForEnds(*opener_);
    clock_.advance(100);
    EXPECT_EQ(services->pollLinks(), c.fails && !c.failsAtOnce);
    EXPECT_FALSE(services->linksPending());
    EXPECT_FALSE(services->pollLinks());  // told once
    EXPECT_EQ(Log::problemCount(), before + (c.fails ? 1 : 0));
    ASSERT_EQ(reported_.size(), c.fails ? 1u : 0u);
    if (c.fails) {
      EXPECT_EQ(reported_[0], kLink);
      const std::string line = Log::lastLine();
      EXPECT_NE(line.find(kLink), std::string::npos) << line;
      EXPECT_NE(line.find(c.failsAtOnce ? "cannot be started" : "found no browser"), std::string::npos) << line;
      EXPECT_EQ(line.find('\n'), std::string::npos) << line;
    }
  }
}

}  // namespace
}  // namespace eq::sdl
