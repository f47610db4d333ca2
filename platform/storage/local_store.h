#pragma once
// Named records of values kept as files in the data folder (layout in
// record_format.h). Write-outs are atomic and keep the last good copy; a file
// that cannot be read is set aside (the newest few such copies are kept) and the
// next copy is used.
#include <map>
#include <memory>
#include <string>

#include "platform/base/result.h"
#include "platform/base/value.h"
#include "platform/storage/disk_files.h"
#include "platform/storage/record_format.h"

namespace eq {

class LocalStore;

class Record {
 public:
  Record(LocalStore& store, std::string name);
  Record(const Record&) = delete;
  Record& operator=(const Record&) = delete;

  const std::string& name() const { return name_; }
  // The value at `key`, or no value if the key is not set.
  const Value& get(const std::string& key) const;
  bool has(const std::string& key) const { return values_.count(key) != 0; }
  // Sets `key` in memory; writeOut() puts it on disk.
  void set(const std::string& key, Value value) { values_[key] = std::move(value); }
  // Removes every key in memory; the next writeOut() leaves an empty record on disk.
  void clear() { values_.clear(); }
  const RecordValues& values() const { return values_; }

  // Writes the values to disk atomically, keeping the previous good file as
  // the backup copy. On failure the file on disk is unchanged (or, if only the
  // final folder flush failed, already replaced), the values stay in memory,
  // the failure is logged and returned.
  Status writeOut();

  // Removes every key and, at once, the record's copies on disk, backup included, so that
  // no later open (after a crash too) brings the old values back. The backup goes first;
  // if the empty record cannot be written, the record file is removed instead. Failures
  // are logged and returned; the values are cleared in memory either way.
  Status clearAndWriteOut();

 private:
  friend class LocalStore;
  void load();

  LocalStore& store_;
  std::string name_;
  RecordValues values_;
};

class LocalStore {
 public:
  // `folder` is the data folder; it must exist before the first write-out
  // (see createDataFolder). `files` replaces the disk steps (tests).
  explicit LocalStore(std::string folder, std::unique_ptr<StorageFiles> files = nullptr);
  LocalStore(const LocalStore&) = delete;
  LocalStore& operator=(const LocalStore&) = delete;

  // Opens the record `name`, reading it from disk the first time: the record
  // file, else its backup copy, else empty. Opening a name again returns the
  // same Record, owned by the store. Fails only for a refused name (see
  // checkRecordName) or an empty folder; unreadable files are logged instead.
  Result<Record*> open(const std::string& name);

  // Writes out every open record; returns the first failure after trying all.
  Status writeOutAll();

  const std::string& folder() const { return folder_; }
  // Full path of the record file for a valid name.
  std::string pathOf(const std::string& name) const;

 private:
  friend class Record;
  std::string folder_;
  std::unique_ptr<StorageFiles> files_;
  std::map<std::string, std::unique_ptr<Record>> records_;
};

}  // namespace eq
