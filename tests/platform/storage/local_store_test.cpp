/*
 * Runs LocalStore and Record against a real temporary folder and checks both the values read back
 * and the files left there. Most round trips write through one store and read through a fresh one,
 * so the result comes from the disk and not from a record still in memory. A record "save" lives
 * in save.record.json with the previous good file beside it as .bak, and unusable files are kept
 * under numbered .corrupt-N or .newer-N names. The order of planting a file and opening the record
 * matters, as it decides whether the damage is met at opening or at write-out.
 */
#include "platform/storage/local_store.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>

#include "tests/support/temp_folder.h"

namespace eq {
namespace {

using ::testing::HasSubstr;
using namespace std::string_literals;

class LocalStoreTest : public test::TempFolderTest {
 protected:
  // Writes `values` as record "save" through a store of its own.
  void writeSave(const RecordValues& values) {
    LocalStore store(folder_);
    Record* record = store.open("save").value();
    // Opening loads what is on disk, so without this the old keys would stay beside the new ones
    // and writeSave({}) would not empty the record.
    record->clear();
    for (const auto& [key, value] : values) record->set(key, value);
    ASSERT_TRUE(record->writeOut());
  }
  RecordValues reopenSave() {
    LocalStore store(folder_);
    // Returned by value, so the copy is made before the local store is destroyed.
    return store.open("save").value()->values();
  }
  // The exact text a write-out gives for a record with just this level, used both to plant valid
  // files and to compare files byte for byte.
  std::string goodText(const std::string& level) { return recordText({{"level", Value(level)}}); }
};

TEST_F(LocalStoreTest, ReopenReadsWhatWasWritten) {
  RecordValues values = {{"name", Value("J\xc3\xbcrgen")},
                         {"sound", Value(true)},
                         {"volume", Value(0.75)},
                         {"solved", Value(Value::List{Value(1), Value(Value::List{Value("x")})})},
                         {"pending", Value()}};
  LocalStore store(folder_);
  Result<Record*> first = store.open("save");
  ASSERT_TRUE(first);
  for (const auto& [key, value] : values) first.value()->set(key, value);
  ASSERT_TRUE(first.value()->writeOut());

  // Both calls must give the same pointer; two objects for one name could overwrite each other's
  // values.
  EXPECT_EQ(store.open("save").value(), first.value()) << "same name, same record";
  EXPECT_EQ(reopenSave(), values);
  EXPECT_TRUE(parseRecordText(readFile("save.record.json"), "file"));
  EXPECT_FALSE(exists("save.record.json.tmp"));
}

TEST_F(LocalStoreTest, GetOfAMissingKeyIsNoValue) {
  LocalStore store(folder_);
  Record* record = store.open("save").value();
  EXPECT_TRUE(record->get("missing").isNull());
  EXPECT_FALSE(record->has("missing"));
  // A stored null still counts as present. get gives null in both cases, so only has can tell them
  // apart.
  record->set("missing", Value());
  EXPECT_TRUE(record->has("missing"));
}

TEST_F(LocalStoreTest, ClearThenWriteOutLeavesAnEmptyRecordNotTheBackup) {
  writeSave({{"level", Value("3")}});
  // Leaves an empty record next to a backup with level 3. Reopening must take the empty one as
  // valid and not fall back.
  writeSave({});
  EXPECT_TRUE(reopenSave().empty());
  Result<RecordValues> onDisk = parseRecordText(readFile("save.record.json"), "file");
  ASSERT_TRUE(onDisk);
  EXPECT_TRUE(onDisk->empty());
}

TEST_F(LocalStoreTest, WriteOutKeepsThePreviousGoodFileAsBackup) {
  writeSave({{"level", Value("1")}});
  writeSave({{"level", Value("2")}});
  EXPECT_EQ(readFile("save.record.json.bak"), goodText("1"));
  EXPECT_EQ(readFile("save.record.json"), goodText("2"));
}

TEST_F(LocalStoreTest, RefusesNamesThatCouldLeaveTheFolder) {
  // The s suffix keeps the zero byte inside "a\0b", which would otherwise end at "a". The lengths
  // 65 here and 64 below mark both sides of the limit, and "a..b" below shows that dots inside a
  // name are fine.
  const std::string refused[] = {"", "../x", "..", ".", "/abs", "a/b", "a\\b", ".hidden",
                                 "a b", "a\0b"s, "caf\xc3\xa9", std::string(65, 'a'), "a\nb"};
  LocalStore store(folder_);
  for (const std::string& name : refused) {
    Result<Record*> opened = store.open(name);
    ASSERT_FALSE(opened) << name;
    EXPECT_THAT(opened.error().where, HasSubstr("record name")) << name;
    EXPECT_EQ(opened.error().message().find('\n'), std::string::npos) << "raw bytes in message";
  }
  const std::string accepted[] = {"a", "Save_2.v1-b", "a..b", std::string(64, 'z')};
  for (const std::string& name : accepted) {
    Result<Record*> opened = store.open(name);
    ASSERT_TRUE(opened) << opened.error().message();
    ASSERT_TRUE(opened.value()->writeOut());
    EXPECT_TRUE(exists(name + ".record.json")) << name;
  }
  // One file for each accepted name: a first write-out leaves no backup or temporary file, and the
  // refused names created nothing.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_), {}), 4);
}

TEST_F(LocalStoreTest, MissingFolderFailsTheWriteOutButKeepsTheValues) {
  // Opening succeeds even without the folder; the problem shows only at write-out.
  LocalStore store(folder_ + "/not-there");
  Record* record = store.open("save").value();
  record->set("level", Value(4));
  Status written = record->writeOut();
  ASSERT_FALSE(written);
  EXPECT_THAT(written.error().message(), HasSubstr("not-there/save.record.json"));
  EXPECT_THAT(Log::lastLine(), HasSubstr("write-out of record 'save' failed"));
  EXPECT_EQ(record->get("level"), Value(4));
}

// What is on disk before opening, and what opening must make of it.
struct DiskCase {
  const char* label;
  std::optional<std::string> record;   // bytes of save.record.json; "DIR" makes a folder
  std::optional<std::string> backup;   // bytes of save.record.json.bak
  std::string expectLevel;             // "" for an empty record
  std::vector<std::string> setAside;   // files that must then hold the original bytes
};

TEST_F(LocalStoreTest, UnusableFilesAreSetAsideAndTheNextCopyIsRead) {
  const std::string good1 = goodText("1");
  const std::string good2 = goodText("2");
  const std::string newer = R"({"format":9,"values":{}})";
  const std::string binary = "\x00\xff\x7b\x22"s;
  // nullopt means no such file, while "" means an empty file, which counts as corrupt. In the
  // "newer version" case the format 9 file goes to .newer-1 and level 1 is read from the backup.
  const DiskCase cases[] = {
      {"good record wins", good2, good1, "2", {}},
      {"corrupt, no backup", "{\"format\":1,", std::nullopt, "", {"save.record.json.corrupt-1"}},
      {"corrupt, good backup", binary, good1, "1", {"save.record.json.corrupt-1"}},
      {"missing, good backup", std::nullopt, good1, "1", {}},
      {"both corrupt", "", "[]", "", {"save.record.json.corrupt-1", "save.record.json.bak.corrupt-1"}},
      {"newer version", newer, good1, "1", {"save.record.json.newer-1"}},
      {"not a file", "DIR", good1, "1", {"save.record.json.corrupt-1"}},
  };
  for (const DiskCase& c : cases) {
    SCOPED_TRACE(c.label);
    // The framework runs these once per test, so they are called by hand to give each case an
    // empty folder; leftovers would change the numbering and the fallback.
    TearDown();
    SetUp();
    // An empty optional never equals "DIR", so a missing record passes both branches and nothing
    // is written.
    if (c.record == "DIR") {
      std::filesystem::create_directory(path("save.record.json"));
    } else if (c.record) {
      writeFile("save.record.json", *c.record);
    }
    if (c.backup) writeFile("save.record.json.bak", *c.backup);

    LocalStore store(folder_);
    Record* record = store.open("save").value();
    EXPECT_EQ(record->get("level").asText(), c.expectLevel);
    for (const std::string& aside : c.setAside) {
      // A name such as save.record.json.bak.corrupt-1 came from the backup, so its bytes are
      // compared with c.backup.
      bool fromBackup = aside.find(".bak.") != std::string::npos;
      const std::optional<std::string>& original = fromBackup ? c.backup : c.record;
      EXPECT_TRUE(exists(aside)) << aside;
      // A folder has no bytes to compare; that it exists under the new name is enough.
      if (original != "DIR") {
        EXPECT_EQ(readFile(aside), *original) << aside;
      }
    }
    if (!c.setAside.empty()) {
      EXPECT_THAT(Log::lastLine(), HasSubstr(folder_));
    }

    // The store goes on working: the next write-out is read back.
    record->set("level", Value("next"));
    ASSERT_TRUE(record->writeOut());
    EXPECT_EQ(reopenSave().at("level").asText(), "next");
  }
}

TEST_F(LocalStoreTest, SetAsideNeverOverwritesAnEarlierOne) {
  // Number 1 is taken, so the damaged record must move on to 2.
  writeFile("save.record.json.corrupt-1", "first");
  writeFile("save.record.json", "second");
  LocalStore store(folder_);
  ASSERT_TRUE(store.open("save"));
  EXPECT_EQ(readFile("save.record.json.corrupt-1"), "first");
  EXPECT_EQ(readFile("save.record.json.corrupt-2"), "second");
  EXPECT_THAT(Log::lastLine(), HasSubstr("there is no backup copy; starting record 'save' empty"));
}

// A record damaged again and again (by another program, a failing disk) never gets stuck:
// every write-out succeeds, only the newest set-aside copies stay, old junk included.
TEST_F(LocalStoreTest, SetAsideCopiesNeverPileUpSoWriteOutsAlwaysSucceed) {
  // Numbering goes on from the highest in use: opening sets "damaged" aside as 1001, and the five
  // rounds below add 1002 to 1006.
  for (int n = 1; n <= 1000; ++n) writeFile("save.record.json.corrupt-" + std::to_string(n), "old");
  writeFile("save.record.json.newer-7", "kept apart");
  writeFile("save.record.json", "damaged");
  LocalStore store(folder_);
  Record* record = store.open("save").value();
  for (int round = 1; round <= 5; ++round) {
    SCOPED_TRACE(round);
    // Damages the file after the record was opened, so it is the write-out that has to set it
    // aside.
    writeFile("save.record.json", "damaged again");
    record->set("level", Value(std::to_string(round)));
    ASSERT_TRUE(record->writeOut());
    EXPECT_EQ(reopenSave().at("level").asText(), std::to_string(round));
  }
  std::vector<std::string> left;
  for (const auto& entry : std::filesystem::directory_iterator(folder_)) {
    std::string name = entry.path().filename().string();
    if (name.find(".corrupt-") != std::string::npos || name.find(".newer-") != std::string::npos) left.push_back(name);
  }
  // Directory order is unspecified, so the names are sorted before comparing.
  std::sort(left.begin(), left.end());
  // Three .corrupt copies stay. The .newer file survives because it is not counted among them.
  EXPECT_EQ(left, (std::vector<std::string>{"save.record.json.corrupt-1004", "save.record.json.corrupt-1005",
                                            "save.record.json.corrupt-1006", "save.record.json.newer-7"}));
  EXPECT_EQ(readFile("save.record.json.corrupt-1006"), "damaged again");
}

TEST_F(LocalStoreTest, OpeningARecordRemovesATemporaryFileLeftByAnInterruptedWriteOut) {
  writeSave({{"level", Value("1")}});
  // Planted beside a good record: the partial text must be neither read nor left behind.
  writeFile("save.record.json.tmp", "half a rec");
  LocalStore store(folder_);
  EXPECT_EQ(store.open("save").value()->get("level").asText(), "1");
  EXPECT_FALSE(exists("save.record.json.tmp"));
}

TEST_F(LocalStoreTest, ACorruptFileFoundAtWriteOutIsSetAsideNotMadeTheBackup) {
  writeSave({{"level", Value("1")}});
  writeSave({{"level", Value("2")}});
  LocalStore store(folder_);
  Record* record = store.open("save").value();
  // Must come after open; planted earlier, the garbage would be dealt with there and the write-out
  // path would go untested.
  writeFile("save.record.json", "garbage");  // changed behind the game's back
  record->set("level", Value("3"));
  ASSERT_TRUE(record->writeOut());
  EXPECT_EQ(readFile("save.record.json.corrupt-1"), "garbage");
  // Level 2 was lost to the garbage, so the backup must still hold level 1. Keeping the current
  // file as the backup unchecked would have replaced the last good copy.
  EXPECT_EQ(readFile("save.record.json.bak"), goodText("1"));
  EXPECT_EQ(reopenSave().at("level").asText(), "3");
}

}  // namespace
}  // namespace eq
