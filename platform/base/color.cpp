/*
 * Turns a hex colour text into channels from 0 to 1: the length picks the form, the digits are
 * decoded in one pass, then scaled. Malformed text gives nullopt, not a default colour.
 */
#include "platform/base/color.h"

namespace eq {
namespace {
int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}
}  // namespace

std::optional<Color> parseColor(std::string_view text) {
  if (text.empty() || text[0] != '#') return std::nullopt;
  text.remove_prefix(1);
  if (text.size() != 3 && text.size() != 6 && text.size() != 8) return std::nullopt;
  int digits[8] = {};
  for (size_t i = 0; i < text.size(); ++i) {
    digits[i] = hexDigit(text[i]);
    if (digits[i] < 0) return std::nullopt;
  }
  if (text.size() == 3) {
    // A short digit d means dd, and d * 16 + d is d * 17: "#f80" gives 255, 136 and 0, the same as
    // "#ff8800".
    return Color{digits[0] * 17 / 255.0, digits[1] * 17 / 255.0, digits[2] * 17 / 255.0, 1};
  }
  auto byte = [&](int i) { return (digits[2 * i] * 16 + digits[2 * i + 1]) / 255.0; };
  return Color{byte(0), byte(1), byte(2), text.size() == 8 ? byte(3) : 1.0};
}

}  // namespace eq
