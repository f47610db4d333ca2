/*
 * Checks where the movies are looked for. findAssetsFolder gets the executable's path and a
 * build-tree folder, and prefers share/escape-quartet/movies beside the executable's bin folder if
 * a Launcher movie is in it.
 */
#include "app/asset_folder.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/temp_folder.h"

namespace eq::app {
namespace {

class AssetFolder : public test::TempFolderTest {};

TEST_F(AssetFolder, AnInstallBesideTheExecutableWinsOverTheBuildTree) {
  std::filesystem::create_directories(path("usr/bin"));
  std::filesystem::create_directories(path("usr/share/escape-quartet/movies"));
  writeFile("usr/share/escape-quartet/movies/Launcher.movie.json", "{}");
  EXPECT_EQ(findAssetsFolder(path("usr/bin/escape-quartet"), "/src/assets/movies"),
            path("usr/share/escape-quartet/movies"));
}

TEST_F(AssetFolder, WithoutAnInstalledLauncherTheBuildTreeIsUsed) {
  // A build tree's executable has no share/ beside it; an empty folder there is no install.
  EXPECT_EQ(findAssetsFolder(path("build/app/escape-quartet"), "/src/assets/movies"), "/src/assets/movies");
  // The folder now exists but holds no Launcher, so it doesn't count; an empty executable path
  // falls back as well.
  std::filesystem::create_directories(path("usr/share/escape-quartet/movies"));
  EXPECT_EQ(findAssetsFolder(path("usr/bin/escape-quartet"), "/src/assets/movies"), "/src/assets/movies");
  EXPECT_EQ(findAssetsFolder("", "/src/assets/movies"), "/src/assets/movies");
}

// Only the name is checked, as the folder depends on the build.
TEST(RunningExecutable, IsThisTestProgram) {
  EXPECT_NE(runningExecutable().find("app_tests"), std::string::npos) << runningExecutable();
}

}  // namespace
}  // namespace eq::app
