// Ostrel's module, its two embedded tables and the puzzle clips' art agree with each other.
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "classic/content.h"
#include "games/ostrel/ostrel_module.h"
#include <nlohmann/json.hpp>

#include "platform/movie/movie_data.h"
#include "tests/games/ostrel/ostrel_fixture.h"

namespace eq::test {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Binary mode copies the bytes unchanged. A file that can't be opened gives an empty string, not
// an error, so SetUp checks that the optional files exist first.
std::string readFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

std::shared_ptr<const ClassRegistry> ostrelClasses() {
  ModuleRegistry modules;
  registerOstrelModule(modules);
  // EXPECT rather than ASSERT, since a fatal assertion can't be used in a function that returns a
  // value.
  EXPECT_TRUE(modules.has(kOstrelModule));
  return modules.classesOf(kOstrelModule);
}

TEST(OstrelModule, RegistersTheMainClipAndEveryPuzzleClass) {
  auto classes = ostrelClasses();
  // The list is one-way: a class missing from the module fails here, but a class newly added to it
  // passes unnoticed until its name is put in.
  for (const char* name : {"ClassicGame", "CountedDropTarget", "SingleDropTarget", "Bell1SwitchLock",
                           "Rect1Dial3Lock", "Rect3Dial4Lock", "Round1Dial3Lock", "Round2Dial4Lock", "Round4Dial4Lock",
                           "NineCounterLock", "BallCrossingPuzzle", "Clue3Animation", "Clue5Picture", "PressButton"}) {
    EXPECT_TRUE(classes->has(name)) << name;
  }
}

TEST(OstrelModule, PuzzleTableAgreesWithTheContentTables) {
  auto content = classic::parseClassicContent(ostrel::ostrelTablesJson(), "ostrel_tables.json");
  ASSERT_TRUE(content) << content.error().message();
  auto table = ostrelTable();
  // Flags and counters go into one set, so this proves only that a field is declared, not that it
  // is declared as the right sort.
  std::set<std::string> fields(content->flags.begin(), content->flags.end());
  fields.insert(content->counters.begin(), content->counters.end());
  for (const std::string& name : table->fieldNames()) EXPECT_TRUE(fields.count(name)) << name << " is not in the store";

  // The loop below starts from the content rows and would miss a target that only the puzzle table
  // has; comparing the sizes first catches it.
  ASSERT_EQ(content->dropTargets.size(), table->dropTargets.size());
  for (const auto& row : content->dropTargets) {
    SCOPED_TRACE(row.target);
    const auto* mine = table->dropTarget(row.target);
    ASSERT_NE(mine, nullptr);
    if (row.kind == classic::DropKind::Counted) {
      EXPECT_EQ(mine->kind, classic::patterns::DropTargetConfig::Kind::Counted);
      EXPECT_EQ(mine->parts, row.accepts);
      EXPECT_EQ(mine->counter, row.counter);
      EXPECT_EQ(mine->threshold, row.threshold);
    } else {
      EXPECT_EQ(mine->kind, classic::patterns::DropTargetConfig::Kind::Single);
      // The content row must accept exactly one item, so an empty list fails just as two items do.
      EXPECT_THAT(row.accepts, ::testing::ElementsAre(mine->item));
    }
  }
  EXPECT_TRUE(table->dropTarget("anim6")->final.endGame);
  // The table got its delay as an argument in ostrelTable, so a new delay in the content tables
  // must be carried over there too.
  EXPECT_EQ(table->dropTarget("anim6")->final.endDelayMs, content->variant.delayedEndMs);
}

// The puzzle art, parsed through a movie that includes it.
class PuzzleArt : public ::testing::Test {
 protected:
  // Copies the art into a temporary folder and loads it through a wrapper movie with an empty main
  // clip, so the puzzles are parsed without the rest of the game. A skip or a failed assertion
  // here keeps the test body from running, which is why the tests use movie_ without checking it.
  void SetUp() override {
    fs::path assets = fs::path(EQ_SOURCE_DIR) / "assets" / "movies";
    if (!fs::exists(assets / "Game1.puzzles.json")) GTEST_SKIP() << "no Game1.puzzles.json yet";
    for (const char* f : {"Game1.puzzles.json", "Game1.items.json"}) {
      if (fs::exists(assets / f)) folder_.writeText(f, readFile(assets / f));
    }
    // The files keep their place under "art/", so relative paths to them still hold in the copy.
    // The directory must exist once the puzzles file does, because the iterator throws otherwise.
    for (const auto& e : fs::directory_iterator(assets / "art")) {
      folder_.writeText("art/" + e.path().filename().string(), readFile(e.path()));
    }
    json include = json::array({"Game1.puzzles.json"});
    // The same condition as for the copy above, so the wrapper never includes a file that isn't in
    // the folder.
    if (fs::exists(assets / "Game1.items.json")) include.push_back("Game1.items.json");
    json wrapper = {{"format", 1}, {"main", "Wrapper"}, {"module", "ostrel"}, {"include", include},
                    {"symbols", {{"Wrapper", {{"type", "clip"}}}}}};
    folder_.writeMovie("Wrapper", wrapper);
    auto movie = loadMovieFile(folder_.path() + "/Wrapper.movie.json");
    ASSERT_TRUE(movie) << movie.error().message();
    movie_ = movie.value();
  }
  const SymbolDef& symbol(const std::string& name) {
    const SymbolDef* s = movie_->symbol(name);
    // Throws because a function returning a reference can't use a fatal assertion; the test
    // framework reports the exception as a failure of the running test.
    if (!s) throw std::runtime_error("no symbol " + name);
    return *s;
  }
  // The placement of a named child, or null.
  const Placement* child(const SymbolDef& s, const std::string& name) {
    // The first match wins, so a child placed several times under one name is judged by its
    // earliest entry in the list.
    for (const auto& p : s.timeline->placements) {
      if (p.name == name) return &p;
    }
    return nullptr;
  }

  TempMovieFolder folder_;
  // Keeps alive the symbols and placements that the helpers above hand out without ownership.
  std::shared_ptr<const MovieData> movie_;
};

TEST_F(PuzzleArt, EveryClassItNamesIsRegistered) {
  auto classes = ostrelClasses();
  for (const auto& [name, s] : movie_->symbols) {
    // Plain art has no class and needs no registration; Pink1 is such a symbol.
    if (s.className.empty()) continue;
    EXPECT_TRUE(classes->has(s.className)) << name << " names " << s.className;
  }
}

TEST_F(PuzzleArt, ClipsHaveTheFramesLabelsAndChildrenTheCodeUses) {
  auto table = ostrelTable();
  // Drop targets: symbol AnimNTarget runs instance animN.
  for (const auto& row : table->dropTargets) {
    // Cuts off the four letters of "anim", so target "anim6" is looked up as "Anim6Target".
    std::string name = "Anim" + row.target.substr(4) + "Target";
    SCOPED_TRACE(name);
    const SymbolDef& s = symbol(name);
    EXPECT_EQ(s.className, row.kind == classic::patterns::DropTargetConfig::Kind::Counted ? "CountedDropTarget"
                                                                                          : "SingleDropTarget");
    EXPECT_EQ(s.timeline->frameCount, row.plan.last);
    if (row.kind == classic::patterns::DropTargetConfig::Kind::Counted) {
      // Counted targets alone need the "end" label, and it must sit on the last frame of the plan.
      EXPECT_EQ(s.timeline->frameOf("end"), row.plan.last);
    }
    for (const auto& part : row.parts) {
      const Placement* p = child(s, part);
      ASSERT_NE(p, nullptr) << part;
      // A part has to be on the timeline from the first frame and have exactly two frames of its
      // own.
      EXPECT_EQ(p->from, 1);
      EXPECT_EQ(symbol(p->symbol).timeline->frameCount, 2) << part;
    }
    // A target may have no reward, and then there is no child to look for. A reward has to last to
    // the plan's final frame, or it would be gone when the clip gets there.
    if (!row.final.reward.empty()) {
      const Placement* r = child(s, row.final.reward);
      ASSERT_NE(r, nullptr) << row.final.reward;
      EXPECT_EQ(r->to, row.plan.last);
      EXPECT_EQ(r->symbol, "Item_" + row.final.reward);
    }
  }
  for (const auto& row : table->dialLocks) {
    SCOPED_TRACE(row.className);
    const SymbolDef& s = symbol(row.className);
    EXPECT_EQ(s.className, row.className);
    EXPECT_EQ(s.timeline->frameCount, row.plan.last);
    for (size_t i = 0; i < row.targets.size(); ++i) {
      const Placement* d = child(s, "d" + std::to_string(i + 1));
      ASSERT_NE(d, nullptr);
      int positions = symbol(d->symbol).timeline->frameCount;
      EXPECT_EQ(positions, row.targets.size() > 4 ? 2 : 9);  // switches have two positions, dials nine
    }
    // The dials must also stop at the right number: a lock with three targets needs d1 to d3 and
    // must have no d4.
    EXPECT_EQ(child(s, "d" + std::to_string(row.targets.size() + 1)), nullptr);
    const Placement* r = child(s, row.final.reward);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->to, row.plan.last);
  }
  const SymbolDef& keypad = symbol("NineCounterLock");
  EXPECT_EQ(keypad.timeline->frameCount, 9);
  for (int k = 1; k <= 9; ++k) {
    const Placement* b = child(keypad, "b" + std::to_string(k));
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(symbol(b->symbol).className, "PressButton");
    // A lower bound, so key art may have more frames; the generated test movie gives its keys
    // five.
    EXPECT_GE(symbol(b->symbol).timeline->frameCount, 3);
  }
  const SymbolDef& balls = symbol("BallCrossingPuzzle");
  EXPECT_EQ(balls.timeline->frameCount, 10);
  for (int s = 1; s <= 24; ++s) EXPECT_NE(child(balls, "b" + std::to_string(s)), nullptr) << s;
  for (int a = 1; a <= 4; ++a) EXPECT_NE(child(balls, "a" + std::to_string(a)), nullptr) << a;
  ASSERT_NE(child(balls, "key1"), nullptr);
  // Balls stand on their start pockets: a1 on b4 ... a4 on b1.
  for (int a = 1; a <= 4; ++a) {
    const Placement* ball = child(balls, "a" + std::to_string(a));
    const Placement* slot = child(balls, "b" + std::to_string(5 - a));
    // Compares the first keyframes, where ball and pocket start, and wants exactly equal
    // coordinates, so even a slight offset in the art fails.
    EXPECT_EQ(ball->keyframes[0].props.x, slot->keyframes[0].props.x);
    EXPECT_EQ(ball->keyframes[0].props.y, slot->keyframes[0].props.y);
  }
  // The art may run longer than this, but a shorter clip fails.
  EXPECT_GE(symbol("Clue3Animation").timeline->frameCount, 31);
  EXPECT_EQ(symbol("Clue5Picture").className, "Clue5Picture");
  EXPECT_GE(symbol("Pink1").timeline->frameCount, 30);
  EXPECT_TRUE(symbol("Pink1").className.empty());
}

}  // namespace
}  // namespace eq::test
