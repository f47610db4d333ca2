// The validator on the mini saving game, whole and broken in one place each: every break
// is reported with its place and instance.
#include <filesystem>
#include <fstream>
#include <functional>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tools/validate.h"

namespace eq::tools {
namespace {

using nlohmann::json;
namespace fs = std::filesystem;

// Parses the file afresh on each call, so a test can edit its copy without touching another's. If
// the file cannot be read, json::parse throws and the test fails instead of running on an empty
// movie.
json miniMovie() {
  std::ifstream in(fs::path(EQ_SOURCE_DIR) / "tests/saving/movies/MiniSaving.movie.json");
  return json::parse(in);
}

// Returns a reference into `movie`, so edits made through it change the movie itself. The
// non-const operator[] creates absent keys as null. An unknown symbol therefore gives an empty
// walk, and it is child() or drop() that then throws.
json& children(json& movie, const std::string& symbol) { return movie["symbols"][symbol]["children"]; }

// The placement of `name` in `symbol` whose span covers `frame` (any, for 0).
json& child(json& movie, const std::string& symbol, const std::string& name, int frame = 0) {
  for (json& c : children(movie, symbol)) {
    if (c.value("name", "") != name) continue;
    // A placement without "frames" matches whatever frame is asked for, and frame 0 takes the
    // first one with the name.
    if (frame == 0 || !c.contains("frames")) return c;
    const json& f = c["frames"];
    // "frames" is either a pair with both ends included or a single number: [18, 30] covers 18
    // through 30, while 18 covers that frame alone.
    int from = f.is_array() ? f[0].get<int>() : f.get<int>();
    int to = f.is_array() ? f[1].get<int>() : from;
    if (from <= frame && frame <= to) return c;
  }
  // Throwing keeps a break that no longer fits the movie from passing unnoticed as an unedited
  // game.
  throw std::runtime_error(symbol + " has no child " + name);
}

// Removes the first placement of that name; later ones with the same name stay. It returns right
// after the erase because `it` is no longer valid then.
void drop(json& movie, const std::string& symbol, const std::string& name) {
  json& list = children(movie, symbol);
  for (auto it = list.begin(); it != list.end(); ++it) {
    if (it->value("name", "") == name) {
      list.erase(it);
      return;
    }
  }
  throw std::runtime_error(symbol + " has no child " + name);
}

// Writes the edited movie to a directory named after the case, so cases do not overwrite each
// other's file, and runs the validator on that path.
std::vector<Problem> validate(const json& movie, const std::string& caseName) {
  fs::path dir = fs::path(testing::TempDir()) / ("saving_check_" + caseName);
  fs::create_directories(dir);
  // The stream is a temporary, destroyed at the end of this statement. That flushes and closes the
  // file before validateGame reads it.
  std::ofstream(dir / "MiniSaving.movie.json") << movie.dump(1);
  ValidateRequest request;
  request.moviePath = (dir / "MiniSaving.movie.json").string();
  return validateGame(request);
}

std::string listed(const std::vector<Problem>& problems) {
  std::string out;
  for (const auto& p : problems) out += "  " + formatProblem(p) + "\n";
  return out.empty() ? "  (none)\n" : out;
}

TEST(SavingCheck, TheMiniGameHoldsTogether) {
  auto problems = validate(miniMovie(), "intact");
  // Only errors fail the test; warnings on the intact game are let through, and show up in the
  // message if there is an error as well.
  EXPECT_FALSE(hasErrors(problems)) << listed(problems);
}

struct Break {
  // Serves as the temporary directory's suffix and as the gtest parameter name, so it must be
  // unique and made of letters, digits and underscores.
  const char* name;
  std::function<void(json&)> apply;
  const char* instance;  // the instance or key, exactly
  const char* what;      // part of what is wrong
};

// gtest finds this by argument-dependent lookup and prints the case name in messages instead of
// the struct's raw bytes.
void PrintTo(const Break& b, std::ostream* os) { *os << b.name; }

class SavingCheckBreaks : public testing::TestWithParam<Break> {};

TEST_P(SavingCheckBreaks, AreReportedWithTheirPlace) {
  const Break& b = GetParam();
  json movie = miniMovie();
  b.apply(movie);
  auto problems = validate(movie, b.name);
  bool found = false;
  for (const Problem& p : problems) {
    // The instance must match whole but the text only in part, so wording around the key phrase
    // can change. Other problems in the list do no harm, since one break may cause several; a
    // warning with the right text does not count.
    found = found || (p.severity == Problem::Severity::Error && p.instance == b.instance &&
                      p.what.find(b.what) != std::string::npos);
  }
  EXPECT_TRUE(found) << "expected '" << b.instance << "' ... " << b.what << "\ngot:\n" << listed(problems);
}

// Each row makes one edit and names the error it must cause. The instance need not be the thing
// edited: cutting the symbol Digit to 3 frames must be reported at lock1.b3, which needs 4. An
// empty instance, as for clue_view_moved, expects a problem that names none.
const Break kBreaks[] = {
    {"game_label_moved", [](json& m) { m["symbols"]["Game"]["labels"]["game"] = 17; }, "game", "lies on frame 17"},
    {"clue_view_moved", [](json& m) { m["symbols"]["Game"]["labels"].erase("zoom16"); }, "", "frame 45"},
    {"zoom_outside_its_frames", [](json& m) { m["symbols"]["Game"]["labels"]["zoom40"] = 70; }, "zoom40", "outside frames 30-65"},
    {"slot_missing", [](json& m) { drop(m, "Container", "i17"); }, "mcContent.mcContainer.i17", "is missing"},
    {"slot_too_short", [](json& m) { m["symbols"]["Slot"]["frames"] = 20; }, "i1", "has 20 frames"},
    {"no_flying_copy", [](json& m) { m["symbols"].erase("tweenMc"); }, "tweenMc", "frame for every item"},
    {"marker_missing", [](json& m) { drop(m, "Map", "main4"); }, "map_mc.main4", "is missing"},
    {"chrome_per_frame", [](json& m) { child(m, "Game", "timeText")["frames"] = json::array({18, 30}); }, "timeText",
     "not one placement"},
    {"tap_area_to_nowhere", [](json& m) { child(m, "Game", "zoom1")["name"] = "zoom99"; }, "zoom99", "has no frame"},
    {"no_way_back", [](json& m) { drop(m, "Game", "downbtn"); }, "downbtn", "is missing"},
    {"target_missing", [](json& m) { drop(m, "Game", "board1"); }, "board1", "the target of dropRules[1]"},
    {"set_part_missing", [](json& m) { drop(m, "Set4", "b5"); }, "board4.b5", "is missing"},
    {"lock_button_missing", [](json& m) { drop(m, "Lock4", "b2"); }, "lock1.b2", "is missing"},
    {"lock_button_too_few_digits", [](json& m) { m["symbols"]["Digit"]["frames"] = 3; }, "lock1.b3", "needs 4 frames"},
    {"door_without_play_label", [](json& m) { m["symbols"]["Door8"]["labels"].erase("pl"); }, "door1", "no label \"pl\""},
    {"door_without_row", [](json& m) { child(m, "Game", "door1")["name"] = "door9"; }, "door9", "has no row"},
    {"end_label_elsewhere", [](json& m) { m["symbols"]["EndT"]["labels"]["end"] = 20; }, "board11", "not 23"},
    {"item_never_offered", [](json& m) { drop(m, "Game", "item29"); }, "item29", "is never offered"},
    {"item_only_as_a_copy", [](json& m) { child(m, "Game", "item29")["pointer"] = false; }, "item29", "is never offered"},
    {"unregistered_class", [](json& m) { m["symbols"]["Part"]["class"] = "NoSuchClip"; }, "NoSuchClip", "does not register"},
    {"sound_missing", [](json& m) { m["sounds"].erase("fix"); }, "fix", "is missing"},
    {"no_game_clip", [](json& m) { m["symbols"]["Game"]["class"] = "Other"; }, "Root", "holds no clip 'gameMc'"},
};

// The lambda names each test after its row instead of its index, so slot_missing can be picked
// with a gtest filter.
INSTANTIATE_TEST_SUITE_P(OnePlaceEach, SavingCheckBreaks, testing::ValuesIn(kBreaks),
                         [](const testing::TestParamInfo<Break>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace eq::tools
