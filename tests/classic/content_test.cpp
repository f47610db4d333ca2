/*
 * Checks that a game's JSON tables become typed content, and that a bad table is refused with an
 * error naming the file and the place in it. The good table is read from the movies folder, while
 * the bad ones are built in memory around one shared block of declared names, so each holds little
 * beyond its fault. Splitting an item name into family and number is tested apart. The tests share
 * no state and can run in any order.
 */
#include <gtest/gtest.h>

#include <string>

#include "classic/content.h"
#include "mini_game.h"

namespace eq::classic {
namespace {

TEST(ClassicContent, ReadsTheMiniTables) {
  auto c = parseClassicContent(test::readText(std::string(EQ_CLASSIC_MOVIES) + "/mini_tables.json"), "mini");
  ASSERT_TRUE(c.ok()) << c.error().message();
  EXPECT_EQ(c->variant.mainViews, 2);
  ASSERT_EQ(c->dropTargets.size(), 1u);
  EXPECT_EQ(c->dropTargets[0].kind, DropKind::Counted);
  EXPECT_EQ(c->dropTargets[0].threshold, 2);
  EXPECT_EQ(c->hotspots[3].hotspot, 4);
  EXPECT_TRUE(c->isDocumentView("p30"));
  EXPECT_EQ(c->documentFor("paper1")->view, "p30");
}

// Each case breaks one thing in an otherwise good table; the message must name the place.
TEST(ClassicContent, RefusesBadTablesNamingThePlace) {
  // Later sections are checked against these names. bell1 has its flags here, so it can be used in
  // a case about something else, while bell2 and clueseen7 are refused because nothing here
  // declares them.
  const std::string fields = R"("fields": {"flags": ["bell1Taken", "bell1Hitted", "clueseen1"], "counters": ["hittedNum1"]})";
  auto doc = [&](const std::string& rest) { return "{\"game\": \"t\", " + fields + rest + "}"; };
  struct Case {
    // `place` is matched between "t.json: " and a colon, so a longer or shorter path does not
    // pass. Indexes count from zero: the "x" in closeUps [6, "x"] is back[0].closeUps[1].
    std::string json, place;
  } cases[] = {
      {"{\"game\": \"t\", " + fields + ", \"colour\": 1}", "colour"},
      {doc(R"(, "variant": {"hotspotRouting": "sideways"})"), "variant.hotspotRouting"},
      {doc(R"(, "variant": {"slotsInView": 2.5})"), "variant.slotsInView"},
      {doc(R"(, "views": [{"view": "p1", "kind": "attic"}])"), "views[0].kind"},
      {doc(R"(, "views": [{"view": "p6", "kind": "closeup", "flags": ["clueseen7"]}])"), "views[0].flags"},
      {doc(R"(, "views": [{"view": "p6", "kind": "closeup", "items": ["bell2"]}])"), "views[0].items"},
      {doc(R"(, "views": [{"view": "p1", "kind": "main"}], "hotspots": [{"view": "p1", "hotspot": "spot1", "to": "p6"}])"),
       "hotspots[0].hotspot"},
      {doc(R"(, "hotspots": [{"view": "p1", "hotspot": "hit1", "to": "p6"}])"), "hotspots[0].view"},
      {doc(R"(, "dropTargets": [{"view": "p9", "target": "a", "accepts": ["bell1"], "kind": "counted"}])"),
       "dropTargets[0].counter"},
      {doc(R"(, "dropTargets": [{"view": "p9", "target": "a", "accepts": ["bell2"], "kind": "counted", "counter": "hittedNum1"}])"),
       "dropTargets[0].accepts"},
      {doc(R"(, "dropTargets": [{"view": "p9", "target": "a", "accepts": ["bell1"], "kind": "single", "counter": "hittedNum1"}])"),
       "dropTargets[0].counter"},
      {doc(R"(, "back": [{"list": "bg1Array", "closeUps": [6, "x"], "to": "p1"}])"), "back[0].closeUps[1]"},
      {doc(R"(, "documents": [{"item": "paper1"}])"), "documents[0].view"},
  };
  for (const Case& c : cases) {
    auto r = parseClassicContent(c.json, "t.json");
    ASSERT_FALSE(r.ok()) << c.json;
    EXPECT_NE(r.error().message().find("t.json: " + c.place + ":"), std::string::npos) << r.error().message();
  }
  auto broken = parseClassicContent("{\"game\": ", "t.json");
  ASSERT_FALSE(broken.ok());
  EXPECT_NE(broken.error().message().find("not valid JSON"), std::string::npos);
}

// The number is the whole run of digits at the end, so hit23 gives 23 and not 3. A name without
// digits gives -1.
TEST(ClassicContent, SplitsItemNames) {
  EXPECT_EQ(splitItemName("bell2").family, "bell");
  EXPECT_EQ(splitItemName("bell2").number, 2);
  EXPECT_EQ(splitItemName("hit23").number, 23);
  EXPECT_EQ(splitItemName("board").number, -1);
}

}  // namespace
}  // namespace eq::classic
