/*
 * Feeds argument lists to parseCommandLine and checks what comes back: either filled options, or
 * none and an exit code, with text on the output or error stream. Help and errors both give no
 * options, so the exit code tells them apart. Nothing is opened or drawn here, so the paths used
 * need not exist.
 */
#include "app/command_line.h"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

namespace eq::app {
namespace {

struct Parsed {
  ParsedCommandLine result;
  std::string out, err;
};

// Adds the program name as argv[0], so the lists hold only real arguments. The stream texts are
// copied after the call, once the parser has written everything.
Parsed parse(std::vector<std::string> args) {
  args.insert(args.begin(), "escape-quartet");
  std::vector<const char*> argv;
  for (const std::string& a : args) argv.push_back(a.c_str());
  std::ostringstream out, err;
  Parsed p{parseCommandLine(static_cast<int>(argv.size()), argv.data(), out, err), "", ""};
  p.out = out.str();
  p.err = err.str();
  return p;
}

// An empty movie name means no choice was made; the parser leaves it open and doesn't fill in a
// name.
TEST(CommandLine, DefaultsOpenTheLauncherInAWindow) {
  Parsed p = parse({});
  ASSERT_TRUE(p.result.options);
  const AppOptions& o = *p.result.options;
  EXPECT_EQ(o.width, 960);
  EXPECT_EQ(o.height, 576);
  EXPECT_TRUE(o.windowed());
  EXPECT_TRUE(o.movie.empty());
  EXPECT_EQ(o.assetsFolder, defaultAssetsFolder());
  EXPECT_EQ(o.ads, "none");
  EXPECT_EQ(o.logLevel, LogLevel::Info);
  EXPECT_TRUE(p.err.empty());
}

// Help is a success: its text goes to the output stream and the code is 0, though there are no
// options to run with.
TEST(CommandLine, HelpListsTheFlagsAndExitsZero) {
  Parsed p = parse({"--help"});
  EXPECT_FALSE(p.result.options);
  EXPECT_EQ(p.result.exitCode, 0);
  for (const char* flag : {"--headless", "--script", "--contact-sheet", "--data", "--ads"})
    EXPECT_NE(p.out.find(flag), std::string::npos) << flag;
}

TEST(CommandLine, GoodArgumentsAreTaken) {
  Parsed p = parse({"--width", "1280", "--height", "720", "--movie", "Game1", "--headless", "--screenshot",
                    "a.png", "--after", "250", "--shot-scale", "2", "--log-level", "debug", "--ads", "demo",
                    "--data", "/tmp/d", "--assets", "/tmp/m", "--settings", "/tmp/s.json"});
  ASSERT_TRUE(p.result.options) << p.err;
  const AppOptions& o = *p.result.options;
  EXPECT_EQ(o.width, 1280);
  EXPECT_EQ(o.movie, "Game1");
  EXPECT_FALSE(o.windowed());
  EXPECT_EQ(o.screenshot, "a.png");
  EXPECT_DOUBLE_EQ(o.afterMs, 250);
  EXPECT_DOUBLE_EQ(o.shotScale, 2);
  EXPECT_EQ(o.logLevel, LogLevel::Debug);
  EXPECT_EQ(o.ads, "demo");
  EXPECT_EQ(o.dataFolder, "/tmp/d");
  EXPECT_EQ(o.assetsFolder, "/tmp/m");
  EXPECT_EQ(o.settingsFile, "/tmp/s.json");

  Parsed sheet = parse({"--contact-sheet", "Sample", "--out", "sheet.png"});
  ASSERT_TRUE(sheet.result.options) << sheet.err;
  // A contact sheet is never windowed, even without --headless.
  EXPECT_FALSE(sheet.result.options->windowed());

  Parsed script = parse({"--script", "-"});  // a script may drive the window too
  ASSERT_TRUE(script.result.options) << script.err;
  EXPECT_TRUE(script.result.options->windowed());
}

// Covers values that don't parse, values out of range, unknown words, missing values, and flags
// that need or exclude one another. For example, --after needs --screenshot, and --headless alone
// is refused because it has nothing to do. The message must name the flag or value at fault.
TEST(CommandLine, BadArgumentsGiveOneLineAndExitTwo) {
  struct Case {
    std::vector<std::string> args;
    const char* mentions;
  };
  // The nan rows matter because every ordered comparison with NaN is false, so a check such as
  // "less than 0" would let it through. In the last row the argument holds a real newline and
  // escape byte, while the expected text holds them spelled out with backslashes.
  const std::vector<Case> cases = {
      {{"--width", "abc"}, "--width"},
      {{"--width", "20"}, "--width"},
      {{"--height", "99999"}, "--height"},
      {{"--bogus"}, "--bogus"},
      {{"stray"}, "stray"},
      {{"--movie", "../etc/passwd"}, "not a movie name"},
      {{"--movie", "Game1.movie.json"}, "not a movie name"},
      {{"--log-level", "loud"}, "--log-level"},
      {{"--ads", "real"}, "--ads"},
      {{"--screenshot", "shot.jpg"}, ".png"},
      {{"--after", "100"}, "--screenshot"},
      {{"--screenshot", "a.png", "--after", "-5"}, "--after"},
      {{"--shot-scale", "0"}, "--shot-scale"},
      {{"--contact-sheet", "Sample"}, "--out"},
      {{"--out", "x.png"}, "--contact-sheet"},
      {{"--contact-sheet", "Sample", "--out", "x.png", "--movie", "Game1"}, "--movie"},
      {{"--script", "s.txt", "--screenshot", "a.png"}, "--screenshot"},
      {{"--headless"}, "--headless"},
      {{"--headless", "--fullscreen", "--script", "s.txt"}, "--fullscreen"},
      {{"--width"}, "--width"},
      {{"--screenshot", "a.png", "--after", "nan"}, "--after"},
      {{"--screenshot", "a.png", "--after", "-nan"}, "--after"},
      {{"--screenshot", "a.png", "--after", "inf"}, "--after"},
      {{"--shot-scale", "nan"}, "--shot-scale"},
      {{"--shot-scale", "NaN"}, "--shot-scale"},
      {{"--movie", "bad\nname\x1b[2J"}, "bad\\nname\\x1b[2J"},  // one line, no terminal codes
  };
  for (const Case& c : cases) {
    Parsed p = parse(c.args);
    std::string shown;
    for (const std::string& a : c.args) shown += a + " ";
    EXPECT_FALSE(p.result.options) << shown;
    EXPECT_EQ(p.result.exitCode, 2) << shown;
    EXPECT_NE(p.err.find(c.mentions), std::string::npos) << shown << "-> " << p.err;
    // Exactly one newline, so a raw newline from an argument would be caught here too.
    EXPECT_EQ(std::count(p.err.begin(), p.err.end(), '\n'), 1) << shown << "-> " << p.err;
  }
}

}  // namespace
}  // namespace eq::app
