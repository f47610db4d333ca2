/*
 * Feeds movie descriptions in JSON to parseMovie and loadMovieFile and checks either the MovieData
 * that comes back or the wording of the refusal. The fixture tests share a folder on disk: a test
 * first writes the files its movie text refers to, then parses, because includes, drawings and
 * sounds are looked up relative to that folder. Failures are judged by fragments of the message,
 * which has to say where in the movie the trouble lies as well as what it is. The last two tests
 * need no disk folder: one parses from files held in memory, the other checks which movie names
 * are allowed.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/movie/asset_folder.h"
#include "platform/movie/movie_data.h"
#include "platform/sound/sound_buffer.h"
#include "platform/sound/wav.h"
#include "tests/support/awkward_files.h"
#include "tests/support/movie_builder.h"
#include "tests/support/test_runtime.h"

namespace eq {
namespace {

using test::json;

class MovieParserTest : public ::testing::Test {
 protected:
  // The drawing has to exist so that movies naming art/room.svg get past the file check. boom.wav
  // exists too but holds plain text, so the "bad wav" case fails on the content and not on a
  // missing file.
  void SetUp() override {
    folder_.writeText("art/room.svg", "<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10'/>");
    folder_.writeText("boom.wav", "not really a wav");
  }
  // The second argument is the name that errors report in `where`; no file of that name is read,
  // since the text is passed in directly.
  Result<std::shared_ptr<const MovieData>> parse(const std::string& text) {
    return parseMovie(text, "Test.movie.json", folder_.path());
  }
  // Googletest builds a new fixture object for each test, so each test starts with its own folder
  // object and SetUp fills it again.
  test::TempMovieFolder folder_;
};

TEST_F(MovieParserTest, SmallMovieRoundTrips) {
  const char* text = R"({
    "format": 1,
    "stage": {"width": 640, "height": 360, "frameRate": 30, "background": "#102030"},
    "module": "game1",
    "main": "Main",
    "svg": {"room": "art/room.svg"},
    "sounds": {"beep": {"synth": {"notes": [{"freq": 440, "ms": 50}]}}},
    "symbols": {
      "Main": {"type": "clip", "class": "RoomClip", "frames": 10, "labels": {"start": 1, "open": 6},
               "children": [
                 {"symbol": "Door", "name": "door", "frames": [2, 8], "x": 5, "scale": 2, "hand": true,
                  "keys": [{"frame": 4, "x": 50, "tween": true}, {"frame": 8, "x": 90, "alpha": 0.5}]},
                 {"shape": {"items": [{"rect": [0, 0, 10, 20], "stroke": "#fff", "strokeWidth": 2}]},
                  "name": "bar", "frames": 3},
                 {"symbol": "Label", "name": "label"}
               ]},
      "Door": {"type": "svg", "doc": "room", "id": "door", "bounds": [0, 0, 40, 80]},
      "Label": {"type": "text", "text": "Hi", "box": [100, 30], "size": 20, "align": "center", "bold": true},
      "Spot": {"type": "hit", "box": [1, 2, 3, 4]}
    }
  })";
  auto r = parse(text);
  ASSERT_TRUE(r) << r.error().message();
  const MovieData& m = *r.value();
  EXPECT_EQ(m.width, 640);
  EXPECT_EQ(m.frameRate, 30);
  EXPECT_EQ(m.background, Color::rgb(0x102030));
  EXPECT_EQ(m.module, "game1");
  EXPECT_EQ(m.mainSymbol, "Main");
  EXPECT_EQ(m.symbols.size(), 5u);  // four named, one inline
  ASSERT_EQ(m.sounds.count("beep"), 1u);
  // A sound given as synth notes already holds sample frames once parsing is done.
  EXPECT_GT(m.sounds.at("beep")->frameCount(), 0u);

  const SymbolDef* main = m.symbol("Main");
  ASSERT_NE(main, nullptr);
  EXPECT_EQ(main->className, "RoomClip");
  const Timeline& tl = *main->timeline;
  EXPECT_EQ(tl.frameCount, 10);
  EXPECT_EQ(tl.frameOf("open"), 6);
  ASSERT_EQ(tl.placements.size(), 3u);
  const Placement& door = tl.placements[0];
  EXPECT_EQ(door.symbol, "Door");
  EXPECT_EQ(door.from, 2);
  EXPECT_EQ(door.to, 8);
  // Two keys are written but three keyframes come out: the placement's own properties (x 5, scale
  // 2, hand) become a keyframe at its first frame, 2, ahead of those at 4 and 8.
  ASSERT_EQ(door.keyframes.size(), 3u);
  EXPECT_EQ(door.keyframes[0].frame, 2);
  EXPECT_EQ(door.keyframes[0].props.scaleX, 2);
  EXPECT_EQ(door.keyframes[0].props.handCursor, true);
  // The key at frame 4 has x 50 and tweens to x 90 at frame 8, so frame 6 gives 50 + 40 * (6 - 4)
  // / (8 - 4) = 70.
  EXPECT_DOUBLE_EQ(*door.propsAt(6).x, 70);  // halfway along the tweened key
  EXPECT_EQ(door.propsAt(8).alpha, 0.5);
  const Placement& bar = tl.placements[1];
  // A single number for "frames" means that one frame, so both ends of the range are 3.
  EXPECT_EQ(bar.from, 3);
  EXPECT_EQ(bar.to, 3);
  // The inline shape was given no symbol name in the text. The parser stores it as a symbol of its
  // own and the placement holds the name it was given, so it is looked up like the others.
  const SymbolDef* barDef = m.symbol(bar.symbol);
  ASSERT_NE(barDef, nullptr);
  ASSERT_EQ(barDef->kind, SymbolDef::Kind::Shape);
  // The rectangle starts at 0 and is 20 high. A stroke of width 2 reaches 1 outwards on each side,
  // so the bounds start at -1 and are 20 + 2 = 22 high.
  EXPECT_EQ(barDef->shape->bounds.x, -1);  // stroke half-width included
  EXPECT_EQ(barDef->shape->bounds.h, 22);
  // Without "frames" a child stays for the whole clip, here 1 to 10.
  EXPECT_EQ(tl.placements[2].from, 1);
  EXPECT_EQ(tl.placements[2].to, 10);

  const SymbolDef* svg = m.symbol("Door");
  EXPECT_EQ(svg->svg->elementId, "door");
  // Searched for and not compared whole, because the stored path may carry the folder in front of
  // the part written in the movie.
  EXPECT_NE(svg->svg->file.find("art/room.svg"), std::string::npos);
  const SymbolDef* label = m.symbol("Label");
  EXPECT_EQ(label->style.align, TextAlign::Center);
  EXPECT_TRUE(label->style.bold);
  EXPECT_EQ(label->boxWidth, 100);
  EXPECT_EQ(m.symbol("Spot")->hitBox.h, 4);
}

// A movie around `symbols` with main "Main", for the table below.
std::string movieWith(const std::string& symbols, const std::string& extra = "") {
  // `extra` is pasted in just before "symbols", so when it isn't empty it must be complete members
  // that end in a comma.
  return R"({"format": 1, "main": "Main", )" + extra + R"("symbols": )" + symbols + "}";
}

// Each input is broken in one way and must be refused with a message that names the place. The
// oversized inputs are built first, in code; the rest stand in the table.
TEST_F(MovieParserTest, MalformedInputsNameThePlace) {
  const std::string mainClip = R"({"Main": {"type": "clip"}})";
  std::string deepInline;
  // Each round opens an object, a list and another object, and the closing loop below adds "}]}"
  // to match. The text is therefore valid JSON, and the nesting of clips is what gets refused.
  for (int i = 0; i < 3000; ++i) deepInline += R"({"type": "clip", "children": [{"clip": )";
  deepInline += R"({"type": "clip"})";
  for (int i = 0; i < 3000; ++i) deepInline += "}]}";
  std::string longChain = R"({"S0": {"type": "clip"})";
  // S0 is the leaf and each later clip holds the one before it, so Main sits on top of 3000 more
  // levels. "Main" sorts before the S names, so a walk in name order enters this chain from the
  // top.
  for (int i = 1; i < 3000; ++i) {
    longChain += ", \"S" + std::to_string(i) + R"(": {"type": "clip", "children": [{"symbol": "S)" +
                 std::to_string(i - 1) + "\"}]}";
  }
  longChain += R"(, "Main": {"type": "clip", "children": [{"symbol": "S2999"}]}})";
  // Names that sort leaf first: a walk in name order meets every link already measured.
  auto padded = [](int i) {
    // Filling up to five digits makes text order equal number order: C00009 comes before C00010,
    // while C9 would come after C10. The C names also sort before "Main".
    std::string n = std::to_string(i);
    return "C" + std::string(5 - n.size(), '0') + n;
  };
  std::string leafFirstChain = "{\"" + padded(0) + R"(": {"type": "clip"})";
  // Each clip is just one level above a clip that a walk in name order has already measured. The
  // depth limit therefore has to add up stored depths; counting the steps of the current descent
  // would miss this chain.
  for (int i = 1; i < 2000; ++i) {
    leafFirstChain += ", \"" + padded(i) + R"(": {"type": "clip", "children": [{"symbol": ")" + padded(i - 1) + "\"}]}";
  }
  leafFirstChain += R"(, "Main": {"type": "clip", "children": [{"symbol": "C01999"}]}})";
  struct Case {
    const char* name;
    std::string text;
    // All parts must occur, so a case can check the place and the reason separately. In the "bad
    // json" case the text is 22 bytes long, so the parser gives up at byte 23, one past the end.
    std::vector<std::string> expect;  // parts of the message
  } cases[] = {
      {"bad json", R"({"format": 1, "main": )", {"Test.movie.json", "not valid JSON at byte 23"}},
      {"not an object", "[1, 2]", {"a movie file is a JSON object"}},
      {"format text", R"({"format": "1", "main": "Main", "symbols": {}})", {"format", "whole number"}},
      {"newer format", R"({"format": 2, "main": "Main", "symbols": {}})", {"format", "newer", "update the app"}},
      {"stage width text", movieWith(mainClip, R"("stage": {"width": "wide"}, )"), {"stage", "'width' must be a number"}},
      {"symbols missing", R"({"format": 1, "main": "Main"})", {"symbols", "missing"}},
      {"missing main", R"({"format": 1, "symbols": {"A": {"type": "clip"}}})", {"main", "names no symbol"}},
      {"main not a clip", movieWith(R"({"Main": {"type": "hit", "box": [0, 0, 1, 1]}})"), {"main", "not a clip"}},
      {"unknown type", movieWith(R"({"Main": {"type": "sprite"}})"), {"symbols.Main", "unknown type 'sprite'"}},
      {"unknown symbol", movieWith(R"({"Main": {"type": "clip", "children": [{"symbol": "Ghost", "name": "g"}]}})"),
       {"symbols.Main", "child 'g'", "unknown symbol 'Ghost'"}},
      {"cycle", movieWith(R"({"Main": {"type": "clip", "children": [{"symbol": "A"}]},
                              "A": {"type": "clip", "children": [{"symbol": "B"}]},
                              "B": {"type": "clip", "children": [{"symbol": "A"}]}})"),
       {"symbols.A", "places itself"}},
      {"frames past the end", movieWith(R"({"Main": {"type": "clip", "frames": 3,
                                            "children": [{"symbol": "Main2", "frames": [2, 9]}]},
                                            "Main2": {"type": "clip"}})"),
       {"symbols.Main.children[0]", "within 1..3"}},
      {"fractional frames", movieWith(R"({"Main": {"type": "clip", "frames": 3,
                                           "children": [{"symbol": "X", "frames": [1.5, 2]}]}, "X": {"type": "clip"}})"),
       {"symbols.Main.children[0]", "'frames'"}},
      {"huge frames", movieWith(R"({"Main": {"type": "clip", "frames": 3,
                                     "children": [{"symbol": "X", "frames": [1, 1e30]}]}, "X": {"type": "clip"}})"),
       {"symbols.Main.children[0]", "'frames'"}},
      {"huge single frame", movieWith(R"({"Main": {"type": "clip", "frames": 3,
                                           "children": [{"symbol": "X", "frames": 4294967297}]}, "X": {"type": "clip"}})"),
       {"symbols.Main.children[0]", "'frames'"}},
      {"clip frame count", movieWith(R"({"Main": {"type": "clip", "frames": 0}})"), {"symbols.Main", "'frames'"}},
      {"label out of range", movieWith(R"({"Main": {"type": "clip", "frames": 3, "labels": {"end": 4}}})"),
       {"symbols.Main.labels.end", "from 1 to 3"}},
      {"key out of order", movieWith(R"({"Main": {"type": "clip", "frames": 9, "children": [{"symbol": "X",
                                          "keys": [{"frame": 5}, {"frame": 4}]}]}, "X": {"type": "clip"}})"),
       {"symbols.Main.children[0].keys[1]", "after the previous keyframe"}},
      {"svg leaves folder", movieWith(mainClip, R"("svg": {"room": "../outside.svg"}, )"),
       {"svg.room", "must not leave the movie's folder"}},
      {"svg absolute", movieWith(mainClip, R"("svg": {"room": "/etc/passwd"}, )"), {"svg.room", "relative"}},
      {"svg missing file", movieWith(mainClip, R"("svg": {"room": "art/none.svg"}, )"), {"svg.room", "does not exist"}},
      {"svg piece unknown doc", movieWith(R"({"Main": {"type": "clip"}, "P": {"type": "svg", "doc": "x", "bounds": [0,0,1,1]}})"),
       {"symbols.P", "'doc'"}},
      {"wav leaves folder", movieWith(mainClip, R"("sounds": {"boom": {"wav": "art/../../boom.wav"}}, )"),
       {"sounds.boom", "must not leave the movie's folder"}},
      {"bad wav", movieWith(mainClip, R"("sounds": {"boom": {"wav": "boom.wav"}}, )"), {"sounds.boom"}},
      {"bad synth", movieWith(mainClip, R"("sounds": {"beep": {"synth": {"notes": []}}}, )"), {"sounds.beep"}},
      {"bad colour", movieWith(mainClip, R"("stage": {"background": "red"}, )"), {"stage", "colour"}},
      {"shape without items", movieWith(R"({"Main": {"type": "clip"}, "S": {"type": "shape"}})"), {"symbols.S", "items"}},
      {"bad shape item", movieWith(R"({"Main": {"type": "clip"}, "S": {"type": "shape", "items": [{"rect": [0, 0, -1, 2]}]}})"),
       {"symbols.S.items[0]", "negative size"}},
      {"deep inline nesting", movieWith(R"({"Main": )" + deepInline + "}"), {"symbols.Main", "deep"}},
      {"long chain of clips", movieWith(longChain), {"deep"}},
      {"long chain sorted leaf first", movieWith(leafFirstChain), {"nest more than 64 deep"}},
      {"name with a line break and a terminal code",
       movieWith(R"({"Main": {"type": "clip"}, "a\nb\u001b[2J": {"type": "sprite"}})"),
       {"symbols.'a\\nb\\x1b[2J': unknown type 'sprite'"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto r = parse(c.text);
    // An accepted input ends the whole test here, because the lines below read the error, which a
    // successful result doesn't have.
    ASSERT_FALSE(r);
    std::string message = r.error().message();
    // `where` stays the bare file name even for faults deep inside a symbol; the inner place is
    // part of the message.
    EXPECT_EQ(r.error().where, "Test.movie.json");
    for (const std::string& part : c.expect) EXPECT_NE(message.find(part), std::string::npos) << message;
    // Names from the movie go into the message, and the last case has a real line break in a
    // symbol name. It must come out escaped so that an error stays on one line.
    EXPECT_EQ(message.find('\n'), std::string::npos) << message;
  }
}

// The limit counts levels of the deepest chain: 64 clips inside one another pass, 65 do not.
TEST_F(MovieParserTest, NestingLimitCountsTheDeepestChain) {
  // Builds Main, then L1 down to L(levels - 1), each clip holding the next, which makes `levels`
  // clips counting Main. It needs at least 2 levels, because Main refers to L1 in any case.
  auto chain = [](int levels) {
    json symbols = {{"Main", test::clipSymbol(1, json::array({test::placed("L1", "l", 1, 0)}))}};
    for (int i = 1; i < levels - 1; ++i) {
      symbols["L" + std::to_string(i)] =
          test::clipSymbol(1, json::array({test::placed("L" + std::to_string(i + 1), "l", 1, 0)}));
    }
    // The leaf is written after the loop since it has no child. For 64 levels it is L63, so Main
    // and L1 to L63 make 64.
    symbols["L" + std::to_string(levels - 1)] = test::clipSymbol(1);
    return test::movieJson(symbols, "Main").dump();
  };
  EXPECT_TRUE(parse(chain(64)));
  auto deeper = parse(chain(65));
  ASSERT_FALSE(deeper);
  EXPECT_NE(deeper.error().message().find("nest more than 64 deep"), std::string::npos) << deeper.error().message();
}

TEST_F(MovieParserTest, IncludedFilesJoinTheMovieAndMayNotRedefine) {
  // Parts.json brings both a symbol and a drawing, and Main places the Door that is defined only
  // there, so the included symbols must be known before children are checked.
  folder_.writeText("Parts.json", R"({"symbols": {"Door": {"type": "hit", "box": [0, 0, 4, 4]}},
                                      "svg": {"more": "art/room.svg"}})");
  auto ok = parse(R"({"format": 1, "main": "Main", "include": ["Parts.json"],
      "symbols": {"Main": {"type": "clip", "children": [{"symbol": "Door", "name": "door"}]}}})");
  ASSERT_TRUE(ok) << ok.error().message();
  EXPECT_NE(ok.value()->symbol("Door"), nullptr);

  folder_.writeText("Twice.json", R"({"symbols": {"Main": {"type": "clip"}}})");
  // This names the same drawing file as the including movie does, yet it is refused: the clash is
  // about the name "room", whatever it points to.
  folder_.writeText("SvgTwice.json", R"({"svg": {"room": "art/room.svg"}})");
  // Parts.json exists by now, so this case can fail only because an included file has an include
  // of its own, not because something is missing.
  folder_.writeText("Nested.json", R"({"include": ["Parts.json"]})");
  folder_.writeText("Hash.json", R"({"symbols": {"#1": {"type": "clip"}}})");
  struct Case {
    const char* file;
    // For the two clashes the fragment starts with the included file's name, so the message must
    // point at the file that repeats the name and not at the movie including it.
    const char* expect;
  } cases[] = {{"Twice.json", "Twice.json: symbols.Main: is already defined"},
               {"SvgTwice.json", "SvgTwice.json: svg.room: is already defined"},
               {"Nested.json", "may not include further files"},
               {"Hash.json", "may not be empty or start with '#'"},
               {"../Outside.json", "must not leave the movie's folder"},
               {"Missing.json", "does not exist"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    // The movie defines both Main and the drawing "room", which gives Twice.json and SvgTwice.json
    // something to clash with. The first piece is made a std::string because two plain literals
    // can't be joined with +.
    auto r = parse(std::string(R"({"format": 1, "main": "Main", "svg": {"room": "art/room.svg"}, "include": [")") +
                   c.file + R"("], "symbols": {"Main": {"type": "clip"}}})");
    ASSERT_FALSE(r);
    EXPECT_NE(r.error().message().find(c.expect), std::string::npos) << r.error().message();
  }
}

TEST_F(MovieParserTest, LoadMovieFileNamesTheFileAndTakesItsName) {
  auto missing = loadMovieFile(folder_.path() + "/Nope.movie.json");
  ASSERT_FALSE(missing);
  EXPECT_NE(missing.error().message().find("Nope.movie.json"), std::string::npos);
  EXPECT_NE(missing.error().message().find("cannot be opened"), std::string::npos);

  folder_.writeMovie("Game1", test::movieJson({{"Main", test::clipSymbol(1)}}, "Main"));
  auto ok = loadMovieFile(folder_.path() + "/Game1.movie.json");
  ASSERT_TRUE(ok) << ok.error().message();
  // The name is the file name without ".movie.json"; it doesn't come from the JSON.
  EXPECT_EQ(ok.value()->name, "Game1");
  EXPECT_EQ(ok.value()->folder, folder_.path());
}

// A pipe, a link to /dev/zero or a huge file in place of any file a movie reads is
// refused at once, naming the file: never a hang, never memory exhausted.
TEST_F(MovieParserTest, FilesThatAreNotPlainOrTooLargeAreRefusedWithoutReading) {
  struct Place {
    const char* what;
    const char* file;
    // One byte over the limit for this kind of file, so the test also fails if the limit is let
    // out by a single byte.
    std::uintmax_t huge;
    std::string movie;  // the movie text that reads it ("" for the movie file itself)
  } places[] = {
      {"movie file", "Game1.movie.json", kMaxMovieFileBytes + 1, ""},
      {"include", "Parts.json", kMaxMovieFileBytes + 1, movieWith(R"({"Main": {"type": "clip"}})", R"("include": ["Parts.json"], )")},
      {"svg document", "art/big.svg", kMaxSvgFileBytes + 1, movieWith(R"({"Main": {"type": "clip"}})", R"("svg": {"big": "art/big.svg"}, )")},
      {"svg file", "art/big.svg", kMaxSvgFileBytes + 1,
       movieWith(R"({"Main": {"type": "clip"}, "P": {"type": "svg", "file": "art/big.svg", "bounds": [0, 0, 1, 1]}})")},
      {"wav sound", "big.wav", kMaxWavFileBytes + 1, movieWith(R"({"Main": {"type": "clip"}})", R"("sounds": {"big": {"wav": "big.wav"}}, )")},
  };
  for (const Place& place : places) {
    for (test::Awkward kind : test::kAwkwardKinds) {
      SCOPED_TRACE(std::string(place.what) + " as a " + test::awkwardName(kind));
      // The art folder is already there because SetUp wrote room.svg into it. The same path is
      // made anew for each kind, and art/big.svg serves two places, so the helper has to replace
      // what the round before left.
      ASSERT_TRUE(test::makeAwkwardFile(folder_.path() + "/" + place.file, kind, place.huge));
      auto r = place.movie.empty() ? loadMovieFile(folder_.path() + "/" + place.file) : parse(place.movie);
      ASSERT_FALSE(r);
      std::string message = r.error().message();
      EXPECT_NE(message.find(place.file), std::string::npos) << message;
      // A huge file is still a regular one and is refused for its size; the other kinds are
      // refused for what they are, before size matters.
      EXPECT_NE(message.find(kind == test::Awkward::Huge ? "larger than" : "not a regular file"), std::string::npos)
          << message;
    }
  }
}

// What the parser reads can come from memory as well as from disk.
TEST(MovieAssetsTest, AMovieParsesFromAnAssetFolderInMemory) {
  MemoryAssetFolder assets;
  assets.add("Game1.movie.json", R"({"format": 1, "main": "Main", "include": ["Game1.parts.json"],
      "svg": {"room": "art/room.svg"}, "symbols": {"Main": {"type": "clip", "children": [{"symbol": "Door"}]}}})");
  // Door lives in the included file but uses the drawing "room" declared in the main movie, so
  // names are resolved across files and not within each one.
  assets.add("Game1.parts.json", R"({"symbols": {"Door": {"type": "svg", "doc": "room", "bounds": [0, 0, 4, 4]}}})");
  assets.add("art/room.svg", "<svg/>");
  auto ok = loadMovieFile(assets, "Game1.movie.json");
  ASSERT_TRUE(ok) << ok.error().message();
  EXPECT_EQ(ok.value()->name, "Game1");
  // The memory folder puts "memory/" in front of its paths, and errors use the same form, as the
  // missing movie below shows.
  EXPECT_EQ(ok.value()->symbol("Door")->svg->file, "memory/art/room.svg");
  auto missing = loadMovieFile(assets, "Game2.movie.json");
  ASSERT_FALSE(missing);
  EXPECT_EQ(missing.error().where, "memory/Game2.movie.json");
}

// Letters, digits, "_" and "-" pass; dots, slashes, colons, spaces and non-ASCII letters don't,
// which keeps a name from turning into a path. The two long names have 64 and 65 characters and
// mark the length limit.
TEST(MovieNameTest, PlainWordsOnly) {
  struct Case {
    const char* name;
    bool valid;
  } cases[] = {
      {"Game1", true},   {"my_game-2", true}, {"", false},          {"../Game1", false}, {"a/b", false},
      {"Game1.movie", false}, {"Gäme", false}, {"a b", false},       {"C:x", false},
      {"abcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghij1234", true},
      {"abcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghij12345", false},
  };
  for (const Case& c : cases) EXPECT_EQ(isValidMovieName(c.name), c.valid) << c.name;
}

}  // namespace
}  // namespace eq
