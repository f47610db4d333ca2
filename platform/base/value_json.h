#pragma once
// Value <-> JSON, for records and store dumps.
#include <nlohmann/json.hpp>

#include "platform/base/value.h"

namespace eq {

inline nlohmann::json toJson(const Value& v) {
  if (v.isBool()) return v.asBool();
  if (v.isNumber()) return v.asNumber();
  if (v.isText()) return v.asText();
  if (v.isList()) {
    nlohmann::json out = nlohmann::json::array();
    for (const Value& item : v.asList()) out.push_back(toJson(item));
    return out;
  }
  return nullptr;
}

// Objects have no Value form; they come back as no value, like any other unknown shape.
inline Value valueFromJson(const nlohmann::json& j) {
  if (j.is_boolean()) return Value(j.get<bool>());
  if (j.is_number()) return Value(j.get<double>());
  if (j.is_string()) return Value(j.get<std::string>());
  if (j.is_array()) {
    Value::List list;
    list.reserve(j.size());
    for (const auto& item : j) list.push_back(valueFromJson(item));
    return Value(std::move(list));
  }
  return Value();
}

}  // namespace eq
