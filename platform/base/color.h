#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

namespace eq {

struct Color {
  double r = 0, g = 0, b = 0, a = 1;  // 0..1 each

  static Color rgb(uint32_t rgb, double alpha = 1) {
    return {((rgb >> 16) & 0xff) / 255.0, ((rgb >> 8) & 0xff) / 255.0, (rgb & 0xff) / 255.0, alpha};
  }
  bool operator==(const Color&) const = default;
};

// "#rgb", "#rrggbb" or "#rrggbbaa"; nullopt when malformed.
std::optional<Color> parseColor(std::string_view text);

}  // namespace eq
