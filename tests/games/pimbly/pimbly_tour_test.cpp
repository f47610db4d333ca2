// Pimbly's own tables played through its movie and module, row by row (the table tour),
// and the strip's limit with Pimbly's four slots.
#include <gtest/gtest.h>

#include "games/pimbly/pimbly_module.h"
#include "tests/classic/support/classic_tour.h"

namespace eq::test {
namespace {

class PimblyTour : public ::testing::Test {
 protected:
  void SetUp() override {
    auto modules = std::make_shared<ModuleRegistry>();
    registerPimblyModule(*modules);
    rt_ = std::make_unique<TestRuntime>(EQ_SOURCE_DIR "/assets/movies", modules);
    rt_->start("Game3");
  }
  std::unique_ptr<TestRuntime> rt_;
};

TEST_F(PimblyTour, TableTour) { classic::test::tourClassicTables(*rt_); }

// Four slots in view: a fifth item lets the row scroll by one slot, and no further.
TEST_F(PimblyTour, StripScrollsOneSlotWithFiveItems) {
  rt_->frame();
  classic::ClassicGame& game = classic::test::mainClip(*rt_);
  game.gotoView("init");
  rt_->frame();
  EXPECT_EQ(classic::test::stripLimitWith(*rt_, 4), 0);
  EXPECT_EQ(classic::test::stripLimitWith(*rt_, 5), -100);
}

}  // namespace
}  // namespace eq::test
