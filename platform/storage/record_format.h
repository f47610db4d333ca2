#pragma once
// How one record looks on disk.
//
// A record named <name> lives in <folder>/<name>.record.json:
//   {"format": 1, "values": {"<key>": <value>, ...}}
// A value is JSON null (no value), true/false, a finite number, a string
// (UTF-8), or an array of values (nested up to kMaxValueDepth). Objects are not
// values. Other top-level members are ignored so later versions can add some.
// Beside it the store keeps:
//   <name>.record.json.bak        the copy that was good before the last write-out
//   <name>.record.json.tmp        the next copy while it is being written (a stale one
//                                 is removed when the record is opened)
//   <name>.record.json.corrupt-N  a copy that could not be read, set aside
//   <name>.record.json.newer-N    a copy from a newer version of the game, set aside
// Set-aside copies are numbered one past the highest there; the newest three of each
// kind are kept and older ones removed, so setting aside always finds a name.
#include <map>
#include <string>
#include <string_view>

#include "platform/base/log.h"  // quoteForLog
#include "platform/base/result.h"
#include "platform/base/value.h"

namespace eq {

using RecordValues = std::map<std::string, Value>;

inline constexpr int kRecordFormat = 1;
inline constexpr int kMaxValueDepth = 32;
inline constexpr std::size_t kMaxRecordNameLength = 64;
inline constexpr const char* kRecordSuffix = ".record.json";

// Checks that `name` can name a record: 1-64 of [A-Za-z0-9_.-], not starting
// with '.'. Returns an Error naming the record and the rule otherwise.
Status checkRecordName(std::string_view name);

// The file name (no folder) of a record whose name passed checkRecordName.
std::string recordFileName(const std::string& name);

// Parses the text of a record file. `where` names the file in errors.
// Fails on invalid JSON, wrong shapes, values nested too deep, non-finite
// numbers, or an unknown format; if the format is newer than this build reads,
// the error says so and *fromNewerVersion (when given) is set to true.
Result<RecordValues> parseRecordText(std::string_view text, const std::string& where,
                                     bool* fromNewerVersion = nullptr);

// Writes values as record file text. Text that is not valid UTF-8 is written
// with U+FFFD in place of the bad bytes; non-finite numbers become no value.
std::string recordText(const RecordValues& values);

}  // namespace eq
