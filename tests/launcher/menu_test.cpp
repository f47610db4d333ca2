// The game menu: opening screen, the menu frame's loaders and buttons, and all ten slots.
#include "launcher/menu_slots.h"
#include "platform/display/leaves.h"
#include "platform/display/stage.h"
#include "tests/launcher/launcher_fixture.h"

namespace eq::test {
namespace {

using launcher::menuSlots;

class MenuTest : public LauncherFixture {
 protected:
  void toMenu() {
    tap("nextbtn");
    advance(20);
    ASSERT_EQ(menu().currentLabel(), "start");
  }
};

// Both taps land in one frame; the second finds nextbtnfn unbound.
TEST_F(MenuTest, TwoQuickTapsShowTheMenuOnceTenMillisecondsAfterTheFirst) {
  start();
  frame();
  size_t timersBefore = rt().timers().size();
  queueTap("nextbtn");
  queueTap("nextbtn");
  frame();
  TimeMs tappedAt = now();
  EXPECT_EQ(rt().timers().size(), timersBefore + 1);
  advanceTo(tappedAt + 9);
  EXPECT_EQ(menu().currentFrame(), 1);
  advanceTo(tappedAt + 10);
  EXPECT_EQ(menu().currentFrame(), 2);
  EXPECT_EQ(rt().timers().size(), timersBefore);
}

TEST_F(MenuTest, MenuFrameMakesFreshEmptyLoaders) {
  start();
  toMenu();
  for (const auto& s : menuSlots()) {
    SCOPED_TRACE(s.loaderField);
    Loader* l = menu().loaderField(s.loaderField);
    ASSERT_NE(l, nullptr);
    EXPECT_FALSE(l->loading());
    EXPECT_EQ(l->content(), nullptr);
    EXPECT_EQ(l->parent(), nullptr);
  }
}

// Every slot, with or without a button: its load operation hosts the slot's file on the
// slot's frame, and its home operation brings the menu back with a fresh field.
TEST_F(MenuTest, EverySlotLoadsItsFileOnItsFrameAndGoesHome) {
  start();
  toMenu();
  for (const auto& s : menuSlots()) {
    SCOPED_TRACE(s.loadOperation);
    ASSERT_TRUE(menu().call(s.loadOperation));
    EXPECT_EQ(menu().currentLabel(), s.hostingLabel);
    EXPECT_EQ(menu().currentFrame(), s.number + 2);
    EXPECT_EQ(menu().hostedSlot(), s.number);
    Loader* l = menu().loaderField(s.loaderField);
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->movieName(), s.movieFile);
    DisplayObject* holder = find("m1");
    ASSERT_NE(holder, nullptr);
    ASSERT_EQ(holder->numChildren(), 1u);
    EXPECT_EQ(holder->childAt(0), l);
    ASSERT_TRUE(menu().call(s.homeOperation));
    EXPECT_EQ(menu().currentFrame(), 2);
    Loader* fresh = menu().loaderField(s.loaderField);
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh, l);
    EXPECT_FALSE(fresh->loading());
  }
  EXPECT_FALSE(menu().call("Elevenload"));
}

// A person's taps: each button reaches its slot, and home returns.
TEST_F(MenuTest, ButtonsReachTheirSlots) {
  start();
  toMenu();
  for (const auto& s : menuSlots()) {
    if (!s.button) continue;
    SCOPED_TRACE(s.button);
    tap(s.button);
    EXPECT_EQ(menu().currentLabel(), s.hostingLabel);
    frame();
    tap("home");
    EXPECT_EQ(menu().currentLabel(), "start");
  }
}

TEST_F(MenuTest, MissingGameShowsTheComingSoonCardAndHomeStillWorks) {
  start();
  toMenu();
  tap("b3");
  frame();  // the load of Game3 fails here
  DisplayObject* card = find("comingSoon");
  ASSERT_NE(card, nullptr);
  EXPECT_TRUE(card->effectivelyVisible());
  EXPECT_EQ(static_cast<TextField*>(find("comingSoon.cardTitle"))->text(), "Pimbly");
  EXPECT_EQ(find("m1")->numChildren(), 1u);
  EXPECT_EQ(menu().loaderField("my3rdLoader")->content(), nullptr);
  tap("home");
  EXPECT_EQ(menu().currentLabel(), "start");
}

TEST_F(MenuTest, LoadedGameKeepsTheCardHidden) {
  start();
  toMenu();
  tap("b1");
  EXPECT_FALSE(find("comingSoon")->visible());  // loading: not yet a failure
  frames(2);
  ASSERT_NE(menu().loaderField("myLoader")->content(), nullptr);
  EXPECT_FALSE(find("comingSoon")->visible());
}

}  // namespace
}  // namespace eq::test
