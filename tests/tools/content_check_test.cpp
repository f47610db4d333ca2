// The validator on a small classic game that holds together, and on copies of it broken
// in one place each: every break is reported with its file, place and instance.
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tools/validate.h"

namespace eq::tools {
namespace {

using nlohmann::json;
namespace fs = std::filesystem;

const fs::path kFixture = fs::path(EQ_SOURCE_DIR) / "tests/tools/fixture";

// The three documents of one game, held by value, so a test edits its own copy.
struct Game {
  json movie, tables, puzzles;
};

// Reads and parses the files again on each call, so a change made by one test cannot reach the
// next. A file that is missing or malformed makes json::parse throw.
Game fixture() {
  auto read = [](const char* name) {
    std::ifstream in(kFixture / name);
    return json::parse(in);
  };
  return {read("Tiny.movie.json"), read("tiny_tables.json"), read("tiny_puzzles.json")};
}

// The reference points into `g`, so writing through it edits the movie. operator[] adds a null
// entry for an unknown name instead of refusing it, so the name has to match one in the fixture.
json& symbol(Game& g, const std::string& name) { return g.movie["symbols"][name]; }

void dropChild(Game& g, const std::string& owner, const std::string& name) {
  json& children = symbol(g, owner)["children"];
  for (auto it = children.begin(); it != children.end(); ++it) {
    // value() reads a child without a name as an empty one, so unnamed shapes and texts are passed
    // over without an exception.
    if (it->value("name", "") == name) {
      // Erasing invalidates the iterator, so the function leaves at once. Only the first child of
      // that name goes.
      children.erase(it);
      return;
    }
  }
  // FAIL can only be used in a function returning void. It makes a break that no longer fits the
  // fixture show up as such, instead of as a problem the validator did not find.
  FAIL() << owner << " has no child " << name;
}

// Writes the game into a folder named after the case and validates it from disk. The folder is not
// emptied first, so each case needs a name of its own. Extra files land beside the movie, where it
// can refer to them by bare name.
std::vector<Problem> validate(const Game& g, const std::string& caseName,
                              const std::map<std::string, std::string>& extraFiles = {}) {
  fs::path dir = fs::path(testing::TempDir()) / ("content_check_" + caseName);
  fs::create_directories(dir);
  for (const auto& [name, text] : extraFiles) std::ofstream(dir / name) << text;
  auto write = [&](const char* name, const json& j) {
    // The stream is a temporary that is flushed and closed at the end of this statement, so the
    // file is complete before the validator opens it.
    std::ofstream(dir / name) << j.dump(1);
    return (dir / name).string();
  };
  ValidateRequest request;
  request.moviePath = write("Tiny.movie.json", g.movie);
  request.tablesPath = write("tiny_tables.json", g.tables);
  request.puzzlesPath = write("tiny_puzzles.json", g.puzzles);
  return validateClassicGame(request);
}

std::string listed(const std::vector<Problem>& problems) {
  std::string out;
  for (const auto& p : problems) out += "  " + formatProblem(p) + "\n";
  return out.empty() ? "  (none)\n" : out;
}

TEST(ContentCheck, TheIntactFixtureHasNoProblems) {
  // The other tests rest on this one: if the untouched fixture gave problems of its own, a break
  // could be matched by a problem it did not cause.
  auto problems = validate(fixture(), "intact");
  EXPECT_TRUE(problems.empty()) << listed(problems);
}

TEST(ContentCheck, CostlyArtIsAWarningNamingWhatToWriteInstead) {
  Game g = fixture();
  // The movie maps the id `deco` to a file name, and the symbol below refers to the drawing by
  // that id in `doc`.
  g.movie["svg"] = {{"deco", "deco.svg"}};
  g.movie["symbols"]["Deco"] = {{"type", "svg"}, {"doc", "deco"}, {"bounds", {0, 0, 40, 40}}};
  // Four elements are to be named: the rect and the circle with partial opacity, the pattern and
  // the filter. The others must stay quiet: opacity on a group of two shapes, fill-opacity with
  // stroke-opacity, an opacity of 1, a rect inside a comment, and stop-opacity in a gradient.
  const std::string svg =
      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"40\" height=\"40\">\n"
      "  <rect id=\"shade\" width=\"10\" height=\"10\" opacity=\"0.5\"/>\n"        // line 2: warned
      "  <g opacity=\"0.5\"><rect width=\"4\" height=\"4\"/><rect width=\"2\" height=\"8\"/></g>\n"
      "  <circle r=\"3\" style=\"fill:#000; opacity: 0.3\"/>\n"                         // line 4: warned
      "  <path d=\"M0 0 L4 4\" fill-opacity=\"0.5\" stroke-opacity=\"0.5\"/>\n"
      "  <rect width=\"4\" height=\"4\" opacity=\"1\"/>\n"
      "  <!-- <rect width=\"4\" height=\"4\" opacity=\"0.2\"/> -->\n"
      "  <linearGradient id=\"g\"><stop offset=\"0\" stop-opacity=\"0.5\"/></linearGradient>\n"
      "  <pattern id=\"bricks\" width=\"8\" height=\"8\"><rect width=\"4\" height=\"4\"/></pattern>\n"  // line 9
      "  <filter id=\"soft\"><feGaussianBlur stdDeviation=\"2\"/></filter>\n"                       // line 10
      "</svg>\n";
  auto problems = validate(g, "opacity", {{"deco.svg", svg}});
  EXPECT_FALSE(hasErrors(problems)) << listed(problems);
  std::vector<std::string> art;
  // Place, text and fix are joined with " | ", so that one search below can cover the line number
  // and the message together. Problems about other files are left out of the count.
  for (const auto& p : problems) {
    if (p.file.ends_with("deco.svg")) art.push_back(p.place + " | " + p.what + " | " + p.fix);
  }
  // This has to stop the test on a wrong count, because the lines below index art[0] to art[3].
  // They also expect the warnings in the order of the drawing's lines.
  ASSERT_EQ(art.size(), 4u) << listed(problems);
  EXPECT_NE(art[0].find("line 2 | <rect id=\"shade\"> has opacity=\"0.5\""), std::string::npos) << art[0];
  EXPECT_NE(art[0].find("fill-opacity=\"0.5\""), std::string::npos) << art[0];
  EXPECT_NE(art[1].find("line 4 | <circle> has opacity=\"0.3\""), std::string::npos) << art[1];
  // The suggested replacement carries over the element's own value: 0.3 here, 0.5 for the rect
  // above.
  EXPECT_NE(art[1].find("stroke-opacity=\"0.3\""), std::string::npos) << art[1];
  EXPECT_NE(art[2].find("line 9 | <pattern id=\"bricks\"> fills by tiles"), std::string::npos) << art[2];
  EXPECT_NE(art[2].find("draw the repeats out as shapes"), std::string::npos) << art[2];
  EXPECT_NE(art[3].find("line 10 | <filter id=\"soft\">"), std::string::npos) << art[3];
  EXPECT_NE(art[3].find("the movie's filters"), std::string::npos) << art[3];
}

// A room may show a close-up's clip small, as a picture of its state: a copy that takes no
// taps is not held to what the player presses, nor its text to a size for reading (the
// close-up shows it full size); one that would take them is.
TEST(ContentCheck, AnUntappableRoomCopyOfAPuzzleIsOnlyAPicture) {
  Game g = fixture();
  // At the copy's scale of 0.3 this size of 14 comes to 4.2 px, well under the 8 px that the
  // text_too_small case gets reported. It passes only because the copy takes no taps. The text's
  // own `pointer` is false as well, so it does not cover anything in the lock.
  symbol(g, "BoxLock")["children"].push_back(
      {{"text", {{"text", "open"}, {"box", {60, 20}}, {"size", 14}}}, {"x", 0}, {"y", 200}, {"pointer", false}});
  json copy = {{"symbol", "BoxLock"}, {"name", "lock"}, {"frames", 4}, {"x", 500}, {"y", 300}, {"scale", 0.3},
               {"pointer", false}};
  symbol(g, "TinyMain")["children"].push_back(copy);
  auto problems = validate(g, "room_copy");
  EXPECT_TRUE(problems.empty()) << listed(problems);
  // back() is the copy pushed above. Without its `pointer` key the same small copy takes taps, and
  // nothing else has changed.
  symbol(g, "TinyMain")["children"].back().erase("pointer");
  problems = validate(g, "room_copy_tappable");
  bool small = false;
  // lock.d1 is the dial d1 inside the clip named `lock`. The first validation was empty, so a
  // match here can only come from the copy having become tappable. Further problems may be listed
  // beside it.
  for (const auto& p : problems) small = small || (p.instance == "lock.d1" && p.what.find("a finger needs") != std::string::npos);
  EXPECT_TRUE(small) << listed(problems);
}

// One row of the table: `apply` damages a fresh fixture, and the strings after it describe the
// report which that damage must cause.
struct Break {
  // Serves as the folder name and as the end of the test's name, so it must be unique and hold
  // only letters, digits and underscores.
  const char* name;
  std::function<void(Game&)> apply;
  const char* file;      // the file the problem names (its ending)
  const char* place;     // part of the place
  const char* instance;  // the instance or key, exactly
  const char* what;      // part of what is wrong
};

// googletest finds this by argument-dependent lookup and prints the case name where it would
// otherwise print the bytes of the struct.
void PrintTo(const Break& b, std::ostream* os) { *os << b.name; }

class ContentCheckBreaks : public testing::TestWithParam<Break> {};

TEST_P(ContentCheckBreaks, AreReportedWithTheirPlace) {
  const Break& b = GetParam();
  Game g = fixture();
  b.apply(g);
  auto problems = validate(g, b.name);
  // A break that only leads to warnings fails here, even if its text would match below.
  ASSERT_TRUE(hasErrors(problems)) << listed(problems);
  bool found = false;
  // One single problem has to match in every field, so the file of one report and the place of
  // another do not add up to a hit. Other problems may be present, since one break can have
  // several effects. A matching problem must also say how to mend it.
  for (const auto& p : problems) {
    found = found || (p.file.ends_with(b.file) && p.place.find(b.place) != std::string::npos &&
                      p.instance == b.instance && p.what.find(b.what) != std::string::npos && !p.fix.empty());
  }
  EXPECT_TRUE(found) << "wanted " << b.file << ": " << b.place << ": '" << b.instance << "' " << b.what
                     << "\ngot:\n" << listed(problems);
}

// Dotted instances are paths through nested clips: anim1.paper1 is the child paper1 of the clip
// placed as anim1, whose symbol is Anim1. Several rows pick fixture entries by index, such as
// views[4] or dropTargets[2], so reordering those arrays changes what the rows break. Some
// expected texts carry measured numbers that follow from the fixture's layout: 7 slots over x
// 75..775 make 100 px each, and moving a clip shifts points such as 322,222.
const Break kBreaks[] = {
    {"missing_hotspot", [](Game& g) { dropChild(g, "TinyMain", "hit1"); },
     "Tiny.movie.json", "view \"p1\" (frame 4)", "hit1", "is missing"},
    {"target_without_reward", [](Game& g) { dropChild(g, "Anim1", "paper1"); },
     "Tiny.movie.json", "symbol Anim1", "anim1.paper1", "missing on frame 9"},
    {"dial_with_too_few_frames", [](Game& g) { symbol(g, "Dial")["frames"] = 2; },
     "Tiny.movie.json", "symbol BoxLock", "lock.d1", "its target is 3"},
    {"missing_label", [](Game& g) { symbol(g, "TinyMain")["labels"].erase("p7"); },
     "Tiny.movie.json", "TinyMain labels", "p7", "no frame label"},
    {"input_on_beyond_the_last_frame",
     [](Game& g) {
       g.puzzles["dialLocks"][0]["inputOn"] = 12;
       // With `last` gone, the entry no longer states a last frame of its own, so frame 12 has to
       // be judged without it.
       g.puzzles["dialLocks"][0].erase("last");
     },
     "Tiny.movie.json", "symbol BoxLock", "lock", "inputOn frame 12"},
    {"gate_sign_missing", [](Game& g) { g.puzzles["dialLocks"][0]["gatedLook"] = {{"sign", "padlock"}}; },
     "Tiny.movie.json", "symbol BoxLock", "lock.padlock", "gatedLook"},
    {"glint_missing", [](Game& g) { g.puzzles["dropTargets"][0]["rewardGlint"] = "glint"; },
     "Tiny.movie.json", "symbol Anim1", "anim1.glint", "rewardGlint"},
    {"undeclared_flag", [](Game& g) { g.puzzles["dialLocks"][0]["clue"] = "clue9"; },
     "tiny_puzzles.json", "dialLocks[0].clue", "clue9", "not declared"},
    {"undeclared_flag_in_the_tables", [](Game& g) { g.tables["views"][4]["flags"] = {"clue9"}; },
     "tiny_tables.json", "views[4].flags", "", "clue9"},
    {"strip_split_between_views",
     [](Game& g) {
       json& children = symbol(g, "TinyMain")["children"];
       // The strip is cut to frames 3..5 and a second one of the same name takes 6..10. Together
       // they leave no gap in 3..10, yet the split must be reported: what counts is one placement
       // over the whole range.
       for (auto& c : children) {
         if (c["name"] == "invMc") c["frames"] = {3, 5};
       }
       // Adding to the array can move its elements, so this waits until the loop over it is done.
       children.push_back({{"symbol", "Strip"}, {"name", "invMc"}, {"frames", {6, 10}}});
     },
     "Tiny.movie.json", "game frames 3..10", "invMc", "over frames 3..5, 6..10 only"},
    {"target_of_the_wrong_pattern", [](Game& g) { symbol(g, "Anim1")["class"] = "SingleDropTarget"; },
     "Tiny.movie.json", "symbol Anim1", "anim1", "is a CountedDropTarget"},
    {"counted_target_without_end", [](Game& g) { symbol(g, "Anim1").erase("labels"); },
     "Tiny.movie.json", "symbol Anim1", "anim1", "\"end\""},
    {"unregistered_class", [](Game& g) { symbol(g, "Item")["class"] = "Gadget"; },
     "Tiny.movie.json", "symbol Item", "class", "'Gadget' is not registered"},
    {"words_for_decoration_without_their_box",
     [](Game& g) { g.tables["views"][0]["looks"] = {{{"box", {10, 10, 50, 50}}, {"text", "A rug."}}}; },
     "Tiny.movie.json", "game frames", "lookMc", "is missing"},
    {"offered_item_not_on_its_view", [](Game& g) { dropChild(g, "TinyMain", "bell2"); },
     "Tiny.movie.json", "view \"p6\"", "bell2", "an item the view offers"},
    {"decoration_over_a_reward", [](Game& g) { symbol(g, "Anim1")["children"].back().erase("pointer"); },
     "Tiny.movie.json", "view \"p7\" (frame 7)", "anim1.paper1", "covered at 322,222 by 'anim1.sparkle'"},
    {"decoration_over_part_of_a_reward",
     [](Game& g) {
       // A small unnamed circle that hides part of the reward. The row above reports the same
       // reward as covered at 322,222 and this one at 322,211, so testing a single point of the
       // reward would not satisfy both.
       symbol(g, "Anim1")["children"].push_back(
           {{"shape", {{"items", {{{"circle", {20, 10, 4}}, {"fill", "#fff"}}}}}}, {"frames", {5, 9}}});
     },
     "Tiny.movie.json", "view \"p7\" (frame 7)", "anim1.paper1", "covered at 322,211 by unnamed"},
    {"label_over_a_dial",
     [](Game& g) {
       // Unlike the text in the room copy test, this one has no `pointer` set to false, so it
       // takes the tap meant for the dial beneath it.
       symbol(g, "BoxLock")["children"].push_back({{"text", {{"text", "1"}, {"box", {20, 20}}}}, {"x", 10}, {"y", 10}});
     },
     "Tiny.movie.json", "view \"p6\" (frame 6)", "lock.d1", "covered at 322,222 by unnamed text in 'lock'"},
    {"dials_of_another_name", [](Game& g) { g.puzzles["dialLocks"][0]["dials"] = "k"; },
     "Tiny.movie.json", "symbol BoxLock", "lock.k1", "missing on frame 1"},
    {"lock_inside_a_clip_without_a_button", [](Game& g) { dropChild(g, "TinyCounter", "b2"); },
     "Tiny.movie.json", "symbol TinyCounter", "cabinet.lock.b2", "missing on frame 1"},
    {"counter_button_that_would_loop", [](Game& g) { symbol(g, "Key").erase("class"); },
     "Tiny.movie.json", "symbol TinyCounter", "cabinet.lock.b1", "must come back"},
    {"tap_reveal_without_its_reward", [](Game& g) { dropChild(g, "TinyTap", "gem1"); },
     "Tiny.movie.json", "symbol TinyTap", "jack.gem1", "missing on frame 5"},
    {"lock_opening_from_its_last_frame", [](Game& g) { g.puzzles["dialLocks"][0]["playFrom"] = 9; g.puzzles["dialLocks"][0]["last"] = 12; },
     "Tiny.movie.json", "symbol BoxLock", "lock", "beyond its last frame"},
    {"set_target_fed_by_a_counted_row",
     [](Game& g) {
       // The whole row is turned into a `set` row, with a family in place of its counter. What
       // remains is its disagreement with the puzzle that uses it, so the report is expected in
       // the puzzles file although the edit is in the tables.
       json& row = g.tables["dropTargets"][0];
       row["kind"] = "set";
       row["family"] = "bell";
       row.erase("counter");
     },
     "tiny_puzzles.json", "dropTargets row anim1", "kind", "FlagCountDropTarget"},
    {"fed_puzzle_without_a_token", [](Game& g) { dropChild(g, "Ring", "t2"); },
     "Tiny.movie.json", "symbol Ring", "anim3.t2", "missing on frame 2"},
    {"fed_puzzle_sent_to_the_wrong_frame", [](Game& g) { g.tables["dropTargets"][2]["effectFrame"] = 3; },
     "tiny_tables.json", "dropTargets[2]", "effectFrame", "waits on frame 2"},
    {"fed_puzzle_without_its_drop_row",
     [](Game& g) {
       // The number is an index, and erase throws if the array has no third row. The report
       // belongs to the puzzle entry left without its row, not to the tables file that was edited.
       g.tables["dropTargets"].erase(2);
     },
     "tiny_puzzles.json", "slidePuzzles[0]", "gear1", "no drop-target row"},
    {"token_covered_where_the_puzzle_waits",
     [](Game& g) {
       // The cover starts on frame 2 because the puzzle waits there, as the wrong-frame row above
       // shows.
       symbol(g, "Ring")["children"].push_back({{"symbol", "Box"}, {"frames", {2, 5}}});
     },
     "Tiny.movie.json", "view \"p9\" (frame 9)", "anim3.t1", "covered at 322,222 by unnamed"},
    {"sequence_lock_without_a_button", [](Game& g) { dropChild(g, "KeyLock", "b2"); },
     "Tiny.movie.json", "symbol KeyLock", "keys.b2", "missing on frame 1"},
    {"sequence_lock_flag_undeclared", [](Game& g) { g.puzzles["sequenceLocks"][0]["solved"] = "open9"; },
     "tiny_puzzles.json", "sequenceLocks[0].solved", "open9", "not declared"},
    {"looping_clue_too_short", [](Game& g) { symbol(g, "Spinner")["frames"] = 5; },
     "Tiny.movie.json", "symbol Spinner", "anim2", "needs frame 6"},
    {"held_clue_taking_drops_on_frame_one_only", [](Game& g) { g.tables["dropTargets"][1].erase("anyFrame"); },
     "tiny_tables.json", "dropTargets[1]", "anyFrame", "never rests on frame 1"},
    {"strip_window_under_an_arrow", [](Game& g) { g.tables["variant"]["slotsInView"] = 7; },
     "Tiny.movie.json", "invMc", "invMc.Rbtn", "shows 7 whole slots over x 75..775"},
    {"text_too_small",
     [](Game& g) {
       // The size that counts is the one on the stage. Size 8 is reported as 8 px on "p6", so the
       // lock is shown unscaled there.
       symbol(g, "BoxLock")["children"].push_back(
           {{"text", {{"text", "turn me"}, {"box", {80, 20}}, {"size", 8}}}, {"x", 200}, {"y", 0}});
     },
     "Tiny.movie.json", "symbol BoxLock", "text", "\"turn me\" drawn 8 px high on \"p6\""},
    {"dial_too_small_for_a_finger", [](Game& g) { symbol(g, "BoxLock")["children"][0]["scale"] = 0.5; },
     "Tiny.movie.json", "view \"p6\" (frame 6)", "lock.d1", "is 22 x 22 px on the stage"},
    {"slide_sign_missing",
     [](Game& g) {
       // Here `pickedSign` is set together with the "highlight" way of moving; the next row's
       // `movedSign` is set without touching `moves`.
       g.puzzles["slidePuzzles"][0]["moves"] = "highlight";
       g.puzzles["slidePuzzles"][0]["pickedSign"] = "ring";
     },
     "Tiny.movie.json", "symbol Item", "anim3.t1.ring", "pickedSign shows while it is picked"},
    {"moved_sign_missing", [](Game& g) { g.puzzles["slidePuzzles"][0]["movedSign"] = "tick"; },
     "Tiny.movie.json", "symbol Item", "anim3.t1.tick", "movedSign shows once it has moved"},
    {"document_badge_missing", [](Game& g) { g.tables["documents"][0]["badge"] = "look"; },
     "Tiny.movie.json", "symbol Item", "paper1.look", "the strip shows it on paper1"},
    {"movie_that_does_not_load", [](Game& g) { g.movie["main"] = 7; },
     "Tiny.movie.json", "", "", "main"},
};

// The generator makes each row a test of its own, such as
// OnePlaceEach/ContentCheckBreaks.AreReportedWithTheirPlace/missing_label, which a test filter can
// pick out.
INSTANTIATE_TEST_SUITE_P(OnePlaceEach, ContentCheckBreaks, testing::ValuesIn(kBreaks),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace eq::tools
