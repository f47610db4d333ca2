// The ad schedule as the service sees it: order and arguments of every call.
#include "platform/base/log.h"
#include "tests/launcher/launcher_fixture.h"

namespace eq::test {
namespace {

class AdsTest : public LauncherFixture {};

// Eleven entries for one initialisation: the support query, the initialise call and nine
// registerEvent calls. The tests compare whole vectors, so the order of the names matters.
std::vector<std::string> initCalls() {
  std::vector<std::string> out{"supported?", "initialise(banner-test)"};
  for (const char* e : {"failedToReceive", "received", "presentScreen", "dismissScreen", "leaveApplication",
                        "rewardedOpened", "rewardedStarted", "rewardedClosed", "rewardedReward"}) {
    out.push_back(std::string("registerEvent(") + e + ")");
  }
  return out;
}

std::vector<std::string> concat(std::initializer_list<std::vector<std::string>> parts) {
  std::vector<std::string> out;
  for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

TEST_F(AdsTest, ConstructionAndFirstFrame) {
  start();
  // No frame() is run here, so all 26 calls (11 + 4 + 11) must have been made by the time start()
  // returns.
  EXPECT_EQ(newAdCalls(), concat({initCalls(),
                                  {"loadInterstitial(inter-test,false)", "destroyBanner", "refreshBanner",
                                   "showBanner(standard,center,top)"},
                                  initCalls()}));
  EXPECT_EQ(ads_.registrations.size(), 9u);  // the second initialisation adds none
  EXPECT_TRUE(main().adServiceOn());
  EXPECT_EQ(device_.idleMode, IdleMode::KeepAwake);
  EXPECT_TRUE(device_.landscapeRequested);
  EXPECT_EQ(rt().stage().scaleMode(), ScaleMode::ExactFit);
}

TEST_F(AdsTest, CallsAtFortySixtyAndThreeHundred) {
  start();
  newAdCalls();
  runToCount(40);
  EXPECT_TRUE(newAdCalls().empty());  // 1..40: no tick preload
  // Fifty frames at 24 a second take just over two seconds, enough for the 50-frame wait clip to
  // reach its pause.
  frames(50);
  EXPECT_EQ(newAdCalls(), (std::vector<std::string>{"interstitialReady?", "showPendingInterstitial"}));
  runToCount(60);
  EXPECT_EQ(newAdCalls(), (std::vector<std::string>{"loadInterstitial(inter-test,false)"}));
  runToCount(299);
  // The multiples of 60 after 60 and up to 299 are 120, 180 and 240, hence three loads.
  EXPECT_EQ(newAdCalls(), (std::vector<std::string>(3, "loadInterstitial(inter-test,false)")));
  runToCount(300);
  frames(50);
  // Nothing was drained since 299, so the exact match also shows that the tick at 300 asks for no
  // load, although 300 is a multiple of 60.
  EXPECT_EQ(newAdCalls(), (std::vector<std::string>{"interstitialReady?", "showPendingInterstitial"}));
}

TEST_F(AdsTest, NothingReadyAtFortyShowsNothingButStillPauses) {
  ads_.failLoads = true;  // the first frame's preload raises; the launcher swallows it
  start();
  runToCount(40);
  newAdCalls();
  frames(50);
  EXPECT_EQ(newAdCalls(), (std::vector<std::string>{"interstitialReady?"}));
  EXPECT_TRUE(pause().paused());
  // The app is paused here, so runToCount() first taps back_btn; otherwise the count would hold at
  // 40.
  runToCount(61);  // the failing preload at 60 does not stop the tick
  EXPECT_EQ(timeCount(), 61);
}

TEST_F(AdsTest, WithoutTheServiceNothingIsShownYetTheWaitClipStillPauses) {
  ads_.isSupported = false;
  // The log level is static state, so it is put back right after start() to keep it from carrying
  // over into other tests.
  LogLevel level = Log::level();
  Log::setLevel(LogLevel::Debug);
  start();
  Log::setLevel(level);
  EXPECT_NE(Log::lastLine().find("does not work on this platform"), std::string::npos) << Log::lastLine();
  EXPECT_FALSE(main().adServiceOn());
  runToCount(40);
  ASSERT_FALSE(wait().idle());
  frames(50);
  EXPECT_TRUE(wait().idle());
  EXPECT_TRUE(pause().paused());
  runToCount(300);
  frames(50);
  EXPECT_TRUE(pause().paused());
  // Compares the whole history, not just the new calls: passing 40 and 300 added nothing.
  EXPECT_EQ(ads_.calls, (std::vector<std::string>{"supported?", "supported?"}));
  EXPECT_TRUE(ads_.registrations.empty());
}

}  // namespace
}  // namespace eq::test
