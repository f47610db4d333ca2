// The monkey's classic checks on small snapshots: what holds passes, and each broken rule
// is named. The snapshots stand for what `dump` and `dump-store` print.
#include <stdlib.h>

#include <fstream>
#include <sstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tools/monkey/classic_checks.h"
#include "tools/monkey/monkey.h"
#include "tools/monkey/saving_checks.h"
#include "tools/monkey/snapshot.h"

namespace eq::monkey {
namespace {

using nlohmann::json;

// Reads the same tables as the validator's tests, so the item and flag names used below, such as
// bell1 and clue1, have to exist in that fixture.
classic::ClassicContent tinyContent() {
  std::ifstream in(EQ_SOURCE_DIR "/tests/tools/fixture/tiny_tables.json");
  std::stringstream text;
  text << in.rdbuf();
  return classic::parseClassicContent(text.str(), "tiny_tables.json").value();
}

// What a look at the tiny game shows: its label, the items in the row and in flight, and
// the store's true flags and counters.
struct Look {
  // Lets a case be written as a short brace list in the order label, row, in flight, flags, hits.
  // {"p1", {}, {"bell1"}, {"bell1Taken"}} has an empty row, one item in flight and a counter of 0.
  Look(std::string l = "p1", std::vector<std::string> r = {}, std::vector<std::string> fly = {},
       std::vector<std::string> f = {}, double h = 0)
      : label(std::move(l)), row(std::move(r)), flying(std::move(fly)), flags(std::move(f)), hits(h) {}
  std::string label;
  std::vector<std::string> row, flying, flags;
  double hits;
};

// Prints the look as dump lines and a store line and reads them back with readSnapshot, so the
// checks get a snapshot that came through the real reader.
Snapshot snapshotOf(const Look& look) {
  std::vector<std::string> dump;
  auto line = [&](const std::string& path, const std::string& cls, const std::string& label = "") {
    // The name is the last part of the path: g.invMc.bell1 gives bell1. For "g" there is no dot,
    // and npos + 1 wraps to 0, which takes the whole path.
    json j = {{"path", path}, {"name", path.substr(path.rfind('.') + 1)}, {"class", cls}, {"frame", 1},
              {"label", label.empty() ? json(nullptr) : json(label)}, {"frames", 1}, {"visible", true},
              {"enabled", true}, {"bounds", {0, 0, 10, 10}}};
    dump.push_back(j.dump());
  };
  line("g", "ClassicGame", look.label);
  line("g.invMc", "Strip");
  // An item in flight sits directly under the strip, a settled one under the row `mc`. The checks
  // must count both as being in the strip.
  for (const auto& item : look.flying) line("g.invMc." + item, "Item");
  line("g.invMc.mc", "Row");
  line("g.invMc.mc.slots", "Graphic");
  for (const auto& item : look.row) line("g.invMc.mc." + item, "Item");
  json store = {{"Pause", false}, {"hittedNum1", look.hits}};
  // Every declared flag is written as false before the look's own are set, so the store is
  // complete. A misspelt flag in a look would be added as an extra key without an error.
  for (const auto& f : tinyContent().flags) store[f] = false;
  for (const auto& f : look.flags) store[f] = true;
  std::string error;
  std::optional<Snapshot> s = readSnapshot(dump, {store.dump()}, error);
  // An ASSERT would not compile in a function that returns a value, so a bad snapshot is recorded
  // as a failure and an empty one is returned.
  EXPECT_TRUE(s) << error;
  return s ? *s : Snapshot{};
}

TEST(MonkeyClassicChecks, WhatHoldsPassesAndEachBrokenRuleIsNamed) {
  Look start;
  Look taken;
  taken.row = {"bell1"};
  taken.flags = {"bell1Taken", "clue1"};
  taken.hits = 1;
  struct Case {
    const char* name;
    Look before, now;
    const char* failure;  // "" when all holds
  } cases[] = {
      {"an item taken, in the strip", start, taken, ""},
      {"an item in flight is in the strip", start, {"p1", {}, {"bell1"}, {"bell1Taken"}}, ""},
      {"a flag unset", taken, {"p1", {"bell1"}, {}, {"bell1Taken"}, 1}, "flag clue1 was set and is now unset"},
      {"a counter down", taken, {"p1", {"bell1"}, {}, {"bell1Taken", "clue1"}, 0}, "counter hittedNum1 went down"},
      {"play again after the end", {"gover", {}, {}, {"bell1Taken", "clue1"}, 1}, {"start"}, ""},
      {"an untaken item in the strip", start, {"p1", {"bell2"}}, "bell2, which the store says was never taken"},
      {"a used item in the strip", start, {"p1", {"bell1"}, {}, {"bell1Taken", "bell1Hitted"}}, "bell1, which the store says was used"},
      {"a taken item missing", start, {"p1", {}, {}, {"bell1Taken"}}, "bell1 was taken and not used, yet it is not in the strip"},
      {"a document never in the strip", start, {"p1", {}, {}, {"paper1Taken"}}, "paper1 was taken and not used"},
      {"items left at the end", start, {"gover", {"bell1"}, {}, {"bell1Taken"}}, "the end screen shows"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets a new checker, so nothing that one case leaves behind in it can affect the
    // next.
    auto checks = classicChecks("g", tinyContent());
    Snapshot before = snapshotOf(c.before), now = snapshotOf(c.now);
    // The earlier look must hold by itself, with no snapshot before it. That way a failure in the
    // next check comes from the later look or from the step between the two.
    ASSERT_EQ(checks->check(before, nullptr), "");
    std::string failure = checks->check(now, &before);
    // A search for the empty text succeeds in any message, so the cases where all holds have to be
    // compared exactly.
    if (*c.failure == '\0') {
      EXPECT_EQ(failure, "");
    } else {
      EXPECT_NE(failure.find(c.failure), std::string::npos) << failure;
    }
  }
}

// A lock may take its document out of the strip (in a game's own code), so a document
// that was in the strip may go; items that are not documents may not.
TEST(MonkeyClassicChecks, ADocumentThatWasInTheStripMayLeaveIt) {
  // One checker follows all three snapshots in order, each compared with the one before it: first
  // paper1 leaves the strip, then bell1.
  auto checks = classicChecks("g", tinyContent());
  Snapshot inStrip = snapshotOf({"p1", {"paper1", "bell1"}, {}, {"paper1Taken", "bell1Taken"}});
  Snapshot docGone = snapshotOf({"p1", {"bell1"}, {}, {"paper1Taken", "bell1Taken"}});
  Snapshot bellGone = snapshotOf({"p1", {}, {}, {"paper1Taken", "bell1Taken"}});
  ASSERT_EQ(checks->check(inStrip, nullptr), "");
  EXPECT_EQ(checks->check(docGone, &inStrip), "");
  // Both items are missing from the last snapshot, but the complaint must be about bell1, since
  // the document was allowed to go.
  EXPECT_NE(checks->check(bellGone, &docGone).find("bell1 was taken"), std::string::npos);
  // Full paths are expected, in the order of the dump. Sorting by name would put bell1 first.
  EXPECT_EQ(checks->stripItems(inStrip), (std::vector<std::string>{"g.invMc.mc.paper1", "g.invMc.mc.bell1"}));
}

// The saving game: its label, the item shown in each of the slots i1, i2, ... (0: free),
// its true flags and its clock.
Snapshot savingLook(const std::string& label, const std::vector<int>& slots, const std::vector<std::string>& flags,
                    double seconds = 0) {
  std::vector<std::string> dump;
  auto line = [&](const std::string& path, const std::string& cls, int frame, bool visible, const std::string& label) {
    dump.push_back(json({{"path", path}, {"name", path.substr(path.rfind('.') + 1)}, {"class", cls}, {"frame", frame},
                         {"label", label.empty() ? json(nullptr) : json(label)}, {"frames", 53}, {"visible", visible},
                         {"enabled", true}, {"bounds", {0, 0, 10, 10}}})
                       .dump());
  };
  line("q", "GameMc", 19, true, label);
  line("q.mcContent", "Clip", 1, true, "");
  line("q.mcContent.mcContainer", "Clip", 1, true, "");
  // Slots count from 1, and the frame is the item's number. {0, 1} gives a hidden i1 and a visible
  // i2, both on frame 1, so only visibility tells a free slot from one that shows item 1.
  for (size_t k = 0; k < slots.size(); ++k)
    line("q.mcContent.mcContainer.i" + std::to_string(k + 1), "containermc", slots[k] ? slots[k] : 1, slots[k] != 0, "");
  json store = {{"timeCount", seconds}, {"t1", false}, {"t2", false}, {"h1", false}, {"door3", false}, {"bgsoundon", true}};
  for (const auto& f : flags) store[f] = true;
  std::string error;
  std::optional<Snapshot> s = readSnapshot(dump, {store.dump()}, error);
  EXPECT_TRUE(s) << error;
  return s ? *s : Snapshot{};
}

// An item number goes with the flag of the same number: slot i1 showing item 2 while only t1 is
// set is refused because t2 is missing. Flags may not be unset and the clock may not run back,
// except when a new game begins from the title: there t1 is cleared and the clock falls from 40 to
// 0 without complaint.
TEST(MonkeySavingChecks, WhatHoldsPassesAndEachBrokenRuleIsNamed) {
  Snapshot start = savingLook("main1", {0, 0}, {}, 5);
  Snapshot oneTaken = savingLook("main1", {1, 0}, {"t1", "door3"}, 9);
  struct Case {
    const char* name;
    Snapshot before, now;
    const char* failure;
  } cases[] = {
      {"an item taken, shown in slot 1", start, oneTaken, ""},
      {"a flag unset", oneTaken, savingLook("main1", {1, 0}, {"t1"}, 9), "flag door3 was set and is now unset"},
      {"the engine's own switch may change", oneTaken, savingLook("main1", {1, 0}, {"t1", "door3"}, 10), ""},
      {"the clock back", oneTaken, savingLook("main1", {1, 0}, {"t1", "door3"}, 3), "the clock went back"},
      {"a new game from the title", savingLook("start", {1}, {"t1"}, 40), savingLook("main1", {0}, {}, 0), ""},
      {"an untaken item shown", start, savingLook("main1", {2}, {"t1"}, 5), "i1 shows item 2, but t2 is not set"},
      {"an item twice", start, savingLook("main1", {1, 1}, {"t1"}, 5), "shows item 1 twice"},
      {"a hidden slot before a shown one (an inner window's item)", start, savingLook("main1", {0, 1}, {"t1"}, 5), ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto checks = savingChecks("q");
    // Only the step is checked here; unlike the classic test, the earlier look is not first
    // checked on its own.
    std::string failure = checks->check(c.now, &c.before);
    if (*c.failure == '\0') {
      EXPECT_EQ(failure, "");
    } else {
      EXPECT_NE(failure.find(c.failure), std::string::npos) << failure;
    }
  }
  // Slot i2 is free and therefore hidden, so it is not offered as an item.
  EXPECT_EQ(savingChecks("q")->stripItems(oneTaken), std::vector<std::string>{"q.mcContent.mcContainer.i1"});
}

TEST(MonkeySnapshot, WhatTheDriverMustNotPrintIsRefused) {
  // A complete line whose label and bounds are null, both of which are allowed. Given twice, it
  // makes the case of two objects on one path.
  const std::string good = R"({"path":"a","name":"a","class":"Clip","frame":1,"label":null,"frames":1,"visible":true,"enabled":true,"bounds":null})";
  struct Case {
    const char* name;
    std::vector<std::string> dump, store;
    const char* error;
  } cases[] = {
      {"a line that is not an object", {"ok"}, {"{}"}, "not an object"},
      {"a line without its path", {R"({"class":"Clip","visible":true})"}, {"{}"}, "not an object"},
      {"two objects on one path", {good, good}, {"{}"}, "share the path 'a'"},
      {"a store on two lines", {good}, {"{", "}"}, "2 lines"},
      {"a store that is not an object", {good}, {"[]"}, "no JSON object"},
  };
  for (const Case& c : cases) {
    // Declared inside the loop, so the text found below was written by this call and not by an
    // earlier case.
    std::string error;
    EXPECT_FALSE(readSnapshot(c.dump, c.store, error)) << c.name;
    EXPECT_NE(error.find(c.error), std::string::npos) << c.name << ": " << error;
  }
  std::string error;
  std::optional<Snapshot> s = readSnapshot({good}, {R"({"k":1})"}, error);
  ASSERT_TRUE(s) << error;
  EXPECT_EQ(s->at("a")->cls, "Clip");
  // Null bounds are kept as absent, so they cannot be mistaken for an empty rectangle at 0,0.
  EXPECT_FALSE(s->at("a")->bounds);
}

// The harness itself, against a stand-in app that misbehaves on its fourth line: every
// fault ends the run with exit code 1, the seed and what went wrong.
TEST(MonkeyRun, AFaultyAppEndsTheRunWithTheSeedAndTheFault) {
  struct Case {
    const char* fault;
    const char* report;
  } cases[] = {
      {"sanitizer", "sanitizer: ==42==ERROR: AddressSanitizer: heap-use-after-free"},
      {"reply", "neither \"ok\" nor \"error: ...\""},
      {"hang", "gave no reply for 1 s"},
      {"crash", "the app ended in the middle of the session"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fault);
    ::setenv("EQ_FAKE_FAULT", c.fault, 1);
    MonkeyOptions o;
    o.app = EQ_SOURCE_DIR "/tests/tools/fake_app.sh";
    o.events = 50;
    // The number is looked for in the output as "seed 9", so both have to change together. A
    // report without the seed could not be replayed.
    o.seed = 9;
    // Keeps the hang case down to about a second. The expected text "gave no reply for 1 s" is
    // this value, so it has to follow any change here.
    o.replyTimeoutMs = 1000;
    // TempDir ends in a path separator, so the file name can be appended directly.
    o.failureScript = ::testing::TempDir() + "monkey-fake.eqs";
    std::ostringstream out;
    EXPECT_EQ(runMonkey(o, out), 1);
    EXPECT_NE(out.str().find("seed 9"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find(c.report), std::string::npos) << out.str();
  }
  ::unsetenv("EQ_FAKE_FAULT");
  // The environment is shared by the whole process, and the loop leaves the fault at "crash". With
  // the variable unset above, this last run shows that a well-behaved app ends with 0, so the 1
  // expected in the loop is due to the faults.
  MonkeyOptions o;
  o.app = EQ_SOURCE_DIR "/tests/tools/fake_app.sh";
  o.events = 20;
  std::ostringstream out;
  EXPECT_EQ(runMonkey(o, out), 0) << out.str();  // tapping nextbtn on and on, which the stand-in never leaves
}

}  // namespace
}  // namespace eq::monkey
