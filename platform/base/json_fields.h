#pragma once
// Strict readers for hand-written JSON tables (a game's content). Every problem names
// its place ("views[3].kind") and what to do; unknown keys are refused to catch typos.
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace eq {

// Thrown by the readers inside a parser; the parser's entry point turns it into an Error.
struct JsonFault {
  std::string place;
  std::string reason;
};
[[noreturn]] void failAt(const std::string& place, const std::string& reason);

// A JSON object whose keys must all be known; fields are read by name.
class JsonFields {
 public:
  using json = nlohmann::json;
  JsonFields(const json& j, std::string place, const std::set<std::string>& keys);

  // "place.key", or the key alone at the top level.
  std::string at(const std::string& key) const { return place_.empty() ? key : place_ + "." + key; }
  const std::string& place() const { return place_; }
  bool has(const std::string& key) const { return j_.contains(key); }
  const json& get(const std::string& key) const;  // missing: a fault
  std::string text(const std::string& key) const;  // a non-empty text
  std::string text(const std::string& key, const std::string& fallback) const;
  int integer(const std::string& key, int lo, int hi) const;
  int integer(const std::string& key, int lo, int hi, int fallback) const;
  bool boolean(const std::string& key, bool fallback) const;
  // Lists of texts or whole numbers: a missing key gives an empty list, unless
  // `required`, when it must be a non-empty list.
  std::vector<std::string> texts(const std::string& key, bool required = false) const;
  std::vector<int> integers(const std::string& key, int lo, int hi, bool required = false) const;
  const json& list(const std::string& key) const;    // optional list; empty when missing
  const json& object(const std::string& key) const;  // a non-empty object
  static int wholeNumber(const json& v, const std::string& place, int lo, int hi);

 private:
  const json& j_;
  std::string place_;
};

}  // namespace eq
