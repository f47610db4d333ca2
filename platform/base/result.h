#pragma once
// A value or an error that says where and why. Loaders and parsers return these
// instead of throwing, so nothing escapes into the frame loop.
#include <optional>
#include <string>
#include <utility>
#include <variant>

namespace eq {

struct Error {
  std::string where;   // file, record or script line
  std::string reason;  // what went wrong and, where possible, what to do
  std::string message() const { return where.empty() ? reason : where + ": " + reason; }
};

template <typename T>
class [[nodiscard]] Result {
 public:
  Result(T value) : state_(std::move(value)) {}
  Result(Error error) : state_(std::move(error)) {}

  bool ok() const { return state_.index() == 0; }
  explicit operator bool() const { return ok(); }
  T& value() & { return std::get<0>(state_); }
  const T& value() const& { return std::get<0>(state_); }
  T&& value() && { return std::get<0>(std::move(state_)); }
  const Error& error() const { return std::get<1>(state_); }
  T* operator->() { return &value(); }
  const T* operator->() const { return &value(); }

 private:
  std::variant<T, Error> state_;
};

struct Ok {};
using Status = Result<Ok>;
inline Status okStatus() { return Ok{}; }

}  // namespace eq
