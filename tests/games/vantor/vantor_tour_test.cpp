// Vantor's own tables played through its movie and module, row by row (the table tour),
// and the strip's limit with Vantor's slots.
#include <gtest/gtest.h>

#include "games/vantor/vantor_module.h"
#include "tests/classic/support/classic_tour.h"

namespace eq::test {
namespace {

class VantorTour : public ::testing::Test {
 protected:
  void SetUp() override {
    auto modules = std::make_shared<ModuleRegistry>();
    registerVantorModule(*modules);
    rt_ = std::make_unique<TestRuntime>(EQ_SOURCE_DIR "/assets/movies", modules);
    rt_->start("Game2");
  }
  std::unique_ptr<TestRuntime> rt_;
};

TEST_F(VantorTour, TableTour) { classic::test::tourClassicTables(*rt_); }

// Six slots in view: a seventh item lets the row scroll by one slot, and no further.
TEST_F(VantorTour, StripScrollsOneSlotWithSevenItems) {
  rt_->frame();
  classic::ClassicGame& game = classic::test::mainClip(*rt_);
  game.gotoView("init");
  rt_->frame();
  EXPECT_EQ(classic::test::stripLimitWith(*rt_, 6), 0);
  EXPECT_EQ(classic::test::stripLimitWith(*rt_, 7), -100);
}

}  // namespace
}  // namespace eq::test
