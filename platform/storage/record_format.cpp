/*
 * Turns a record's values into JSON text and back, and checks and builds record names. Reading
 * works from the outside in: JSON syntax, then the format number, then each value through a
 * recursive converter. The first failure ends the parse with an error, so a caller gets a full set
 * of values or none. Record relies on this when it chooses between the main file and the backup.
 */
#include "platform/storage/record_format.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/base/value_json.h"

namespace eq {
namespace {

using Json = nlohmann::json;

bool isNameChar(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
         c == '.' || c == '-';
}

// Converts one stored value; `path` names it in errors ("values.score[2]").
Result<Value> valueFrom(const Json& j, const std::string& path, int depth) {
  // Depth starts at 1 for a key's own value and grows by one per list, so a number inside 31 lists
  // sits at 32 and still passes. Checking first also bounds the recursion.
  if (depth > kMaxValueDepth) {
    return Error{path, "lists nested deeper than " + std::to_string(kMaxValueDepth) + " levels"};
  }
  if (j.is_number()) {
    // Integers become doubles too, so whole numbers beyond 2^53 may be rounded.
    double n = j.get<double>();
    if (!std::isfinite(n)) return Error{path, "number is out of range"};
    return Value(n);
  }
  if (j.is_object()) return Error{path, "an object is not a stored value (use a list)"};
  if (!j.is_array()) return valueFromJson(j);  // null, boolean or string
  Value::List list;
  list.reserve(j.size());
  for (std::size_t i = 0; i < j.size(); ++i) {
    Result<Value> item = valueFrom(j[i], path + "[" + std::to_string(i) + "]", depth + 1);
    if (!item) return item.error();
    list.push_back(std::move(item).value());
  }
  return Value(std::move(list));
}

}  // namespace

Status checkRecordName(std::string_view name) {
  std::string where = "record name " + quoteForLog(name);
  if (name.empty()) return Error{where, "is empty; give the record a name"};
  if (name.size() > kMaxRecordNameLength) {
    return Error{where, "is longer than " + std::to_string(kMaxRecordNameLength) + " characters"};
  }
  if (name.front() == '.') return Error{where, "must not start with '.'"};
  // No path separator passes this test, so a checked name cannot point into another folder.
  for (char c : name) {
    if (!isNameChar(c)) return Error{where, "may use only letters, digits, '_', '.' and '-'"};
  }
  return okStatus();
}

std::string recordFileName(const std::string& name) { return name + kRecordSuffix; }

Result<RecordValues> parseRecordText(std::string_view text, const std::string& where,
                                     bool* fromNewerVersion) {
  // Cleared first, so every failure but the newer-format one reports false; the store picks the
  // ".newer-" or ".corrupt-" suffix from it.
  if (fromNewerVersion) *fromNewerVersion = false;
  Json doc;
  try {
    doc = Json::parse(text);
  } catch (const Json::parse_error& e) {
    return Error{where, "not valid JSON (error near byte " + std::to_string(e.byte) + ")"};
  } catch (const Json::exception&) {
    return Error{where, "a number is out of range"};  // the parser's only other failure
  }
  if (!doc.is_object()) return Error{where, "not a record: the file must hold a JSON object"};
  auto format = doc.find("format");
  if (format == doc.end()) return Error{where, "not a record: \"format\" is missing"};
  // The parser marks only plain non-negative integers as unsigned, so 1.0, -1 and "1" are refused
  // by type and 0 by value.
  if (!format->is_number_unsigned() || format->get<std::uint64_t>() < 1) {
    return Error{where, "not a record: \"format\" must be a whole number from 1"};
  }
  std::uint64_t version = format->get<std::uint64_t>();
  // Tested before "values" is looked at, so a format 2 file with another layout still counts as
  // newer, not as damaged.
  if (version > static_cast<std::uint64_t>(kRecordFormat)) {
    if (fromNewerVersion) *fromNewerVersion = true;
    return Error{where, "written by a newer version of the game (format " + std::to_string(version) +
                            ", this version reads format " + std::to_string(kRecordFormat) +
                            "); update the game to read it"};
  }
  auto values = doc.find("values");
  if (values == doc.end() || !values->is_object()) {
    return Error{where, "not a record: \"values\" must be a JSON object"};
  }
  RecordValues out;
  for (auto it = values->begin(); it != values->end(); ++it) {
    std::string path = (where.empty() ? "" : where + ": ") + "values." + quoteForLog(it.key());
    Result<Value> value = valueFrom(it.value(), path, 1);
    if (!value) return value.error();
    // Keys are already unique in the parsed object, so emplace drops nothing.
    out.emplace(it.key(), std::move(value).value());
  }
  return out;
}

std::string recordText(const RecordValues& values) {
  Json body = Json::object();
  for (const auto& [key, value] : values) body[key] = toJson(value);
  Json doc = {{"format", kRecordFormat}, {"values", std::move(body)}};
  // The default error handler would throw on text that is not valid UTF-8, and the write-out would
  // end in an exception instead of a Status.
  return doc.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

}  // namespace eq
