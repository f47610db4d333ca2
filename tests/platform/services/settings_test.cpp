// The settings file: texts limited in characters, outside text quoted on one line, and
// files that are not plain or too large refused without reading.
#include "platform/services/settings.h"

#include <gtest/gtest.h>

#include "tests/support/awkward_files.h"
#include "tests/support/temp_folder.h"

namespace eq {
namespace {

std::string repeat(const std::string& piece, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += piece;
  return out;
}

// The limit counts characters, not bytes: 512 four-byte characters take 2048 bytes and pass, while
// 513 plain letters take 513 bytes and fail.
TEST(SettingsTest, TextsHoldAtMost512CharactersWhateverTheirBytes) {
  struct Case {
    const char* name;
    std::string text;
    bool ok;
  } cases[] = {
      {"512 letters", repeat("a", 512), true},
      {"513 letters", repeat("a", 513), false},
      {"512 two-byte characters", repeat("\xc3\xa9", 512), true},
      {"513 two-byte characters", repeat("\xc3\xa9", 513), false},
      {"512 four-byte characters", repeat("\xf0\x9f\x94\x91", 512), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Result<AppSettings> s = parseSettings(R"({"moreGamesDeveloperId": ")" + c.text + "\"}", "settings.json");
    // The message is built only for a failed result, as a good one has no error to read.
    ASSERT_EQ(s.ok(), c.ok) << (s.ok() ? "" : s.error().message());
    if (c.ok) {
      EXPECT_EQ(s.value().moreGamesDeveloperId, c.text);
    }
  }
}

TEST(SettingsTest, AnUnknownKeyIsQuotedOnOneLineWithItsControlCharactersEscaped) {
  Result<AppSettings> s = parseSettings("{\"evil\\nkey\\u001b[31m\": \"x\"}", "settings.json");
  ASSERT_FALSE(s);
  EXPECT_EQ(s.error().message(),
            "settings.json: unknown key 'evil\\nkey\\x1b[31m'; see docs/settings.md for the keys");
}

// A missing key counts as "on".
TEST(SettingsTest, TimedPauseWithoutAdsIsOnOrOff) {
  EXPECT_TRUE(parseSettings("{}", "settings.json").value().timedPauseWithoutAds);
  EXPECT_TRUE(parseSettings(R"({"timedPauseWithoutAds": "on"})", "settings.json").value().timedPauseWithoutAds);
  EXPECT_FALSE(parseSettings(R"({"timedPauseWithoutAds": "off"})", "settings.json").value().timedPauseWithoutAds);
  // Each entry is pasted in as raw JSON, so false is a boolean rather than a text, and "Off" shows
  // that case matters.
  for (const char* bad : {R"("yes")", "false", R"("Off")", R"("")"}) {
    SCOPED_TRACE(bad);
    Result<AppSettings> s = parseSettings(std::string(R"({"timedPauseWithoutAds": )") + bad + "}", "settings.json");
    ASSERT_FALSE(s);
    EXPECT_EQ(s.error().message(), "settings.json: 'timedPauseWithoutAds' must be \"on\" or \"off\"");
  }
}

class SettingsFileTest : public test::TempFolderTest {};

TEST_F(SettingsFileTest, FilesThatAreNotPlainOrTooLargeAreRefusedWithoutReading) {
  for (test::Awkward kind : test::kAwkwardKinds) {
    SCOPED_TRACE(test::awkwardName(kind));
    // The size is 2,097,152 bytes, twice the limit, so the huge file fails for its size and the
    // other kinds for not being regular files.
    ASSERT_TRUE(test::makeAwkwardFile(path("settings.json"), kind, 2u << 20));
    Result<AppSettings> s = loadSettingsFile(path("settings.json"));
    ASSERT_FALSE(s);
    EXPECT_EQ(s.error().where, path("settings.json"));
    EXPECT_NE(s.error().reason.find(kind == test::Awkward::Huge ? "larger than 1 MB" : "not a regular file"),
              std::string::npos)
        << s.error().reason;
  }
}

}  // namespace
}  // namespace eq
