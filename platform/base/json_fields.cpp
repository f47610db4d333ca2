/*
 * Checks a JSON object in two stages: its shape and key names on construction, then each field's
 * type and range when its reader is called. The first problem throws a JsonFault through failAt,
 * so a value that is returned has already passed its checks. Readers of required fields go through
 * get(), which faults on a missing key; the optional ones test has() first.
 */
#include "platform/base/json_fields.h"

#include <cmath>

namespace eq {

void failAt(const std::string& place, const std::string& reason) { throw JsonFault{place, reason}; }

// Keeps a reference to `j`, not a copy, so the JSON must outlive this object and the references
// that get(), list() and object() return.
JsonFields::JsonFields(const json& j, std::string place, const std::set<std::string>& keys)
    : j_(j), place_(std::move(place)) {
  if (!j.is_object()) failAt(place_, std::string("must be an object, not ") + j.type_name());
  for (auto it = j.begin(); it != j.end(); ++it) {
    if (!keys.count(it.key())) failAt(at(it.key()), "unknown key; remove it or check its spelling");
  }
}

const JsonFields::json& JsonFields::get(const std::string& key) const {
  if (!has(key)) failAt(at(key), "is missing");
  return j_.at(key);
}

std::string JsonFields::text(const std::string& key) const {
  const json& v = get(key);
  if (!v.is_string() || v.get<std::string>().empty()) failAt(at(key), "must be a non-empty text");
  return v.get<std::string>();
}

// The fallback stands in only for a missing key; a key that is present with an empty text or a
// null still faults.
std::string JsonFields::text(const std::string& key, const std::string& fallback) const {
  return has(key) ? text(key) : fallback;
}

// Judges a number by its value, not its spelling: 3.0 is read as 3, while 3.5 and the text "3" are
// refused.
int JsonFields::wholeNumber(const json& v, const std::string& place, int lo, int hi) {
  if (!v.is_number() || !std::isfinite(v.get<double>()) || v.get<double>() != std::floor(v.get<double>()))
    failAt(place, "must be a whole number");
  // The range is tested as a double before the cast, because casting a value that does not fit an
  // int is undefined. Both ends are allowed.
  double d = v.get<double>();
  if (d < lo || d > hi) failAt(place, "must lie in " + std::to_string(lo) + ".." + std::to_string(hi));
  return static_cast<int>(d);
}

int JsonFields::integer(const std::string& key, int lo, int hi) const { return wholeNumber(get(key), at(key), lo, hi); }

// The fallback is returned as it is, without a check against lo..hi.
int JsonFields::integer(const std::string& key, int lo, int hi, int fallback) const {
  return has(key) ? integer(key, lo, hi) : fallback;
}

bool JsonFields::boolean(const std::string& key, bool fallback) const {
  if (!has(key)) return fallback;
  if (!get(key).is_boolean()) failAt(at(key), "must be true or false");
  return get(key).get<bool>();
}

std::vector<std::string> JsonFields::texts(const std::string& key, bool required) const {
  std::vector<std::string> out;
  if (!has(key) && !required) return out;
  const json& v = get(key);
  // An optional list may be present and empty; only a required one must hold something.
  if (!v.is_array() || (required && v.empty()))
    failAt(at(key), required ? "must be a non-empty list of texts" : "must be a list of texts");
  for (size_t i = 0; i < v.size(); ++i) {
    if (!v[i].is_string() || v[i].get<std::string>().empty())
      failAt(at(key) + "[" + std::to_string(i) + "]", "must be a non-empty text");
    out.push_back(v[i].get<std::string>());
  }
  return out;
}

std::vector<int> JsonFields::integers(const std::string& key, int lo, int hi, bool required) const {
  std::vector<int> out;
  if (!has(key) && !required) return out;
  const json& v = get(key);
  if (!v.is_array() || (required && v.empty()))
    failAt(at(key), required ? "must be a non-empty list of whole numbers" : "must be a list of whole numbers");
  // The index counts from zero and becomes part of the place, so a bad third entry of "sizes" is
  // reported at "sizes[2]".
  for (size_t i = 0; i < v.size(); ++i) out.push_back(wholeNumber(v[i], at(key) + "[" + std::to_string(i) + "]", lo, hi));
  return out;
}

const JsonFields::json& JsonFields::list(const std::string& key) const {
  // Static, so the reference returned for a missing key stays valid after the call.
  static const json kEmpty = json::array();
  if (!has(key)) return kEmpty;
  if (!get(key).is_array()) failAt(at(key), "must be a list");
  return get(key);
}

const JsonFields::json& JsonFields::object(const std::string& key) const {
  const json& v = get(key);
  if (!v.is_object() || v.empty()) failAt(at(key), "must be a non-empty object");
  return v;
}

}  // namespace eq
