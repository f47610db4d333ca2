// The app in-process: its environment (data folder, settings, movie choice) and its
// headless modes, run through runApp as the executable runs them.
#include "app/app_run.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/support/test_runtime.h"

namespace eq::app {
namespace {

namespace fs = std::filesystem;

// What one run of the app leaves behind. In the tests below code 0 is success, 1 a script
// expectation that did not hold, and 2 a bad argument, setting or place.
struct AppExit {
  int code;
  std::string out, err;
};

// Runs the app within the test process, with its two output streams caught in strings. The program
// name goes in front as argv[0], so callers list only the real arguments.
AppExit runWith(std::vector<std::string> args) {
  args.insert(args.begin(), "escape-quartet");
  // These pointers look into the strings of `args`, so `args` must not be changed again before
  // runApp returns.
  std::vector<const char*> argv;
  for (const std::string& a : args) argv.push_back(a.c_str());
  std::ostringstream out, err;
  int code = runApp(static_cast<int>(argv.size()), argv.data(), out, err, nullptr);
  // The log belongs to the whole process, so it is closed here and not carried into the next run.
  // A test can then read the finished file from its data folder.
  Log::closeFile();
  return {code, out.str(), err.str()};
}

// A PNG file starts with an eight-byte signature whose second to fourth bytes spell "PNG". A
// missing file, or one shorter than eight bytes, fails the read and gives false. Only the
// signature is looked at, not the picture.
bool isPng(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  char sig[8] = {};
  in.read(sig, 8);
  return in && std::string(sig + 1, 3) == "PNG";
}

// Each test gets its own folder, with logging to stderr off while it runs. The data folder is only
// a path inside it; the fixture doesn't create it, so the app has to.
class AppRun : public ::testing::Test {
 protected:
  void SetUp() override { Log::setStderrEnabled(false); }
  void TearDown() override { Log::setStderrEnabled(true); }
  std::string data() const { return dir_.path() + "/data"; }
  std::string file(const std::string& name) const { return dir_.path() + "/" + name; }
  // The shortest complete headless run: one picture of Sample, then exit. Tests append their own
  // flags, and look for shot.png to see whether drawing was reached.
  std::vector<std::string> headlessShot() const {
    return {"--data", data(), "--headless", "--movie", "Sample", "--screenshot", file("shot.png")};
  }
  test::TempMovieFolder dir_;
};

TEST_F(AppRun, BadSettingsStopTheAppWithOneLineNamingTheFile) {
  struct Case {
    const char* text;
    const char* mentions;
  };
  // Text that doesn't parse and valid JSON of the wrong shape get the same message. In the third
  // case a good key comes before the unknown one, and the file is still refused as a whole.
  const Case cases[] = {
      {"not json", "not a JSON object"},
      {"[1, 2]", "not a JSON object"},
      {R"({"bannerAdUnitId": "b", "colour": "red"})", "unknown key 'colour'"},
      {R"({"interstitialAdUnitId": 7})", "'interstitialAdUnitId' must be a text"},
      {R"({"storeBaseUrl": "ftp://store"})", "storeBaseUrl"},
  };
  for (const Case& c : cases) {
    dir_.writeText("bad.json", c.text);
    std::vector<std::string> args = headlessShot();
    args.insert(args.end(), {"--settings", file("bad.json")});
    AppExit r = runWith(args);
    EXPECT_EQ(r.code, 2) << c.text;
    EXPECT_NE(r.err.find(file("bad.json")), std::string::npos) << r.err;
    EXPECT_NE(r.err.find(c.mentions), std::string::npos) << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    // No picture means the settings were refused before anything was drawn.
    EXPECT_FALSE(fs::exists(file("shot.png")));
  }
  // The same checks apply to the data folder's own settings.json.
  fs::create_directories(data());
  // No --settings this time: the file is found through the data folder alone.
  dir_.writeText("data/settings.json", R"({"nope": "x"})");
  AppExit r = runWith(headlessShot());
  EXPECT_EQ(r.code, 2);
  EXPECT_NE(r.err.find("settings.json: unknown key 'nope'"), std::string::npos) << r.err;
}

// A settings file named on the command line has to exist. The data folder's own settings.json may
// be absent, as the next test shows.
TEST_F(AppRun, MissingSettingsFileIsABadArgument) {
  std::vector<std::string> args = headlessShot();
  args.insert(args.end(), {"--settings", file("absent.json")});
  AppExit r = runWith(args);
  EXPECT_EQ(r.code, 2);
  EXPECT_NE(r.err.find("absent.json: cannot be opened"), std::string::npos) << r.err;
}

// Calls prepareEnvironment directly, so the assets folder that the command line would fill in is
// set by hand. Two folder levels are missing at the start, and both must be made.
TEST_F(AppRun, DataFolderSettingsAreReadAndTheFolderIsMade) {
  AppOptions o;
  o.dataFolder = file("new/deeper");
  o.assetsFolder = defaultAssetsFolder();
  o.movie = "Sample";
  Result<Environment> env = prepareEnvironment(o);
  ASSERT_TRUE(env) << env.error().message();
  EXPECT_TRUE(fs::is_directory(o.dataFolder));
  EXPECT_TRUE(fs::exists(o.dataFolder + "/escape-quartet.log"));
  // Without a settings.json the values are those of a default-built AppSettings.
  EXPECT_EQ(env.value().settings.bannerAdUnitId, AppSettings{}.bannerAdUnitId);

  // The second call finds the folder already there and must read the file afresh.
  dir_.writeText("new/deeper/settings.json", R"({"bannerAdUnitId": "from-data-folder"})");
  env = prepareEnvironment(o);
  ASSERT_TRUE(env) << env.error().message();
  EXPECT_EQ(env.value().settings.bannerAdUnitId, "from-data-folder");
  // prepareEnvironment opened the log, and there is no runWith here to close it.
  Log::closeFile();
}

// The arguments are well formed, but each case points at a place that can't be used: a plain file
// where a folder is needed, or a folder, movie or script that doesn't exist.
TEST_F(AppRun, PlaceProblemsAreBadArguments) {
  dir_.writeText("plainfile", "x");
  struct Case {
    std::vector<std::string> args;
    const char* mentions;
  };
  const std::vector<Case> cases = {
      {{"--data", file("plainfile"), "--headless", "--screenshot", file("s.png")}, "data folder"},
      {{"--data", data(), "--assets", file("nowhere"), "--headless", "--screenshot", file("s.png")}, "--assets"},
      {{"--data", data(), "--movie", "Missing", "--headless", "--screenshot", file("s.png")}, "Missing.movie.json"},
      {{"--data", data(), "--movie", "Sample", "--headless", "--script", file("none.txt")}, "none.txt"},
  };
  for (const Case& c : cases) {
    AppExit r = runWith(c.args);
    EXPECT_EQ(r.code, 2) << c.mentions;
    EXPECT_NE(r.err.find(c.mentions), std::string::npos) << r.err;
  }
}

TEST_F(AppRun, TheSampleStandsInUntilThereIsALauncher) {
  test::TempMovieFolder assets;
  AppOptions o;
  // `o.movie` stays empty, which is what leaves the choice to prepareEnvironment.
  o.dataFolder = data();
  o.assetsFolder = assets.path();
  // A minimal movie, one empty clip. It is written under both names, so only the presence of the
  // Launcher file can change the outcome.
  nlohmann::json movie = {{"format", 1}, {"main", "M"}, {"symbols", {{"M", {{"type", "clip"}}}}}};
  assets.writeMovie("Sample", movie);
  Result<Environment> env = prepareEnvironment(o);
  ASSERT_TRUE(env) << env.error().message();
  EXPECT_EQ(env.value().movie, "Sample");
  assets.writeMovie("Launcher", movie);
  env = prepareEnvironment(o);
  ASSERT_TRUE(env);
  EXPECT_EQ(env.value().movie, "Launcher");
  Log::closeFile();
}

TEST_F(AppRun, ScriptDrivesTheSampleHeadless) {
  dir_.writeText("tour.txt",
                 "expect door visible true\n"
                 "tap openButton\n"
                 "expect doorway visible true\n"
                 "screenshot " + file("open.png") + "\n"
                 "tap closeButton\n"
                 "wait 100\n"
                 "expect door visible true\n");
  AppExit r = runWith({"--data", data(), "--headless", "--movie", "Sample", "--script", file("tour.txt")});
  EXPECT_EQ(r.code, 0) << r.err;
  EXPECT_TRUE(isPng(file("open.png")));

  dir_.writeText("fails.txt", "tap openButton\nexpect door visible true\n");
  r = runWith({"--data", data(), "--headless", "--movie", "Sample", "--script", file("fails.txt")});
  EXPECT_EQ(r.code, 1);
  EXPECT_NE(r.err.find("fails.txt:2:"), std::string::npos) << r.err;
}

TEST_F(AppRun, HeadlessFrameLogHasALinePerDrawnFrame) {
  dir_.writeText("tour.txt", "tap openButton\nwait 100\ntap closeButton\nwait 100\n");
  AppExit r = runWith({"--data", data(), "--headless", "--movie", "Sample", "--script", file("tour.txt"), "--frame-log",
                       file("frames.txt"), "--width", "320", "--height", "192"});
  ASSERT_EQ(r.code, 0) << r.err;
  std::ifstream in(file("frames.txt"));
  std::string line;
  int lines = 0;
  unsigned long long lastFrame = 0;
  while (std::getline(in, line)) {
    std::istringstream fields(line);
    unsigned long long frame = 0;
    double renderMs = -1, presentMs = -1;
    std::string extra;
    ASSERT_TRUE(fields >> frame >> renderMs >> presentMs) << line;
    // A fourth field must fail to read, so a line holds exactly three.
    EXPECT_FALSE(fields >> extra) << line;
    // Frame numbers start above 0 and must rise, but may skip, since a frame that isn't drawn
    // leaves no line.
    EXPECT_GT(frame, lastFrame) << line;
    EXPECT_GE(renderMs, 0) << line;
    EXPECT_EQ(presentMs, 0) << line;  // nothing is shown headless
    lastFrame = frame;
    ++lines;
  }
  // Each tap's frame draws (the first one the whole room); still frames in the waits do not.
  EXPECT_GE(lines, 2);
  EXPECT_LT(lines, 20);

  // The parent folders don't exist and are not made for a frame log, so this counts as a bad
  // argument.
  AppExit bad = runWith({"--data", data(), "--headless", "--movie", "Sample", "--script", file("tour.txt"),
                         "--frame-log", file("no/such/folder/frames.txt")});
  EXPECT_EQ(bad.code, 2);
  EXPECT_NE(bad.err.find("--frame-log"), std::string::npos) << bad.err;
  EXPECT_EQ(std::count(bad.err.begin(), bad.err.end(), '\n'), 1) << bad.err;
}

// A contact sheet takes its movie from its own flag and needs no --headless. The screenshot run
// combines delay, scale and demo ads to show that they work together.
TEST_F(AppRun, ContactSheetAndScreenshotWritePngs) {
  AppExit sheet = runWith({"--data", data(), "--contact-sheet", "Sample", "--out", file("sheet.png")});
  EXPECT_EQ(sheet.code, 0) << sheet.err;
  EXPECT_TRUE(isPng(file("sheet.png")));

  std::vector<std::string> args = headlessShot();
  args.insert(args.end(), {"--after", "300", "--shot-scale", "0.5", "--ads", "demo"});
  AppExit shot = runWith(args);
  EXPECT_EQ(shot.code, 0) << shot.err;
  EXPECT_TRUE(isPng(file("shot.png")));
}

// In a window (SDL's dummy video driver in tests) the screenshot is taken by a timer on
// the real clock, long after the code that set it up has returned.
TEST_F(AppRun, WindowScreenshotIsWrittenAndTheAppQuits) {
  // The same request without --headless. runWith returns only once the app has quit by itself, so
  // a timer that never fired would hang this test.
  AppExit shot = runWith({"--data", data(), "--movie", "Sample", "--screenshot", file("window.png"), "--after", "50"});
  EXPECT_EQ(shot.code, 0) << shot.err;
  EXPECT_TRUE(isPng(file("window.png")));
}

// The root has no labels of its own, so the sheet must go down to `gameMc` and take its three
// labelled frames.
TEST_F(AppRun, ContactSheetShowsTheScreensOfAGameClipHeldByALabellessRoot) {
  // The saving game's root holds only `gameMc`, whose labels are the screens.
  nlohmann::json game = {{"type", "clip"}, {"frames", 3}, {"labels", {{"start", 1}, {"main1", 2}, {"cong", 3}}},
                         {"children", nlohmann::json::array()}};
  nlohmann::json movie = {{"format", 1},
                          {"main", "Root"},
                          {"symbols",
                           {{"Root", {{"type", "clip"}, {"children", {{{"symbol", "Game"}, {"name", "gameMc"}}}}}},
                            {"Game", game}}}};
  dir_.writeMovie("Nested", movie);
  AppExit sheet = runWith({"--data", data(), "--assets", dir_.path(), "--contact-sheet", "Nested", "--out", file("sheet.png")});
  ASSERT_EQ(sheet.code, 0) << sheet.err;
  // The number of screens is read from the log, because the picture doesn't state it. runWith has
  // already closed the file.
  std::ifstream log(data() + "/escape-quartet.log");
  std::stringstream text;
  text << log.rdbuf();
  EXPECT_NE(text.str().find("(3 frames)"), std::string::npos) << text.str();
}

}  // namespace
}  // namespace eq::app
