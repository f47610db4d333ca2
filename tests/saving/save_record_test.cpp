// The save record: the golden file written by an earlier build, the merge rules for keys
// that are missing, and what every kind of bad value turns into (its default, one line).
#include <filesystem>

#include "platform/base/log.h"
#include "tests/saving/saving_fixture.h"

namespace eq::saving::test {
namespace {

using ::testing::ElementsAre;

// The two parts join at compile time as adjacent string literals, so EQ_SAVING_GOLDEN has to
// expand to a quoted literal.
const char* kGolden = EQ_SAVING_GOLDEN "/crazysgs.record.json";

// Two tests for labels read from a record. The first accepts a scene to continue in, main1 to
// main10 or zoom1 to zoom35; the second accepts main scenes only and serves the label to return to
// and the visited list. So zoom4 may be a current label but not a back label, while zoom99 and
// cong fail both. familyNumber gives 0 for a label outside the family.
LabelRules quenbyLabels() {
  auto isMain = [](const std::string& l) { return familyNumber(l, "main", 10) != 0; };
  return {[isMain](const std::string& l) { return isMain(l) || familyNumber(l, "zoom", 35) != 0; }, isMain};
}

class SaveRecordTest : public eq::test::TempFolderTest {
 protected:
  // Opens a record holding exactly `values` and loads it into a fresh store.
  Data load(const RecordValues& values) {
    // Each call starts from a new store, so keys set by an earlier load do not carry over; tests
    // that load several times in a row depend on that.
    store_ = std::make_unique<LocalStore>(folder_);
    Record* r = store_->open(kRecordName).value();
    for (const auto& [key, value] : values) r->set(key, value);
    record_ = SaveRecord(r);
    Data d;
    record_.loadInto(d, quenbyLabels());
    return d;
  }
  // Kept as a member because record_ works on a Record obtained from this store and is still
  // queried after load() returns. Members are destroyed in reverse order, so record_ goes before
  // the store.
  std::unique_ptr<LocalStore> store_;
  SaveRecord record_;
};

TEST_F(SaveRecordTest, TheGoldenRecordLoadsToTheSameState) {
  namespace fs = std::filesystem;
  fs::copy_file(kGolden, path("crazysgs.record.json"));
  LocalStore store(folder_);
  SaveRecord record(store.open(kRecordName).value());
  ASSERT_TRUE(record.present());
  Data d;
  // The log count only grows during a run, so it is noted just before the load and compared with
  // itself afterwards.
  int problems = Log::problemCount();
  record.loadInto(d, quenbyLabels());
  EXPECT_EQ(Log::problemCount(), problems) << "a record this build wrote is clean";
  EXPECT_EQ(d.currentlabel, "zoom12");
  EXPECT_EQ(d.backlabel, "main1");
  EXPECT_EQ(d.timeCount, 9);
  EXPECT_THAT(d.bgpush_arr, ElementsAre(Value(""), Value("main1"), Value("main2"), Value("main3")));
  // Every flag that is set is collected by name, so the comparison fails on an extra flag as well
  // as on a missing one. The order is by number within each loop: t26 comes before h26, and all
  // items come before the doors.
  std::vector<std::string> set;
  // The flag arrays are indexed by the game's own numbers, which start at 1, so element 0 is
  // passed over.
  for (int i = 1; i <= kItemFlagCount; ++i) {
    if (d.t[static_cast<size_t>(i)]) set.push_back("t" + std::to_string(i));
    if (d.h[static_cast<size_t>(i)]) set.push_back("h" + std::to_string(i));
  }
  for (int i = 1; i <= kDoorCount; ++i) {
    if (d.door[static_cast<size_t>(i)]) set.push_back("door" + std::to_string(i));
  }
  for (int i = 1; i <= kClueCount; ++i) {
    if (d.seen_c[static_cast<size_t>(i)]) set.push_back("seen_c" + std::to_string(i));
    if (d.code_c[static_cast<size_t>(i)]) set.push_back("code_c" + std::to_string(i));
  }
  EXPECT_THAT(set, ElementsAre("t1", "t3", "t7", "t26", "h26", "door1", "seen_c1", "code_c1", "seen_c3"));
  // Slots keep the order of the strip, not of the item numbers: item 7 sits in slot 2, ahead of
  // item 3. The fourth slot is free and gives no value.
  EXPECT_EQ(record.slot(1, 29)->item, 1);
  EXPECT_EQ(record.slot(2, 29)->item, 7);
  EXPECT_EQ(record.slot(3, 29)->item, 3);
  EXPECT_FALSE(record.slot(4, 29));
}

TEST_F(SaveRecordTest, MissingKeysTakeTheirDefaults) {
  // Only the saved mark is present, so every field checked below has to come from a default.
  Data d = load({{"saved", Value("saved")}});
  EXPECT_EQ(d.currentlabel, "main1");
  EXPECT_EQ(d.backlabel, "main1");
  EXPECT_EQ(d.timeCount, 0);
  EXPECT_TRUE(d.bgpush_arr.empty()) << "the load gives an empty list; the map copes";
  EXPECT_TRUE(d.bug_arr.empty() && d.coin_arr.empty());
  for (double n : d.stackSize) EXPECT_EQ(n, 0);
  for (double n : d.counter) EXPECT_EQ(n, 0);
  EXPECT_EQ(d.Num_arr[4], Data::defaultNumArray());
}

TEST_F(SaveRecordTest, ResetsKeepsTwoStackSizes) {
  Data d;
  // Every size starts at 3, so a kept size can be told from one reset to 0.
  for (double& n : d.stackSize) n = 3;
  d.t[4] = d.code_c[7] = true;
  d.resets();
  EXPECT_EQ(*d.numberField("lull"), 3);
  EXPECT_EQ(*d.numberField("mull"), 3);
  EXPECT_EQ(*d.numberField("bull"), 0);
  EXPECT_EQ(*d.numberField("oull"), 0);
  EXPECT_FALSE(d.t[4] || d.code_c[7]);
  // A reset leaves one empty string in the visited list, whereas loading a record without the key
  // leaves the list empty.
  EXPECT_THAT(d.bgpush_arr, ElementsAre(Value("")));
}

// One hand-made bad value: what the field reads as afterwards.
struct BadValue {
  const char* key;
  Value stored;
  // Each key ends up in a different member of Data, so a row brings its own check instead of one
  // expected value.
  std::function<bool(const Data&)> readsAs;
  // Goes into the trace, so a failure names the kind of bad value along with its key.
  const char* what;
};

TEST_F(SaveRecordTest, EachBadValueTakesItsDefaultWithOneLogLine) {
  using L = Value::List;
  // A bad value does not always fall back to a plain default. A count of 1e12 is cut to
  // kMaxTimeCount, and the mixed visited list keeps its good entries: from "", main2, zoom3, 5,
  // main2 it becomes "", main2, losing the zoom view, the number and the repeat, all for a single
  // log line.
  const std::vector<BadValue> rows = {
      {"timeCount", Value("12"), [](const Data& d) { return d.timeCount == 0; }, "text for a count"},
      {"timeCount", Value(-5), [](const Data& d) { return d.timeCount == 0; }, "a negative count"},
      {"timeCount", Value(1e12), [](const Data& d) { return d.timeCount == kMaxTimeCount; }, "a count too large"},
      {"labelname", Value(7), [](const Data& d) { return d.currentlabel == "main1"; }, "a number for a label"},
      {"labelname", Value("zoom99"), [](const Data& d) { return d.currentlabel == "main1"; }, "an unknown label"},
      {"labelname", Value("cong"), [](const Data& d) { return d.currentlabel == "main1"; }, "no scene"},
      {"backlabelname", Value("zoom4"), [](const Data& d) { return d.backlabel == "main1"; }, "a zoom view to return to"},
      {"t5", Value("yes"), [](const Data& d) { return !d.t[5]; }, "text for a flag"},
      {"door1", Value(L{Value(true)}), [](const Data& d) { return !d.door[1]; }, "a list for a flag"},
      {"code_c3", Value(1), [](const Data& d) { return !d.code_c[3]; }, "a number for a flag"},
      {"puzzle_solve2", Value("x"), [](const Data& d) { return !d.puzzle_solve[2]; }, "text for a carried flag"},
      {"rech_zoom", Value(0), [](const Data& d) { return !d.rech_zoom; }, "a number for rech_zoom"},
      {"bull", Value("3"), [](const Data& d) { return d.stackSize[0] == 0; }, "text for a stack size"},
      {"cull", Value(-1), [](const Data& d) { return d.stackSize[1] == 0; }, "a negative stack size"},
      {"bullcount", Value(true), [](const Data& d) { return d.counter[0] == 0; }, "a flag for a counter"},
      {"bgpush_arr", Value("main1"), [](const Data& d) { return d.bgpush_arr.empty(); }, "text for the visited list"},
      {"bgpush_arr", Value(L{Value(""), Value("main2"), Value("zoom3"), Value(5), Value("main2")}),
       [](const Data& d) { return d.bgpush_arr == L{Value(""), Value("main2")}; }, "entries that are no main scene"},
      {"bug_arr", Value(5), [](const Data& d) { return d.bug_arr.empty(); }, "a number for a carried list"},
      {"Num_arr3", Value(L{Value(1), Value(2)}), [](const Data& d) { return d.Num_arr[3] == Data::defaultNumArray(); },
       "a carried list of the wrong length"},
  };
  for (const BadValue& row : rows) {
    SCOPED_TRACE(std::string(row.key) + ": " + row.what);
    int before = Log::problemCount();
    // One bad key beside a good saved mark, so the one extra log line can only come from that key.
    Data d = load({{"saved", Value("saved")}, {row.key, row.stored}});
    EXPECT_TRUE(row.readsAs(d));
    EXPECT_EQ(Log::problemCount(), before + 1);
  }
}

TEST_F(SaveRecordTest, ASlotListOfAnyOtherShapeIsAFreeSlot) {
  using L = Value::List;
  // A slot list holds placed, visible, item and name, in that order. This helper fixes both flags
  // to true, so the rows built with it are bad only in the item or its name: slot(5, "i6") fails
  // because item 5 must be called i5.
  auto slot = [](Value n, Value name) { return Value(L{Value(true), Value(true), std::move(n), std::move(name)}); };
  const std::vector<std::pair<Value, const char*>> bad = {
      {Value(L{Value(true), Value(true), Value(5)}), "three elements"},
      {Value(L{Value(true), Value(true), Value(5), Value("i5"), Value(1)}), "five elements"},
      {slot(Value(54), Value("i54")), "an item past 53"},
      {slot(Value(0), Value("i0")), "item 0"},
      {slot(Value(30), Value("i30")), "an item the game does not have"},
      {slot(Value(5.5), Value("i5")), "a fraction"},
      {slot(Value(5), Value("i6")), "a name that is not i followed by the item"},
      {slot(Value("5"), Value("i5")), "text for the item"},
      {Value(L{Value(false), Value(true), Value(5), Value("i5")}), "a slot not placed"},
      {Value("i5"), "text for the list"},
  };
  for (const auto& [value, what] : bad) {
    SCOPED_TRACE(what);
    // Noted before the load, so a line logged either by the load or by the slot query counts, and
    // together they may log just one.
    int before = Log::problemCount();
    load({{"saved", Value("saved")}, {"inven4", value}});
    EXPECT_FALSE(record_.slot(4, 29));
    EXPECT_EQ(Log::problemCount(), before + 1);
  }
  // The one oddity that is repaired instead of refused: placed but not visible still yields item
  // 5, and visible reads as true.
  load({{"inven4", Value(L{Value(true), Value(false), Value(5), Value("i5")})}});
  // An assertion that stops the test, because the next line dereferences the slot.
  ASSERT_TRUE(record_.slot(4, 29));
  EXPECT_TRUE(record_.slot(4, 29)->visible) << "a hidden item would be out of reach: it is shown";
  // An empty list is a free slot too. It is kept out of the rows above, which demand a log line.
  load({{"inven4", Value(L{})}});
  EXPECT_FALSE(record_.slot(4, 29));
}

TEST_F(SaveRecordTest, SavedCountsOnlyAsTheTextSaved) {
  load({{"saved", Value("saved")}});
  EXPECT_TRUE(record_.present());
  load({{"saved", Value(true)}});
  // Noted after the load, so the line counted below comes from present() itself; the second call
  // must not repeat it.
  int before = Log::problemCount();
  EXPECT_FALSE(record_.present());
  EXPECT_FALSE(record_.present());
  EXPECT_EQ(Log::problemCount(), before + 1) << "said once";
  // Without the key at all there is no saved game either.
  load({});
  EXPECT_FALSE(record_.present());
}

// --- whole records, through the game -------------------------------------------------------

TEST_F(SavingGame, TheGoldenRecordContinuesWhereItWasLeft) {
  // SetUp() has already started a game on this folder. It has to be closed before the file is put
  // in place, so that the next start reads it and the running game cannot write over it.
  shutDown();
  std::filesystem::copy_file(kGolden, path("crazysgs.record.json"));
  boot();
  run("expect continuebtn visible true");
  carryOn();
  EXPECT_EQ(label(), "zoom12");
  // The same slots as in the golden record, now seen in the strip: items 1, 7 and 3.
  EXPECT_THAT(stripItems(), ElementsAre(1, 7, 3));
  // The saved 9 seconds show as 00:09 and go on from there to 00:10, so the clock neither restarts
  // nor jumps.
  run("expect lock1 frame 10\nexpect board5 label end\nexpect timeText text 00:09\nwait 1000\nexpect timeText text 00:10");
  // t1 is set in the record and t2 is not, so in main1 the first pick-up is gone and the second
  // still lies there.
  run("tap downbtn\nexpect gameMc label main1\nexpect item1.ob visible false\nexpect item2.ob visible true");
}

TEST_F(SavingGame, UnknownKeysAndBadSlotsNeitherStopNorLeakIntoTheGame) {
  newGame();
  take(1);
  wait(1000);
  // The game is closed before the record is edited, and the inner block ends the editing store
  // before the next start, so the two never hold the folder at once.
  shutDown();
  {
    LocalStore store(folder_);
    Record* r = store.open(kRecordName).value();
    r->set("fromALaterVersion", Value(Value::List{Value("x")}));
    // Slots 2 and 5 are filled by hand while 3 and 4 stay empty. Dropping the repeated item 1
    // frees slot 2, and item 26 moves up from slot 5 into it.
    r->set("inven2", Value(Value::List{Value(true), Value(true), Value(1), Value("i1")}));  // item 1 again
    r->set("inven5", Value(Value::List{Value(true), Value(true), Value(26), Value("i26")}));  // after a gap
    ASSERT_TRUE(r->writeOut());
  }
  boot();
  carryOn();
  EXPECT_THAT(stripItems(), ElementsAre(1, 26)) << "a repeated item dropped, the gap closed";
  wait(1000);
  EXPECT_EQ(diskValue("fromALaterVersion"), Value(Value::List{Value("x")})) << "kept for the version that wrote it";
  // The repair reaches the disk as well: after a tick inven2 holds item 26, not the repeated item
  // 1.
  EXPECT_EQ(diskValue("inven2"), (Value(Value::List{Value(true), Value(true), Value(26), Value("i26")})));
}

TEST_F(SavingGame, ATruncatedRecordFallsBackToTheLastGoodCopy) {
  newGame();
  take(1);
  wait(2000);  // two write-outs: a record and its backup
  shutDown();
  std::string text = readFile("crazysgs.record.json");
  // Half of the text can no longer be parsed, so the start must set the file aside as corrupt-1
  // and continue from the backup.
  writeFile("crazysgs.record.json", text.substr(0, text.size() / 2));
  boot();
  run("expect continuebtn visible true");
  EXPECT_TRUE(exists("crazysgs.record.json.corrupt-1"));
  carryOn();
  EXPECT_THAT(stripItems(), ElementsAre(1));
}

TEST_F(SavingGame, ARecordThatCannotBeReadOffersNoContinue) {
  shutDown();
  // The text breaks off inside a string. No game has been saved in this folder, so there is no
  // backup to fall back to and Continue stays hidden.
  writeFile("crazysgs.record.json", "{\"format\": 1, \"values\": {\"saved\": \"sav");
  boot();
  run("expect continuebtn visible false");
  EXPECT_TRUE(exists("crazysgs.record.json.corrupt-1"));
  shutDown();
  // 9u << 20 is 9,437,184 bytes of blanks. The second bad file is set aside as corrupt-2, so the
  // first one is not overwritten.
  writeFile("crazysgs.record.json", std::string(9u << 20, ' '));  // larger than any record
  boot();
  run("expect continuebtn visible false");
  EXPECT_TRUE(exists("crazysgs.record.json.corrupt-2"));
  // Bad files must not get in the way of saving: a new game writes its first pick-up to the same
  // record name.
  newGame();
  take(1);
  EXPECT_EQ(diskValue("t1"), Value(true));
}

TEST_F(SavingGame, AHugeListInTheRecordIsCutDownToWhatTheGameKnows) {
  shutDown();
  {
    LocalStore store(folder_);
    Record* r = store.open(kRecordName).value();
    // With the empty string put in front, the list has 20,001 entries, of which only "" and one
    // main2 survive the load.
    Value::List visited(20000, Value("main2"));
    visited.insert(visited.begin(), Value(""));
    r->set("saved", Value("saved"));
    r->set("bgpush_arr", Value(std::move(visited)));
    // A label of 100,000 letters is no known scene, so the game continues in main1. Entering that
    // scene adds main1 as the third entry of the visited list.
    r->set("labelname", Value(std::string(100000, 'z')));
    ASSERT_TRUE(r->writeOut());
  }
  boot();
  carryOn();
  EXPECT_EQ(label(), "main1");
  EXPECT_THAT(data().bgpush_arr, ElementsAre(Value(""), Value("main2"), Value("main1")));
}

}  // namespace
}  // namespace eq::saving::test
