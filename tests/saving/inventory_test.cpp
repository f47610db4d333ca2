// The 49-slot strip: flights and landings, scrolling, packing, the inner window's slot,
// drags that change nothing, and the limits (a full strip, two flights at once).
#include <fstream>

#include <nlohmann/json.hpp>

#include "saving/saving_engine.h"
#include "tests/saving/saving_fixture.h"

namespace eq::saving::test {
namespace {

using ::testing::ElementsAre;

// Builds the stored form of a filled slot: two flags, the item number and its name, so item 26
// gives true, true, 26, "i26". An emptied slot is stored as an empty list.
Value slotList(int item) { return Value(Value::List{Value(true), Value(true), Value(item), Value("i" + std::to_string(item))}); }

TEST_F(SavingGame, APickUpInAMainScenePosesThenLandsInSlotOneAndIsWrittenOut) {
  newGame();
  run("tap item26.ob");
  EXPECT_FALSE(find("item26.ob")->visible());
  wait(560);
  // The flying copy is the game's last child, which draws it above everything else in the game.
  // The cast yields null for another type, and the assert stops the test before the pointer is
  // used.
  Clip* copy = dynamic_cast<Clip*>(game().childAt(game().numChildren() - 1));
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->symbolName(), "tweenMc");
  EXPECT_NEAR(copy->x(), 388.95, 1e-6);
  EXPECT_NEAR(copy->scaleX(), 2.5, 1e-6);
  EXPECT_FALSE(data().t[26]) << "taken only when it lands";
  // 1100 ms in all bring the copy from its pose to the slot. The taken flag, the slot's frame and
  // the record on disk change together at the landing, so a game closed mid-flight still has the
  // item lying in the scene.
  wait(540);
  EXPECT_TRUE(data().t[26]);
  EXPECT_EQ(slotClip(1).currentFrame(), 26);
  EXPECT_NEAR(slotClip(1).localToStage({0, 0}).x, 70 + 83, 1e-6);
  EXPECT_EQ(diskValue("inven1"), slotList(26));
  EXPECT_EQ(diskValue("t26"), Value(true));
  EXPECT_EQ(inMemory("saved"), Value("saved"));
  wait(250);
  EXPECT_DOUBLE_EQ(slotClip(1).scaleX(), 1);
  EXPECT_TRUE(game().pointerEnabled()) << "input back on once the slot has grown";
}

TEST_F(SavingGame, APickUpOutsideTheMainScenesFliesStraightToItsSlot) {
  newGame();
  take(27);
  // Pressing slot 1 opens the inner window of item 27. Its pick-up needs no pose, so 600 ms are
  // enough here, against 1100 in a main scene, and it lands in slot 2 behind item 27.
  run("press mcContent.mcContainer.i1\nrelease\nexpect gameMc label iner1\ntap item28.ob\nwait 600");
  EXPECT_TRUE(data().t[28]);
  EXPECT_EQ(slotClip(2).currentFrame(), 28);
}

TEST_F(SavingGame, APickUpBehindADoorIsTakenOnceTheDoorIsOpen) {
  newGame();
  run("tap main2\ntap door1.hitmc\nwait 500");
  EXPECT_TRUE(data().door[1]);
  take(3);
  EXPECT_THAT(stripItems(), ElementsAre(3));
}

TEST_F(SavingGame, TheEighthItemScrollsTheStripAndItLandsInView) {
  newGame();
  // Seven items fit without scrolling, so the strip must still rest at 0 before the eighth.
  for (int n : {1, 2, 29, 7, 8, 26, 27}) take(n);
  EXPECT_DOUBLE_EQ(strip().container()->x(), 0);
  take(18);
  EXPECT_THAT(stripItems(), ElementsAre(1, 2, 29, 7, 8, 26, 27, 18));
  EXPECT_NEAR(strip().container()->x(), -84, 1e-6);
  // The wheel: a slot a notch, from slot 1 to the last taken one.
  run("wheel mcContent.mcContainer.i3 -1");
  EXPECT_NEAR(strip().container()->x(), 0, 1e-6);
  // Three notches would pass the last taken slot, so the strip stops at -84, where the eighth item
  // left it.
  run("wheel mcContent.mcContainer.i3 3");
  EXPECT_NEAR(strip().container()->x(), -84, 1e-6);
}

// With ten items the strip rests on 0, -83, -166 or -250 (the last slot at the right end,
// where a pick-up leaves it). Held, an arrow moves it 10 a frame; let go, it goes on to the
// next whole slot that way, so a tap moves one slot and a hold never stops between two.
TEST_F(SavingGame, TheStripArrowsAlwaysStopOnAWholeSlot) {
  newGame();
  for (int n : {1, 2, 29, 7, 8, 26, 27, 18}) take(n);
  run("tap main2");
  take(16);
  take(17);
  EXPECT_NEAR(strip().container()->x(), -250, 1e-6);
  struct Case {
    const char* button;
    double from;
    int heldFrames;  // 0: a quick tap
    double to;
  };
  // Held for 3 frames from 0, the strip reaches -30 and settles on -83; 10 frames reach -100 and
  // settle on -166. From -250, 12 frames the other way reach -130 and settle on -83. A start at
  // -84 is already past -83, so a tap goes on to -166. Sixty frames run into the end and stop
  // there.
  const Case cases[] = {
      {"mcUpLeft", 0, 0, -83},         {"mcUpLeft", -83, 0, -166},       {"mcUpLeft", -166, 0, -250},
      {"mcUpLeft", -250, 0, -250},     {"mcUpLeft", -84, 0, -166},       {"mcUpLeft", 0, 3, -83},
      {"mcUpLeft", 0, 10, -166},       {"mcUpLeft", 0, 60, -250},        {"mcDownRight", -250, 0, -166},
      {"mcDownRight", -83, 0, 0},      {"mcDownRight", 0, 0, 0},         {"mcDownRight", -250, 12, -83},
      {"mcDownRight", -250, 60, 0},
  };
  for (const Case& c : cases) {
    // Sets the start directly, so a case doesn't depend on where the one before it stopped.
    strip().container()->setX(c.from);
    if (c.heldFrames == 0) {
      run(std::string("tap ") + c.button);
    } else {
      run(std::string("press ") + c.button + "\nframes " + std::to_string(c.heldFrames) + "\nrelease");
    }
    run("frames 30");
    EXPECT_NEAR(strip().container()->x(), c.to, 1e-6) << c.button << " from " << c.from << ", held " << c.heldFrames;
    EXPECT_FALSE(strip().settling());
  }
  // A tap elsewhere while the strip settles does not stop it half-way.
  strip().container()->setX(0);
  run("tap mcUpLeft\nframes 2\ntap 400 100\nframes 30");
  EXPECT_NEAR(strip().container()->x(), -83, 1e-6);
}

TEST_F(SavingGame, UsingAnItemPacksTheStripAndRewritesEverySlot) {
  newGame();
  for (int n : {1, 2, 26, 7, 8}) take(n);
  run("tap zoom12");
  // Slot 3 holds item 26. Once it is used, 7 moves from slot 4 to 3 and 8 from slot 5 to 4, which
  // leaves slot 5 empty.
  dragSlotTo(3, "board5");
  EXPECT_TRUE(data().h[26]);
  EXPECT_THAT(stripItems(), ElementsAre(1, 2, 7, 8));
  EXPECT_FALSE(slotClip(5).visible());
  EXPECT_FALSE(strip().placed(5));
  EXPECT_EQ(inMemory("inven3"), slotList(7));
  EXPECT_EQ(inMemory("inven4"), slotList(8));
  // Runs to the end of the strip, because a stale entry in a later slot would come back when the
  // game is continued.
  for (int i = 5; i <= kSlotCount; ++i) EXPECT_EQ(inMemory(slotKey(i)), Value(Value::List{})) << i;
}

TEST_F(SavingGame, ADropOnEmptyGroundChangesNothingInTheRecord) {
  newGame();
  take(1);
  take(2);
  // Copies the whole record, so a change to any key shows, not just one in the slot that was
  // dragged.
  RecordValues before = game().sharedobj.record()->values();
  run("press mcContent.mcContainer.i2\nmove 400 100\nmove 400 110\nrelease");
  EXPECT_EQ(game().sharedobj.record()->values(), before);
  EXPECT_THAT(stripItems(), ElementsAre(1, 2));
  EXPECT_TRUE(slotClip(2).visible());
  EXPECT_EQ(game().inventory().removearr.size(), 0u);
}

TEST_F(SavingGame, ThePointerLeavingTheScreenCancelsADrag) {
  newGame();
  take(1);
  // The pointer leaves in mid-drag and no release follows, so the leave itself must end the drag
  // and show the item in its slot again.
  run("press mcContent.mcContainer.i1\nmove 300 200\nleave");
  EXPECT_FALSE(strip().clicked);
  EXPECT_TRUE(slotClip(1).visible());
  EXPECT_EQ(slotClip(1).currentFrame(), 1);
}

TEST_F(SavingGame, TheTooltipNamesTheItemUnderThePointer) {
  newGame();
  take(27);
  run("move mcContent.mcContainer.i1\nexpect objMsg visible true\nexpect objMsg.txtObject text Star");
  run("move 400 100\nexpect objMsg visible false");
}

TEST_F(SavingGame, TheItemNameKeepsClearOfTheBackButton) {
  newGame();
  take(1);
  run("tap zoom12");
  DisplayObject* back = find("downbtn");
  back->setPosition(80, 380);  // beside the strip's first slot, as a game may put it
  run("press mcContent.mcContainer.i1\nmove 300 200\nexpect objMsg visible true");
  Rect name = find("objMsg")->boundsIn(&game());
  EXPECT_FALSE(name.intersects(back->boundsIn(&game())));
  // 153 is the stage position of slot 1, 70 + 83. Avoiding the button may shift the name, but by
  // less than 40 to the right of its slot.
  EXPECT_LT(name.x, 153 + 40) << "still beside the slot it names";
  run("release");
}

TEST_F(SavingGame, TheWindowSlotFollowsItsItemWhileTheStripPacks) {
  newGame();
  for (int n : {1, 2, 27}) take(n);
  run("press mcContent.mcContainer.i3\nrelease\nexpect gameMc label iner1");
  EXPECT_EQ(game().lastobj, "i3");
  EXPECT_FALSE(strip().clicked) << "the opening press starts no drag";
  // Using slot 1 moves item 27 from slot 3 to 2 while its window is open. lastobj names a slot,
  // not an item, so it must change to "i2", or closing the window would show the wrong slot.
  strip().visiblefalse(1);  // an item used meanwhile, as a lock does
  EXPECT_EQ(game().lastobj, "i2");
  EXPECT_FALSE(slotClip(2).visible());
  // The slot is hidden just for as long as the window is open; storing it as hidden would lose the
  // item from view if the game were continued now.
  EXPECT_EQ(inMemory("inven2"), slotList(27)) << "recorded as shown";
  run("tap closeBtn\nexpect gameMc label main1");
  EXPECT_TRUE(slotClip(2).visible());
  EXPECT_FALSE(slotClip(3).visible());
}

TEST_F(SavingGame, TwoFlightsAtOnceLandInTwoSlots) {
  newGame();
  run("tap item1.ob\nwait 100");
  // Input is normally off during a flight, so it is turned on by hand to allow the second tap. The
  // first item is still in the air then, and a search for a free slot that ignored it would give
  // both items slot 1.
  data().enabletrue();  // an animation turned input back on mid-flight
  run("tap item2.ob\nwait 1300");
  EXPECT_THAT(stripItems(), ElementsAre(1, 2));
  EXPECT_TRUE(data().t[1] && data().t[2]);
  EXPECT_EQ(inMemory("inven1"), slotList(1));
  EXPECT_EQ(inMemory("inven2"), slotList(2));
}

TEST_F(SavingGame, AContinuedGameShowsTheStripAsItWasLeft) {
  newGame();
  for (int n : {1, 2, 26}) take(n);
  killAndRestart();
  carryOn();
  EXPECT_THAT(stripItems(), ElementsAre(1, 2, 26));
  for (int i = 1; i <= 3; ++i) EXPECT_TRUE(slotClip(i).visible());
  // The strip and the scene are restored separately: the slots come from the record's slot lists,
  // while this checks that the scene hides what was already taken.
  EXPECT_FALSE(find("item2.ob")->visible()) << "a taken pick-up stays hidden";
}

// The mini game with only `slots` slots in its strip.
class NarrowStrip : public SavingGame {
 protected:
  // Calls the folder set-up directly and skips SavingGame::SetUp(), so that the runtime can be
  // built here on the edited movie.
  void SetUp() override {
    eq::test::TempFolderTest::SetUp();
    std::ifstream in(movies() + "/MiniSaving.movie.json");
    nlohmann::json movie = nlohmann::json::parse(in);
    auto& slots = movie["symbols"]["Container"]["children"];
    // Keeps the first three slots of the container and removes the rest.
    slots.erase(slots.begin() + 3, slots.end());
    narrow_.writeMovie("MiniSaving", movie);
    auto modules = std::make_shared<ModuleRegistry>();
    registerQuenbyModule(*modules);
    // Movies are read from the edited copy, while saved data still goes to the fixture's usual
    // folder.
    rt_ = std::make_unique<eq::test::TestRuntime>(narrow_.path(), modules, folder_);
    rt_->start("MiniSaving");
    driver_ = std::make_unique<ScriptDriver>(rt_->rt(), out_);
    rt_->frame();
  }
  eq::test::TempMovieFolder narrow_;
};

TEST_F(NarrowStrip, AFullStripRefusesAPickUpAndLeavesItWhereItLies) {
  newGame();
  for (int n : {1, 2, 26}) take(n);
  Value slots = inMemory("inven3");
  // The refusal must come before anything starts: the item stays visible, input stays on and no
  // flight is counted. The wait that follows is long enough for a landing, so a late one would
  // show.
  run("tap item7.ob");
  EXPECT_TRUE(find("item7.ob")->visible());
  EXPECT_TRUE(game().pointerEnabled());
  EXPECT_EQ(strip().flightsInAir(), 0);
  wait(1300);
  EXPECT_FALSE(data().t[7]);
  EXPECT_TRUE(inMemory("t7").isNull());
  EXPECT_EQ(inMemory("inven3"), slots);
  // Room again: the same pick-up now goes.
  run("tap zoom12");
  // Using item 26 from slot 3 frees that slot, and item 7 then lands in it.
  dragSlotTo(3, "board5");
  run("wait 600\ntap downbtn");
  take(7);
  EXPECT_TRUE(data().t[7]);
  EXPECT_THAT(stripItems(), ElementsAre(1, 2, 7));
}

// The mini game on rules with 53 items, its record holding 49 of them: a full strip.
class FullStrip : public SavingGame {
 protected:
  void SetUp() override {
    eq::test::TempFolderTest::SetUp();
    {
      // The record has to be written before the runtime starts, since the title decides from it
      // whether to offer a continue. The scope closes this store first.
      LocalStore store(folder_);
      Record* r = store.open(kRecordName).value();
      r->set("saved", Value("saved"));
      for (int i = 1; i <= kSlotCount; ++i) r->set(slotKey(i), slotList(i));
      ASSERT_TRUE(r->writeOut());
    }
    std::string items;
    // Joins entries such as {"number":1,"name":"Thing"} with commas, none before the first, to
    // make rules that know more items than there are slots.
    for (int n = 1; n <= kMaxItemNumber; ++n) items += (n > 1 ? "," : "") + std::string("{\"number\":") + std::to_string(n) + ",\"name\":\"Thing\"}";
    auto rules = parseSavingContent("{\"items\": [" + items + "]}", "rules");
    ASSERT_TRUE(rules) << rules.error().message();
    auto content = std::make_shared<const SavingContent>(rules.value());
    auto modules = std::make_shared<ModuleRegistry>();
    modules->add("quenby", [content](ClassRegistry& classes) {
      ModuleRegistry quenby;
      registerQuenbyModule(quenby);
      // Copies the standard classes out of a local registry, then registers the engine again with
      // the content built above. The lambda holds that content by shared pointer, so it outlives
      // this function.
      classes = *quenby.classesOf(kQuenbyModule);
      registerSavingEngine(classes, content);
    });
    rt_ = std::make_unique<eq::test::TestRuntime>(movies(), modules, folder_);
    rt_->start("MiniSaving");
    driver_ = std::make_unique<ScriptDriver>(rt_->rt(), out_);
    rt_->frame();
  }
};

TEST_F(FullStrip, CountsFortyNineAndFreesTheLastSlotInTheRecord) {
  carryOn();
  ASSERT_EQ(stripItems().size(), 49u);
  EXPECT_EQ(strip().numofvisibleobjfun(), 49) << "there is no slot 50 to read";
  // Item 50 exists in these rules, so the refusal comes from the full strip and not from an
  // unknown number.
  EXPECT_FALSE(strip().clickFunction(50, "t50", false, "bull")) << "no slot left";
  // Packing moves later slots down by one, but slot 49 has none after it, so it has to be emptied
  // both on screen and in the record.
  strip().visiblefalse(49);  // used from the last slot
  EXPECT_EQ(stripItems().size(), 48u);
  EXPECT_EQ(inMemory("inven49"), Value(Value::List{})) << "a used item must not come back on Continue";
  // The same call succeeds now that one slot is free.
  EXPECT_TRUE(strip().clickFunction(50, "t50", false, "bull"));
}

}  // namespace
}  // namespace eq::saving::test
