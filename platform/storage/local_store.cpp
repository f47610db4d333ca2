#include "platform/storage/local_store.h"

#include <algorithm>
#include <filesystem>
#include <vector>

#include "platform/base/log.h"

namespace eq {
namespace {

// Records are small; anything this big was not written by us.
constexpr std::size_t kMaxRecordBytes = 8u << 20;
// Set-aside copies kept of each kind: enough to look into what went wrong, few enough that
// a record damaged again and again never fills the folder or runs out of names.
constexpr std::size_t kKeptSetAside = 3;

std::string joinPath(const std::string& folder, const std::string& file) {
  if (folder.empty()) return file;
  return folder.back() == '/' ? folder + file : folder + "/" + file;
}

// The numbers N of the files named `stem`N beside it, in increasing order.
std::vector<unsigned long long> setAsideNumbers(const std::string& stem) {
  std::vector<unsigned long long> out;
  std::filesystem::path p(stem);
  std::string prefix = p.filename().string();
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(p.parent_path().empty() ? "." : p.parent_path(), ec)) {
    std::string name = entry.path().filename().string();
    if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) continue;
    std::string digits = name.substr(prefix.size());
    if (digits.size() > 18 || digits.find_first_not_of("0123456789") != std::string::npos) continue;
    out.push_back(std::stoull(digits));
  }
  std::sort(out.begin(), out.end());
  return out;
}

// Moves a file that cannot be used out of the way under a new name, one past the highest
// in use, then removes all but the newest few of its kind.
Result<std::string> setAside(StorageFiles& files, const std::string& path, bool newer) {
  std::string stem = path + (newer ? ".newer-" : ".corrupt-");
  std::vector<unsigned long long> taken = setAsideNumbers(stem);
  std::string aside = stem + std::to_string(taken.empty() ? 1 : taken.back() + 1);
  Status moved = files.replace(path, aside);
  if (!moved) return moved.error();
  for (std::size_t i = 0; i + kKeptSetAside < taken.size() + 1; ++i) files.remove(stem + std::to_string(taken[i]));
  return aside;
}

// Why a file on disk cannot be used, or nothing if it can (or is missing).
struct Check {
  FileRead::Kind kind = FileRead::Kind::Missing;
  Result<RecordValues> values = RecordValues{};
  bool newer = false;
};

Check checkFile(const std::string& path) {
  Check out;
  FileRead read = readWholeFile(path, kMaxRecordBytes);
  out.kind = read.kind;
  if (read.kind == FileRead::Kind::Unreadable) out.values = Error{path, read.reason};
  if (read.kind == FileRead::Kind::Read) out.values = parseRecordText(read.bytes, path, &out.newer);
  return out;
}

bool usable(const Check& c) { return c.kind == FileRead::Kind::Read && c.values.ok(); }

// Sets aside a file found unusable and logs one line saying what happens next.
Status setAsideLogged(StorageFiles& files, const std::string& path, const Check& check,
                      const std::string& next) {
  Result<std::string> aside = setAside(files, path, check.newer);
  if (!aside) {
    logError("storage: ", check.values.error().message(), "; could not move it aside (",
             aside.error().message(), "), left in place; ", next);
    return aside.error();
  }
  logWarn("storage: ", check.values.error().message(), "; moved it to ", aside.value(), "; ", next);
  return okStatus();
}

}  // namespace

Record::Record(LocalStore& store, std::string name) : store_(store), name_(std::move(name)) {}

const Value& Record::get(const std::string& key) const {
  static const Value kNoValue;
  auto it = values_.find(key);
  return it == values_.end() ? kNoValue : it->second;
}

void Record::load() {
  std::string path = store_.pathOf(name_);
  std::string backup = path + ".bak";
  StorageFiles& files = *store_.files_;
  // A write-out cut short (a crash, a power cut) leaves its temporary file behind.
  files.remove(path + ".tmp");
  Check main = checkFile(path);
  if (usable(main)) {
    values_ = std::move(main.values).value();
    return;
  }
  Check spare = checkFile(backup);
  bool mainMissing = main.kind == FileRead::Kind::Missing;
  bool spareMissing = spare.kind == FileRead::Kind::Missing;
  // One line per unusable file, saying what happens next.
  if (!mainMissing) {
    std::string next = usable(spare) ? "reading the backup copy " + backup + " instead"
                       : spareMissing ? "there is no backup copy; starting record '" + name_ + "' empty"
                                      : "trying the backup copy";
    (void)setAsideLogged(files, path, main, next);
  }
  if (usable(spare)) {
    if (mainMissing) logWarn("storage: ", path, " is missing; reading the backup copy ", backup, " instead");
    values_ = std::move(spare.values).value();
  } else if (!spareMissing) {
    (void)setAsideLogged(files, backup, spare, "starting record '" + name_ + "' empty");
  }
}

Status Record::writeOut() {
  std::string path = store_.pathOf(name_);
  std::string temp = path + ".tmp";
  StorageFiles& files = *store_.files_;
  auto fail = [&](const Error& cause) -> Status {
    files.remove(temp);
    logError("storage: write-out of record '", name_, "' failed: ", cause.message(),
             "; the record file is unchanged and the values are kept in memory");
    return Error{path, "write-out failed (" + cause.message() + "); the previous file is unchanged"};
  };

  Status step = files.writeNew(temp, recordText(values_));
  if (!step) return fail(step.error());

  // Keep what is there now as the backup, but only if it is good: a bad file
  // must not push out a good backup, and is set aside rather than lost.
  Check current = checkFile(path);
  if (usable(current)) {
    if (!(step = files.keepCopy(path, path + ".bak"))) return fail(step.error());
    if (!(step = files.syncFolder(store_.folder_))) return fail(step.error());
  } else if (current.kind != FileRead::Kind::Missing) {
    if (!(step = setAsideLogged(files, path, current, "writing the new copy"))) return fail(step.error());
  }

  if (!(step = files.replace(temp, path))) return fail(step.error());
  if (!(step = files.syncFolder(store_.folder_))) {
    logError("storage: record '", name_, "' was written but ", step.error().message(),
             "; it may not survive a power cut");
    return Error{path, "written, but " + step.error().message()};
  }
  return okStatus();
}

Status Record::clearAndWriteOut() {
  values_.clear();
  std::string path = store_.pathOf(name_);
  StorageFiles& files = *store_.files_;
  // Without a backup, a cut from here on leaves either the old record or an empty one.
  files.remove(path + ".bak");
  std::string temp = path + ".tmp";
  Status step = files.writeNew(temp, recordText(values_));
  if (step) step = files.replace(temp, path);
  if (step) step = files.syncFolder(store_.folder_);
  if (step) return okStatus();
  files.remove(temp);
  files.remove(path);  // an absent record reads as empty too
  (void)files.syncFolder(store_.folder_);
  logError("storage: clearing record '", name_, "' failed (", step.error().message(), "); its file was removed");
  return Error{path, "clearing failed (" + step.error().message() + ")"};
}

LocalStore::LocalStore(std::string folder, std::unique_ptr<StorageFiles> files)
    : folder_(std::move(folder)), files_(files ? std::move(files) : makeDiskFiles()) {}

Result<Record*> LocalStore::open(const std::string& name) {
  if (Status valid = checkRecordName(name); !valid) return valid.error();
  if (folder_.empty()) {
    return Error{"record '" + name + "'", "the store has no data folder; pass one to LocalStore"};
  }
  auto found = records_.find(name);
  if (found != records_.end()) return found->second.get();
  auto record = std::make_unique<Record>(*this, name);
  record->load();
  Record* out = record.get();
  records_.emplace(name, std::move(record));
  return out;
}

Status LocalStore::writeOutAll() {
  Status first = okStatus();
  for (auto& [name, record] : records_) {
    Status done = record->writeOut();
    if (!done && first) first = done;
  }
  return first;
}

std::string LocalStore::pathOf(const std::string& name) const {
  return joinPath(folder_, recordFileName(name));
}

}  // namespace eq
