/*
 * Builds a small movie out of the embedded puzzle table and runs it under a host for the clip
 * tests. testMovie turns each dial lock row into a clip whose length and children come from that
 * row, then adds the keypad, ball and clue clips by hand. The OstrelClips constructor writes the
 * result to its folder and only then starts HostFixture on it. The same table also goes to the
 * clip registration, so art and rules can't disagree on frame counts or names.
 */
#include "tests/games/ostrel/ostrel_fixture.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "games/ostrel/ostrel_module.h"
#include "tests/support/movie_builder.h"

namespace eq::test {

std::shared_ptr<const classic::patterns::PatternTable> ostrelTable() {
  // The end delay has to match delayedEndMs in the content tables;
  // PuzzleTableAgreesWithTheContentTables compares the two for anim6.
  auto table = ostrel::ostrelPuzzleTable(300);
  if (!table) throw std::runtime_error(table.error().message());
  return table.value();
}

void ostrelFields(std::vector<std::string>& flags, std::vector<std::string>& counters) {
  // A missing list is not read as empty: indexing gives a null value, and get then throws on it.
  json tables = json::parse(ostrel::ostrelTablesJson());
  flags = tables["fields"]["flags"].get<std::vector<std::string>>();
  counters = tables["fields"]["counters"].get<std::vector<std::string>>();
}

// Slots 1 to 4 form the top row, 5 to 20 a block of four by four, and 21 to 24 the bottom row.
// Slot 10 gives column 5 % 4 = 1 and row 1 + 5 / 4 = 2, so it stands at (60, 120).
Point testSlotPosition(int slot) {
  if (slot <= 4) return {60.0 * (slot - 1), 0};
  if (slot <= 20) return {60.0 * ((slot - 5) % 4), 60.0 * (1 + (slot - 5) / 4)};
  return {60.0 * (slot - 21), 300};
}

namespace {

json hitClip(int frames, double size, const std::string& className = "") {
  return clipSymbol(frames, json::array({{{"hit", {{"box", {0, 0, size, size}}}}}}), json::object(), className);
}

json testMovie(const classic::patterns::PatternTable& table) {
  json symbols;
  symbols["Dial"] = hitClip(9, 50);
  symbols["Switch"] = hitClip(2, 50);
  symbols["Key"] = hitClip(5, 50, "PressButton");
  symbols["Slot"] = hitClip(1, 50);
  symbols["Ball"] = hitClip(1, 40);
  symbols["Gem"] = hitClip(1, 10);
  json host = json::array();
  json labels = {{"empty", 1}};
  int frame = 1;
  // The counter goes up before it is used, so the first view lands on frame 2 and frame 1 stays
  // "empty".
  auto addView = [&](const std::string& className, json symbol, const std::string& instance) {
    symbols[className] = std::move(symbol);
    labels[className] = ++frame;
    host.push_back(placed(className, instance, frame, 0, 20, 20));
  };
  for (const auto& row : table.dialLocks) {
    json children = json::array();
    // More than four targets means two-position switches, otherwise nine-position dials. They wrap
    // after eight, so d9 starts a second row at (0, 60).
    const bool switches = row.targets.size() > 4;
    for (size_t i = 0; i < row.targets.size(); ++i) {
      children.push_back(placed(switches ? "Switch" : "Dial", "d" + std::to_string(i + 1), 1, row.plan.last,
                                60.0 * (i % 8), 60.0 * (i / 8)));
    }
    children.push_back(placed("Gem", row.final.reward, row.plan.last, 0, 0, 200));
    addView(row.className, clipSymbol(row.plan.last, children, json::object(), row.className), "lock");
  }
  json keys = json::array();
  for (int k = 1; k <= 9; ++k) keys.push_back(placed("Key", "b" + std::to_string(k), 1, 9, 60.0 * (k - 1), 0));
  addView("NineCounterLock", clipSymbol(9, keys, json::object(), "NineCounterLock"), "lock");
  json ball = json::array();
  for (int s = 1; s <= 24; ++s) {
    Point p = testSlotPosition(s);
    ball.push_back(placed("Slot", "b" + std::to_string(s), 1, 10, p.x, p.y));
  }
  for (int a = 1; a <= 4; ++a) {
    Point p = testSlotPosition(5 - a);  // a1 on b4 ... a4 on b1
    ball.push_back(placed("Ball", "a" + std::to_string(a), 1, 10, p.x, p.y));
  }
  ball.push_back(placed("Gem", "key1", 10, 0, 300, 0));
  addView("BallCrossingPuzzle", clipSymbol(10, ball, json::object(), "BallCrossingPuzzle"), "puzzle");
  addView("Clue3Animation", clipSymbol(40, json::array(), json::object(), "Clue3Animation"), "clue3");
  addView("Clue5Picture", clipSymbol(1, json::array(), json::object(), "Clue5Picture"), "clue5");
  // Must follow the last addView, because the counter now holds the host's full length.
  symbols["Host"] = clipSymbol(frame, host, labels, "FakeHost");
  json movie = movieJson(symbols, "Host", "ostreltest");
  movie["stage"]["width"] = 800;
  movie["stage"]["height"] = 480;
  return movie;
}

}  // namespace

OstrelClips::OstrelClips() {
  auto table = ostrelTable();
  folder_.writeMovie("OstrelTest", testMovie(*table));
  std::vector<std::string> flags, counters;
  ostrelFields(flags, counters);
  // The callback captures its own shared pointer, so the table outlives this constructor's local
  // one for as long as the callback is kept.
  fixture_ = std::make_unique<HostFixture>(
      folder_.path(), "OstrelTest", "ostreltest",
      [table](ClassRegistry& classes) { ostrel::registerOstrelClips(classes, table); }, flags, counters);
}

}  // namespace eq::test
