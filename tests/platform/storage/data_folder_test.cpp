/*
 * Checks how defaultDataFolder chooses a folder from XDG_DATA_HOME and HOME, and how
 * createDataFolder treats missing, existing and blocked paths. EnvOverride changes the environment
 * of the whole process and its destructor puts the old state back, so one case can't leak into the
 * next.
 */
#include "platform/storage/data_folder.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <optional>

#include "tests/support/temp_folder.h"

namespace eq {
namespace {

// Sets or unsets an environment variable for one scope.
class EnvOverride {
 public:
  EnvOverride(const char* name, const std::optional<std::string>& value) : name_(name) {
    // The old value is copied before setenv or unsetenv runs, since either may invalidate the
    // pointer from getenv.
    if (const char* old = std::getenv(name)) old_ = old;
    if (value) {
      setenv(name, value->c_str(), 1);
    } else {
      unsetenv(name);
    }
  }
  ~EnvOverride() {
    if (old_) {
      setenv(name_, old_->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }

 private:
  // Kept as a pointer, so the name must outlive the object; the tests pass string literals.
  const char* name_;
  std::optional<std::string> old_;
};

TEST(DefaultDataFolder, PrefersAnAbsoluteXdgDataHomeThenHome) {
  struct Case {
    std::optional<std::string> xdg, home;
    std::string expected;
  };
  // An empty or relative XDG_DATA_HOME counts as unset, and without an absolute HOME the result is
  // an empty string.
  const Case cases[] = {
      {"/xdg", "/home/u", "/xdg/quartet"},
      {"/xdg/", "/home/u", "/xdg/quartet"},
      {std::nullopt, "/home/u", "/home/u/.local/share/quartet"},
      {"", "/home/u/", "/home/u/.local/share/quartet"},
      {"relative/dir", "/home/u", "/home/u/.local/share/quartet"},
      {std::nullopt, std::nullopt, ""},
      {std::nullopt, "relative", ""},
  };
  for (const Case& c : cases) {
    EnvOverride xdg("XDG_DATA_HOME", c.xdg);
    EnvOverride home("HOME", c.home);
    EXPECT_EQ(defaultDataFolder("quartet"), c.expected)
        << c.xdg.value_or("(unset)") << " / " << c.home.value_or("(unset)");
  }
}

class CreateDataFolderTest : public test::TempFolderTest {};

TEST_F(CreateDataFolderTest, MakesParentsAndAcceptsAnExistingFolder) {
  std::string deep = path("a/b/c");
  ASSERT_TRUE(createDataFolder(deep));
  EXPECT_TRUE(std::filesystem::is_directory(deep));
  EXPECT_TRUE(createDataFolder(deep));
}

TEST_F(CreateDataFolderTest, FailsClearlyWhenAFileIsInTheWay) {
  writeFile("taken", "x");
  // The first target is the file itself; the second would need that file as its parent folder.
  for (const std::string& target : {path("taken"), path("taken/sub")}) {
    Status made = createDataFolder(target);
    ASSERT_FALSE(made) << target;
    EXPECT_NE(made.error().message().find(target), std::string::npos);
  }
  EXPECT_FALSE(createDataFolder(""));
}

}  // namespace
}  // namespace eq
