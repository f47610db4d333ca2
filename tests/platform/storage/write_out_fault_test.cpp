// Every step of a write-out is made to fail, or to be the last thing done
// before a power cut; the record on disk must never be lost.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/storage/local_store.h"
#include "tests/support/temp_folder.h"

namespace eq {
namespace {

using ::testing::HasSubstr;

// Real disk steps, except that step number `failAt` fails. With `crash`, no
// step after it reaches the disk either (clean-up included).
class FaultyFiles final : public StorageFiles {
 public:
  FaultyFiles(int failAt, bool crash) : failAt_(failAt), crash_(crash) {}

  Status writeNew(const std::string& path, std::string_view bytes) override {
    bool atFault = stepsTaken_ == failAt_;
    if (!pass()) {
      // The failing write gets half its bytes out, as when the disk fills up.
      if (atFault) (void)disk_->writeNew(path, bytes.substr(0, bytes.size() / 2));
      return Error{path, "injected: disk full"};
    }
    return disk_->writeNew(path, bytes);
  }
  Status keepCopy(const std::string& from, const std::string& to) override {
    return pass() ? disk_->keepCopy(from, to) : Error{to, "injected: copy failed"};
  }
  Status replace(const std::string& from, const std::string& to) override {
    if (!pass()) return Error{to, "injected: rename failed"};
    Status done = disk_->replace(from, to);
    if (done && from.ends_with(".tmp")) recordReplaced_ = true;
    return done;
  }
  Status syncFolder(const std::string& folder) override {
    return pass() ? disk_->syncFolder(folder) : Error{folder, "injected: flush failed"};
  }
  void remove(const std::string& path) override {
    if (!crashed_) disk_->remove(path);
  }

  bool triggered() const { return triggered_; }
  bool recordReplaced() const { return recordReplaced_; }

 private:
  bool pass() {
    int step = stepsTaken_++;
    if (crashed_) return false;
    if (step != failAt_) return true;
    triggered_ = true;
    crashed_ = crash_;
    return false;
  }

  std::unique_ptr<StorageFiles> disk_ = makeDiskFiles();
  int failAt_;
  bool crash_;
  int stepsTaken_ = 0;
  bool triggered_ = false;
  bool crashed_ = false;
  bool recordReplaced_ = false;
};

class WriteOutFaultTest : public test::TempFolderTest {
 protected:
  void writeLevel(const std::string& level) {
    LocalStore store(folder_);
    Record* record = store.open("save").value();
    record->set("level", Value(level));
    ASSERT_TRUE(record->writeOut());
  }
  std::string reopenLevel() {
    LocalStore store(folder_);
    return store.open("save").value()->get("level").asText();
  }
};

TEST_F(WriteOutFaultTest, NoStepCanLoseTheLastGoodRecord) {
  for (bool crash : {false, true}) {
    bool reachedEnd = false;
    for (int failAt = 0; failAt < 20 && !reachedEnd; ++failAt) {
      SCOPED_TRACE((crash ? "crash at step " : "failure at step ") + std::to_string(failAt));
      TearDown();
      SetUp();
      writeLevel("1");
      writeLevel("2");  // now there is a record and a backup

      auto owned = std::make_unique<FaultyFiles>(failAt, crash);
      FaultyFiles* files = owned.get();
      LocalStore store(folder_, std::move(owned));
      Record* record = store.open("save").value();
      record->set("level", Value("3"));
      Status written = record->writeOut();
      if (!files->triggered()) {
        ASSERT_TRUE(written) << written.error().message();
        reachedEnd = true;
        continue;
      }
      ASSERT_FALSE(written);
      EXPECT_THAT(Log::lastLine(), HasSubstr("record 'save'"));
      EXPECT_EQ(record->get("level").asText(), "3") << "values stay in memory";
      EXPECT_EQ(reopenLevel(), files->recordReplaced() ? "3" : "2");
      if (!crash) {
        EXPECT_FALSE(exists("save.record.json.tmp")) << "failed write left its temp file";
      }
    }
    EXPECT_TRUE(reachedEnd) << "write-out never got past the injected faults";
  }
}

TEST_F(WriteOutFaultTest, AfterAFailedWriteTheNextOneSucceeds) {
  writeLevel("1");
  LocalStore broken(folder_, std::make_unique<FaultyFiles>(0, false));
  Record* record = broken.open("save").value();
  record->set("level", Value("2"));
  ASSERT_FALSE(record->writeOut());
  ASSERT_TRUE(record->writeOut()) << "fault was one-off";
  EXPECT_EQ(reopenLevel(), "2");
  EXPECT_EQ(readFile("save.record.json.bak"), recordText({{"level", Value("1")}}));
}

TEST_F(WriteOutFaultTest, CrashAfterTheFirstWriteLeavesNothingHalfRead) {
  // No record yet: a crash mid-write must not leave a partial file that
  // later reads as the record.
  {
    LocalStore store(folder_, std::make_unique<FaultyFiles>(0, true));
    Record* record = store.open("save").value();
    record->set("level", Value("1"));
    ASSERT_FALSE(record->writeOut());
  }
  EXPECT_FALSE(exists("save.record.json"));
  EXPECT_EQ(reopenLevel(), "");
  writeLevel("1");
  EXPECT_EQ(reopenLevel(), "1");
}

TEST_F(WriteOutFaultTest, ClearingNeverLeavesTheOldRecordToComeBack) {
  // After a clear that returned, or a crash inside one, a reopen finds the old record or
  // nothing, and no backup copy is left that could bring the old record back later.
  for (bool crash : {false, true}) {
    bool reachedEnd = false;
    for (int failAt = 0; failAt < 20 && !reachedEnd; ++failAt) {
      SCOPED_TRACE((crash ? "crash at step " : "failure at step ") + std::to_string(failAt));
      TearDown();
      SetUp();
      writeLevel("1");
      writeLevel("2");
      auto owned = std::make_unique<FaultyFiles>(failAt, crash);
      FaultyFiles* files = owned.get();
      LocalStore store(folder_, std::move(owned));
      Record* record = store.open("save").value();
      Status cleared = record->clearAndWriteOut();
      reachedEnd = !files->triggered();
      EXPECT_EQ(cleared.ok(), reachedEnd);
      EXPECT_TRUE(record->values().empty());
      EXPECT_FALSE(exists("save.record.json.bak"));
      if (crash) {
        EXPECT_NE(reopenLevel(), "1");
      } else {
        EXPECT_EQ(reopenLevel(), "") << "a clear that returned is final";
      }
    }
    EXPECT_TRUE(reachedEnd);
  }
}

}  // namespace
}  // namespace eq
