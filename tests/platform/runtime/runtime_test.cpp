/*
 * Plays small movies through a whole runtime and checks what a frame does and in which order. The
 * fixture writes movie files to a temporary folder, registers the main class through a module and
 * starts the movie; the clip's callbacks then append to a log that the test reads after frame().
 * Frame script 1 does the setting up, so start() has to come before any input. The last test plays
 * a ready-made movie instead and follows one tap from hover to the new label.
 */
#include "platform/runtime/runtime.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/base/log.h"
#include "tests/support/movie_builder.h"
#include "tests/support/test_runtime.h"

namespace eq {
namespace {

using test::json;
using Lines = std::vector<std::string>;

// Sets up one of each kind of callback on its first frame, each writing to the log.
class OrderMain : public Clip {
 public:
  OrderMain(const ClipInit& init, Lines& log) : Clip(init), log_(log) {
    // Added in the constructor so that it is in place when start() brings the clip to frame 1. By
    // the time start() returns, setUp() has run.
    addFrameScript(1, [this] { setUp(); });
    addFrameScript(2, [this] { log_.push_back("frame script 2"); });
  }
  Clip* blinker = nullptr;

 private:
  void setUp() {
    MovieContext& ctx = *context();
    loader_ = add(std::make_unique<Loader>(ctx.services().host));
    loader_->bind(EventType::Complete, this, &OrderMain::onComplete);
    childByName("button")->bind(EventType::Press, this, &OrderMain::onPress);
    childByName("button")->bind(EventType::RollOver, this, &OrderMain::onRollOver);
    bind(EventType::EnterFrame, this, &OrderMain::onEnterFrame);
    // At 25 frames a second a frame lasts 40 ms, so this 10 ms timer and the 20 ms tween below
    // both come due within one frame.
    ctx.after(*this, 10, [this] {
      log_.push_back("timer");
      blinker = static_cast<Clip*>(addChild(context()->create<Clip>("Blinker")));
    });
    TweenSpec spec;
    spec.to = {{TweenProperty::Alpha, 0.5}};
    spec.durationMs = 20;
    spec.onComplete = [this] { log_.push_back("tween completion"); };
    ctx.tween(*this, spec);
  }
  void onPress() {
    log_.push_back("input press");
    // Loading from inside the press lets the test see that a load begun by input completes in the
    // same frame, ahead of the timer.
    loader_->load("Child");
  }
  void onRollOver() { log_.push_back("input rollOver"); }
  void onComplete() { log_.push_back("load complete"); }
  void onEnterFrame() {
    // The 0 marks a missing blinker: it would show in the log if enter-frame ran before the timer
    // that creates it.
    log_.push_back("enter-frame, blinker at " + std::to_string(blinker ? blinker->currentFrame() : 0));
  }

  Lines& log_;
  Loader* loader_ = nullptr;
};

class RuntimeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::setStderrEnabled(false);
    // The hit box is 50 by 50 and the button is placed at (100, 100), so the tests' point (110,
    // 110) falls inside it.
    json button = test::clipSymbol(1, json::array({{{"hit", {{"box", {0, 0, 50, 50}}}}, {"name", "hit"}}}));
    folder_.writeMovie("Order", test::movieJson({{"Main", test::clipSymbol(3, json::array({test::placed("Button", "button", 1, 3, 100, 100)}),
                                                                          json::object(), "OrderMain")},
                                                 {"Button", button},
                                                 {"Blinker", test::clipSymbol(3)}},
                                                "Main", "order"));
    folder_.writeMovie("Child", test::movieJson({{"Main", test::clipSymbol(1)}}, "Main"));
    auto modules = std::make_shared<ModuleRegistry>();
    modules->add("order", [this](ClassRegistry& classes) {
      classes.add("OrderMain", [this](const ClipInit& init) { return std::make_unique<OrderMain>(init, log_); });
    });
    rt_ = std::make_unique<test::TestRuntime>(folder_.path(), modules);
  }
  void TearDown() override { Log::setStderrEnabled(true); }

  // Members are destroyed in reverse order, so the runtime and its clips go before the log they
  // refer to and the folder they were loaded from.
  test::TempMovieFolder folder_;
  Lines log_;
  std::unique_ptr<test::TestRuntime> rt_;
};

TEST_F(RuntimeTest, OneFrameRunsItsPhasesInOrder) {
  rt_->start("Order");
  EXPECT_EQ(rt_->stage().stageWidth(), 400);
  EXPECT_EQ(rt_->stage().frameRate(), 25);
  EXPECT_TRUE(log_.empty());  // set up on arrival; nothing has fired yet
  // No pointer move comes first, so the press itself has to bring the roll-over, and the roll-over
  // must be logged before it.
  rt_->rt().pointerDown({110, 110});
  rt_->frame();
  EXPECT_EQ(log_, (Lines{"input rollOver", "input press", "load complete", "timer", "enter-frame, blinker at 1",
                         "frame script 2", "tween completion"}));
  // Made by the timer this frame: it waited; next frame it plays.
  auto* main = static_cast<OrderMain*>(rt_->rt().rootClip());
  ASSERT_NE(main->blinker, nullptr);
  EXPECT_EQ(main->blinker->currentFrame(), 1);
  rt_->frame();
  EXPECT_EQ(main->blinker->currentFrame(), 2);
  EXPECT_EQ(main->currentFrame(), 3);
}

TEST_F(RuntimeTest, StartFailsWithTheFileAndReason) {
  Status s = rt_->rt().start("Nowhere");
  ASSERT_FALSE(s);
  EXPECT_NE(s.error().message().find("Nowhere.movie.json"), std::string::npos);
  EXPECT_EQ(rt_->rt().rootClip(), nullptr);
}

// The sample movie's main class: its button moves the clip to the "done" label.
class SampleMain : public Clip {
 public:
  // The button is looked up while the clip is being constructed, so it must already be among the
  // children of the first frame.
  explicit SampleMain(const ClipInit& init) : Clip(init) {
    addFrameScript(1, [this] { stop(); });
    childByName("button")->bind(EventType::Click, this, &SampleMain::onButton);
  }

 private:
  void onButton() {
    context()->playSound("beep");
    gotoAndStop("done");  // leaves the button's span: it is discarded inside its own click
  }
};

TEST(SampleMovieTest, TappingTheButtonMovesToTheLabel) {
  Log::setStderrEnabled(false);
  auto modules = std::make_shared<ModuleRegistry>();
  modules->add("sample", [](ClassRegistry& classes) { classes.add<SampleMain>("SampleMain"); });
  test::TestRuntime rt(EQ_TEST_MOVIES, modules);
  rt.start("Sample");
  Clip* main = rt.rt().rootClip();
  ASSERT_NE(main, nullptr);
  EXPECT_EQ(main->className(), "SampleMain");
  rt.frames(3);
  EXPECT_EQ(main->currentLabel(), "start");  // stopped on its first frame

  rt.rt().pointerMove({110, 110});
  rt.frame();
  EXPECT_TRUE(rt.stage().wantsHandCursor());
  EXPECT_EQ(rt.stage().hitTest({110, 110}), main->childByName("button"));
  // The count runs on across tests in the process, so only its change during the tap is compared.
  int problems = Log::problemCount();
  rt.tap({110, 110});
  EXPECT_EQ(main->currentLabel(), "done");
  EXPECT_EQ(main->childByName("button"), nullptr);
  EXPECT_NE(main->childByName("doneText"), nullptr);
  // The sound was started by a button that is gone by now, and must play on.
  EXPECT_TRUE(rt.rt().mixer().isPlaying("beep"));
  EXPECT_FALSE(rt.stage().wantsHandCursor());  // hover refreshed after the button went
  EXPECT_EQ(Log::problemCount(), problems);
  Log::setStderrEnabled(true);
}

}  // namespace
}  // namespace eq
