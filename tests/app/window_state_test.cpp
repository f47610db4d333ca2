// The window remembered in the data folder: what is written comes back, a damaged file
// costs only the remembered window, and the command line wins.
#include "app/window_state.h"

#include <gtest/gtest.h>

#include "tests/support/temp_folder.h"

namespace eq::app {
namespace {

class WindowStateTest : public test::TempFolderTest {};

sdl::WindowPlacement placed(int x, int y, int w, int h, bool fullscreen = false, bool maximized = false) {
  return {w, h, true, x, y, fullscreen, maximized};
}

// Works on its own copy, so the caller's placement stays as it was. The sides and the bottom share
// one thickness: framed(p, 24, 2) gives 24 on top and 2 on the other three.
sdl::WindowPlacement framed(sdl::WindowPlacement p, int top, int side) {
  p.frameTop = top, p.frameLeft = p.frameRight = p.frameBottom = side;
  return p;
}

TEST_F(WindowStateTest, RoundTripsThroughTheDataFolder) {
  const sdl::WindowPlacement kept[] = {placed(120, 80, 1280, 720), placed(-1600, 40, 800, 480, true, false),
                                       framed(placed(10, 20, 960, 576, false, true), 24, 2)};
  for (const sdl::WindowPlacement& p : kept) {
    {
      // This store is gone before the next one opens, so the placement read back has to come from
      // the folder and not from the memory of the object that wrote it.
      LocalStore store(folder_);
      ASSERT_TRUE(saveWindowPlacement(store, p));
    }
    LocalStore next(folder_);  // the next run
    EXPECT_EQ(loadWindowPlacement(next), p);
  }
  EXPECT_TRUE(exists("window.record.json"));
  LocalStore empty(folder_ + "/nothing-yet");
  EXPECT_EQ(loadWindowPlacement(empty), std::nullopt);
}

// A saved size from a larger screen opens clamped to this one, and stays on it.
TEST_F(WindowStateTest, ASavedSizeLargerThanTheScreenIsClamped) {
  {
    LocalStore store(folder_);
    ASSERT_TRUE(saveWindowPlacement(store, placed(900, 500, 3840, 2160)));
  }
  LocalStore store(folder_);
  AppOptions cli;
  BackendOptions window;
  applyWindowPlacement(cli, loadWindowPlacement(store), window);
  ASSERT_TRUE(window.sizeRemembered);
  ASSERT_TRUE(window.remembered);
  sdl::WindowPlacement asked = *window.remembered;
  // applyWindowPlacement puts the size to open with in `window`, apart from the remembered
  // placement, so the two are joined before fitting. Once the size is cut to 1366 by 768, the only
  // place that keeps the window wholly on a screen of that size is 0, 0, so the saved 900, 500
  // gives way.
  asked.width = window.width, asked.height = window.height;
  EXPECT_EQ(sdl::fitToScreens(asked, {{0, 0, 1366, 768}}, window.sizeRemembered), placed(0, 0, 1366, 768));
}

// An unreadable file is set aside by the store; values out of range are left out. Either
// way the next close writes a good file.
TEST_F(WindowStateTest, ADamagedFileCostsOnlyTheRememberedWindow) {
  struct Case {
    const char* name;
    std::string text;
    // False means nothing is loaded at all. True means the size survives but the position does
    // not: an x of 1e300 costs only the place, and the width stays 960.
    bool remembered;
  } const cases[] = {
      {"not JSON", "{\"format\": 1, \"values\": {\"width\": 12", false},
      {"a size that is not one", R"({"format": 1, "values": {"width": "wide", "height": 576}})", false},
      {"a size too small", R"({"format": 1, "values": {"width": 20, "height": 576}})", false},
      {"a size not whole", R"({"format": 1, "values": {"width": 960.5, "height": 576}})", false},
      {"a place out of reach: centred", R"({"format": 1, "values": {"width": 960, "height": 576, "x": 1e300, "y": 0}})",
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    writeFile("window.record.json", c.text);
    // A backup left by an earlier pass would otherwise stand beside the text just written, and the
    // load might not depend on that text alone.
    std::filesystem::remove(path("window.record.json.bak"));
    LocalStore store(folder_);
    std::optional<sdl::WindowPlacement> p = loadWindowPlacement(store);
    ASSERT_EQ(p.has_value(), c.remembered);
    if (p) {
      EXPECT_FALSE(p->hasPosition);
      EXPECT_EQ(p->width, 960);
    }
    EXPECT_NE(Log::lastLine().find("window"), std::string::npos) << Log::lastLine();
    EXPECT_EQ(Log::lastLine().find('\n'), std::string::npos);
    // Only the first text fails to parse, so the set-aside copy is looked for only there; the
    // other texts are valid JSON with unusable values.
    if (&c == &cases[0]) {
      EXPECT_TRUE(exists("window.record.json.corrupt-1"));
    }
    ASSERT_TRUE(saveWindowPlacement(store, placed(1, 2, 800, 600)));  // the window closes
    LocalStore next(folder_);
    EXPECT_EQ(loadWindowPlacement(next), placed(1, 2, 800, 600));
  }
}

TEST_F(WindowStateTest, TheCommandLineWins) {
  const sdl::WindowPlacement saved = placed(300, 200, 1280, 720, true, true);
  struct Case {
    const char* name;
    bool widthGiven, heightGiven, fullscreenGiven;
    int width, height;
    // Either size option drops both maximized and the remembered-size mark, while remembered
    // fullscreen stays. The two dimensions are settled apart: --width alone gives 1000 from the
    // command line and 720 from the saved window.
    bool fullscreen, maximized, sizeRemembered;
  } const cases[] = {
      {"nothing given: as remembered", false, false, false, 1280, 720, true, true, true},
      {"--width and --height", true, true, false, 1000, 600, true, false, false},
      {"--width alone", true, false, false, 1000, 720, true, false, false},
      {"--fullscreen", false, false, true, 1280, 720, true, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AppOptions o;
    // Set in each row, given or not, so that only the given marks decide whether they count: the
    // first row still ends at 1280 by 720.
    o.width = 1000, o.height = 600;
    o.widthGiven = c.widthGiven, o.heightGiven = c.heightGiven, o.fullscreenGiven = c.fullscreenGiven;
    o.fullscreen = c.fullscreenGiven;
    BackendOptions w;
    applyWindowPlacement(o, saved, w);
    EXPECT_EQ(w.width, c.width);
    EXPECT_EQ(w.height, c.height);
    EXPECT_EQ(w.fullscreen, c.fullscreen);
    EXPECT_EQ(w.sizeRemembered, c.sizeRemembered);
    ASSERT_TRUE(w.remembered);
    EXPECT_EQ(w.remembered->maximized, c.maximized);
    EXPECT_EQ(w.remembered->x, 300);
  }
  // Nothing remembered: the command line's size, centred.
  BackendOptions first;
  applyWindowPlacement(AppOptions{}, std::nullopt, first);
  EXPECT_FALSE(first.remembered);
  EXPECT_EQ(first.width, 960);
}

}  // namespace
}  // namespace eq::app
