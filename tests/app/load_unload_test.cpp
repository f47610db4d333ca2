// Every game, loaded from the launcher's menu, started, and sent home again, many times:
// what the runtime holds comes back to what it held on the menu before the first load
// (display objects alive, timers, tweens, sounds playing, bindings on the stage). Counts,
// not times or memory figures.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "app/modules.h"
#include "platform/driver/script_driver.h"
#include "platform/render/renderer.h"
#include "tests/support/temp_folder.h"

namespace eq::app {
namespace {

struct Held {
  size_t objects, timers, tweens, sounds, stageBindings;
  bool operator==(const Held&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Held& h) {
  return out << h.objects << " objects, " << h.timers << " timers, " << h.tweens << " tweens, " << h.sounds
             << " sounds, " << h.stageBindings << " stage bindings";
}

class LoadUnloadTest : public test::TempFolderTest {
 protected:
  void SetUp() override {
    TempFolderTest::SetUp();
    RuntimeConfig config;
    config.movieFolder = EQ_SOURCE_DIR "/assets/movies";
    config.clock = std::make_unique<VirtualClockSource>();
    config.modules = buildModules();
    config.dataFolder = folder_;
    config.svgMeasure = measureSvg;
    rt_ = std::make_unique<Runtime>(std::move(config));
    ASSERT_TRUE(rt_->start("Launcher"));
    driver_ = std::make_unique<ScriptDriver>(*rt_, out_);
  }
  void TearDown() override {
    driver_.reset();
    rt_.reset();
    TempFolderTest::TearDown();
  }

  Status line(const std::string& text) { return driver_->runLine(text, ++lineNumber_); }
  void must(const std::string& text) {
    Status s = line(text);
    ASSERT_TRUE(s) << text << ": " << s.error().message();
  }
  int frameOf(const std::string& path) {
    auto* clip = dynamic_cast<Clip*>(findByPath(rt_->stage(), path));
    return clip ? clip->currentFrame() : 0;
  }
  // The launcher's own interruptions (the wait clip at 40 running seconds, its pause
  // panel) come and go with time; counts are compared with neither showing.
  void quiet() {
    for (int i = 0; i < 200 && (frameOf("pauseMclip") == 2 || frameOf("waitMc") > 1); ++i) {
      if (frameOf("pauseMclip") == 2) {
        must("tap back_btn");
      } else {
        must("wait 100");
      }
    }
  }
  Held held() {
    return {DisplayObject::liveCount(), rt_->timers().size(), rt_->tweens().size(), rt_->mixer().channels().size(),
            rt_->stage().liveBindingCount()};
  }

  std::unique_ptr<Runtime> rt_;
  std::ostringstream out_;
  std::unique_ptr<ScriptDriver> driver_;
  int lineNumber_ = 0;
};

TEST_F(LoadUnloadTest, EveryGameLeavesNothingBehindWhenItGoesHome) {
  constexpr int kCycles = 25;
  must("tap nextbtn");
  must("wait 100");
  for (int slot = 1; slot <= 4; ++slot) {
    SCOPED_TRACE("Game" + std::to_string(slot));
    quiet();
    const Held before = held();
    size_t busiest = 0;
    for (int cycle = 1; cycle <= kCycles; ++cycle) {
      SCOPED_TRACE("cycle " + std::to_string(cycle));
      must("tap b" + std::to_string(slot));
      must("frames 2");
      ASSERT_NE(rt_->hostedContext(), rt_->rootContext());
      (void)line("tap playbtn");  // into play where the game has a title: its clock, music and strip start
      // Home soon after: the launcher's tick stops every sound once a second.
      must("wait 300");
      quiet();
      Held playing = held();
      busiest = std::max({busiest, playing.sounds, playing.timers > before.timers ? playing.timers - before.timers : 0});
      must("tap home");
      must("frames 2");
      quiet();
      ASSERT_EQ(rt_->hostedContext(), rt_->rootContext());
      ASSERT_EQ(held(), before);
    }
    EXPECT_GT(busiest, 0u) << "the game never ran a sound or a timer of its own before home";
  }
}

}  // namespace
}  // namespace eq::app
