// The scripted walk (walk.eqs) on the real launcher, with screenshots of each screen.
// Set EQ_LAUNCHER_SHOTS to a folder to keep them (docs/screenshots for the README).
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/driver/script_driver.h"
#include "platform/render/renderer.h"
#include "tests/launcher/launcher_fixture.h"

namespace eq::test {
namespace {

namespace fs = std::filesystem;

class WalkTest : public LauncherFixture {};

TEST_F(WalkTest, OpeningMenuHostingPauseAndWait) {
  ads_.isSupported = false;  // as on a desktop
  start();
  const char* keep = std::getenv("EQ_LAUNCHER_SHOTS");
  std::string shots = keep && *keep ? std::string(keep) : folder_.path() + "/shots";
  fs::create_directories(shots);

  std::ifstream in(EQ_LAUNCHER_WALK_SCRIPT);
  ASSERT_TRUE(in) << EQ_LAUNCHER_WALK_SCRIPT;
  std::ostringstream text;
  text << in.rdbuf();
  std::string script = text.str();
  for (size_t at; (at = script.find("SHOTS")) != std::string::npos;) script.replace(at, 5, shots);

  auto renderer = makeCairoRenderer();
  ScreenshotFn shoot = [&](const Stage& stage, const std::string& path) {
    return renderer->renderToPng(stage, 800, 480, path);
  };
  std::ostringstream out, err;
  ScriptDriver driver(rt(), out, shoot);
  std::istringstream lines(script);
  EXPECT_EQ(driver.runScript(lines, "walk.eqs", err), 0) << err.str();
  for (const char* shot : {"opening", "menu", "hosting", "paused", "wait"}) {
    fs::path png = fs::path(shots) / (std::string("launcher-") + shot + ".png");
    EXPECT_TRUE(fs::exists(png) && fs::file_size(png) > 1000) << png;
  }
}

}  // namespace
}  // namespace eq::test
