// The order of the system calls of a record write-out: the new bytes are on the disk
// (fsync, close) before the rename that makes them the record, and the folder is
// flushed after it, so a power cut leaves the old record or the new one, never a torn one.
#include "platform/storage/disk_files.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <map>
#include <string>
#include <vector>

#include "platform/storage/local_store.h"
#include "tests/support/temp_folder.h"

namespace eq {
namespace {

// Forwards to the real calls and writes down each one: "write save.record.json.tmp".
class RecordedCalls final : public FileCalls {
 public:
  explicit RecordedCalls(std::string folder) : folder_(std::move(folder)) {}
  std::vector<std::string> log;

  int createForWriting(const std::string& path) override { return opened(real_.createForWriting(path), path); }
  int openFolder(const std::string& path) override { return opened(real_.openFolder(path), path); }
  long write(int fd, const char* bytes, std::size_t count) override {
    return note(real_.write(fd, bytes, count), "write " + names_[fd]);
  }
  int sync(int fd) override { return note(real_.sync(fd), "fsync " + names_[fd]); }
  int close(int fd) override {
    std::string name = names_[fd];
    names_.erase(fd);
    return note(real_.close(fd), "close " + name);
  }
  int rename(const std::string& from, const std::string& to) override {
    return note(real_.rename(from, to), "rename " + local(from) + " " + local(to));
  }
  int link(const std::string& from, const std::string& to) override {
    return note(real_.link(from, to), "link " + local(from) + " " + local(to));
  }
  int unlink(const std::string& path) override { return note(real_.unlink(path), "unlink " + local(path)); }

 private:
  std::string local(const std::string& path) const {
    if (path == folder_) return "folder";
    return path.rfind(folder_ + "/", 0) == 0 ? path.substr(folder_.size() + 1) : path;
  }
  int opened(int fd, const std::string& path) {
    if (fd >= 0) names_[fd] = local(path);
    return fd;
  }
  template <typename R>
  R note(R result, std::string line) {
    int err = errno;  // the caller reads it after the call
    log.push_back(std::move(line));
    errno = err;
    return result;
  }

  FileCalls& real_ = systemFileCalls();
  std::string folder_;
  std::map<int, std::string> names_;
};

class WriteOrderTest : public test::TempFolderTest {};

TEST_F(WriteOrderTest, DataReachesTheDiskBeforeTheRenameAndTheFolderAfterIt) {
  RecordedCalls calls(folder_);
  LocalStore store(folder_, makeDiskFiles(calls));
  Record* record = store.open("save").value();
  calls.log.clear();  // opening cleans up after an interrupted write-out; the write-out is what counts here
  record->set("level", Value("1"));
  ASSERT_TRUE(record->writeOut());
  EXPECT_EQ(calls.log, (std::vector<std::string>{
                           "write save.record.json.tmp", "fsync save.record.json.tmp", "close save.record.json.tmp",
                           "rename save.record.json.tmp save.record.json", "fsync folder", "close folder"}));

  // With a record there, it is kept as the backup first, and that is flushed too.
  calls.log.clear();
  record->set("level", Value("2"));
  ASSERT_TRUE(record->writeOut());
  EXPECT_EQ(calls.log,
            (std::vector<std::string>{"write save.record.json.tmp", "fsync save.record.json.tmp",
                                      "close save.record.json.tmp", "unlink save.record.json.bak",
                                      "link save.record.json save.record.json.bak", "fsync folder", "close folder",
                                      "rename save.record.json.tmp save.record.json", "fsync folder", "close folder"}));
  EXPECT_EQ(LocalStore(folder_).open("save").value()->get("level").asText(), "2");
}

}  // namespace
}  // namespace eq
