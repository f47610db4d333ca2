/*
 * Wraps a variant of five alternatives whose index is the type test. The accessors do not convert:
 * on another type they give the fallback or a shared empty text or list.
 */
#pragma once
// A typed value as stored in records and shown by store dumps:
// no value, boolean, number, text, or a list of values.
#include <string>
#include <variant>
#include <vector>

namespace eq {

class Value {
 public:
  using List = std::vector<Value>;
  Value() = default;
  Value(std::nullptr_t) {}
  Value(bool b) : v_(b) {}
  Value(int n) : v_(static_cast<double>(n)) {}
  Value(double n) : v_(n) {}
  // Without this overload a string literal would become a bool, since pointer-to-bool beats the
  // user-defined conversion to std::string.
  Value(const char* s) : v_(std::string(s)) {}
  Value(std::string s) : v_(std::move(s)) {}
  Value(List l) : v_(std::move(l)) {}

  bool isNull() const { return v_.index() == 0; }
  bool isBool() const { return v_.index() == 1; }
  bool isNumber() const { return v_.index() == 2; }
  bool isText() const { return v_.index() == 3; }
  bool isList() const { return v_.index() == 4; }

  bool asBool(bool fallback = false) const { return isBool() ? std::get<1>(v_) : fallback; }
  double asNumber(double fallback = 0) const { return isNumber() ? std::get<2>(v_) : fallback; }
  const std::string& asText() const {
    static const std::string kEmpty;
    return isText() ? std::get<3>(v_) : kEmpty;
  }
  const List& asList() const {
    static const List kEmpty;
    return isList() ? std::get<4>(v_) : kEmpty;
  }
  bool operator==(const Value&) const = default;

 private:
  // The order is fixed by the index tests and std::get calls above; change them together.
  std::variant<std::monostate, bool, double, std::string, List> v_;
};

}  // namespace eq
