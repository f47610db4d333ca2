/*
 * Maps linear progress to eased progress and converts curves to and from their names. ease()
 * handles the ends of the range itself and passes only what lies strictly between 0 and 1 to the
 * formulas. Names and curves are tied together by position alone, and nothing here keeps state.
 */
#include "platform/tween/easing.h"

#include <cmath>
#include <numbers>

namespace eq {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kBack = 1.70158;
constexpr double kBackInOut = kBack * 1.525;

// Must follow the order of the Easing enum, since both lookups use the index as the enum value. A
// list that is too short still compiles and leaves null entries, which parseEasing would then
// read.
constexpr const char* kNames[kEasingCount] = {
    "linear",
    "quadIn", "quadOut", "quadInOut",
    "cubicIn", "cubicOut", "cubicInOut",
    "sineIn", "sineOut", "sineInOut",
    "expoIn", "expoOut", "expoInOut",
    "circIn", "circOut", "circInOut",
    "backIn", "backOut", "backInOut",
    "elasticIn", "elasticOut", "elasticInOut",
    "bounceIn", "bounceOut", "bounceInOut",
};

// Four parabolas, each shifted to its own lowest point, with lows of 0, 0.75, 0.9375 and 0.984375.
// Neighbours meet at 1: at t = 1/2.75 the first gives 7.5625 / 7.5625.
double bounceOut(double t) {
  constexpr double n = 7.5625, d = 2.75;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) return t -= 1.5 / d, n * t * t + 0.75;
  if (t < 2.5 / d) return t -= 2.25 / d, n * t * t + 0.9375;
  return t -= 2.625 / d, n * t * t + 0.984375;
}

// The curve between the endpoints; ease() pins the endpoints themselves.
double curve(Easing e, double t) {
  // Out curves are the In curve mirrored, 1 - in(u). InOut curves squeeze In into the first half
  // and its mirror into the second: QuadInOut gives 0.125 at 0.25 and 0.875 at 0.75.
  const double u = 1 - t;
  switch (e) {
    case Easing::Linear: return t;
    case Easing::QuadIn: return t * t;
    case Easing::QuadOut: return 1 - u * u;
    case Easing::QuadInOut: return t < 0.5 ? 2 * t * t : 1 - 2 * u * u;
    case Easing::CubicIn: return t * t * t;
    case Easing::CubicOut: return 1 - u * u * u;
    case Easing::CubicInOut: return t < 0.5 ? 4 * t * t * t : 1 - 4 * u * u * u;
    case Easing::SineIn: return 1 - std::cos(t * kPi / 2);
    case Easing::SineOut: return std::sin(t * kPi / 2);
    case Easing::SineInOut: return (1 - std::cos(kPi * t)) / 2;
    // Comes to about 0.001 at t = 0, not 0, so it depends on ease() for its exact start.
    case Easing::ExpoIn: return std::pow(2, 10 * t - 10);
    case Easing::ExpoOut: return 1 - std::pow(2, -10 * t);
    case Easing::ExpoInOut:
      return t < 0.5 ? std::pow(2, 20 * t - 10) / 2 : 1 - std::pow(2, 10 - 20 * t) / 2;
    case Easing::CircIn: return 1 - std::sqrt(1 - t * t);
    case Easing::CircOut: return std::sqrt(1 - u * u);
    case Easing::CircInOut:
      return t < 0.5 ? (1 - std::sqrt(1 - 4 * t * t)) / 2 : (1 + std::sqrt(1 - 4 * u * u)) / 2;
    // Negative until t passes kBack / (kBack + 1), about 0.63; at 0.5 it is about -0.088.
    case Easing::BackIn: return t * t * ((kBack + 1) * t - kBack);
    case Easing::BackOut: return 1 - u * u * ((kBack + 1) * u - kBack);
    case Easing::BackInOut: {
      const double k = kBackInOut;
      if (t < 0.5) return 2 * t * t * ((k + 1) * 2 * t - k);
      return 1 - 2 * u * u * ((k + 1) * 2 * u - k);
    }
    case Easing::ElasticIn:
      // The 10.75 offset puts the sine at -1 when t is 1, so the curve ends on 1.
      return -std::pow(2, 10 * t - 10) * std::sin((10 * t - 10.75) * (2 * kPi / 3));
    case Easing::ElasticOut:
      return std::pow(2, -10 * t) * std::sin((10 * t - 0.75) * (2 * kPi / 3)) + 1;
    case Easing::ElasticInOut: {
      const double s = std::sin((20 * t - 11.125) * (2 * kPi / 4.5));
      return t < 0.5 ? -std::pow(2, 20 * t - 10) * s / 2 : std::pow(2, 10 - 20 * t) * s / 2 + 1;
    }
    case Easing::BounceIn: return 1 - bounceOut(u);
    case Easing::BounceOut: return bounceOut(t);
    case Easing::BounceInOut:
      // The first half plays the bounce backwards: t = 0.25 gives (1 - bounceOut(0.5)) / 2, about
      // 0.117.
      return t < 0.5 ? (1 - bounceOut(1 - 2 * t)) / 2 : (1 + bounceOut(2 * t - 1)) / 2;
  }
  // Reached only by a value outside the enum, which is treated as linear.
  return t;
}

char lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool sameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

}  // namespace

double ease(Easing easing, double t) {
  // Pinned so every curve lands exactly, whatever rounding the formula has.
  if (!(t > 0)) return 0;
  if (t >= 1) return 1;
  // With t inside (0,1), the square roots in the circ curves get no negative argument.
  return curve(easing, t);
}

bool parseEasing(std::string_view name, Easing& out) {
  for (int i = 0; i < kEasingCount; ++i) {
    if (sameIgnoringCase(name, kNames[i])) {
      out = static_cast<Easing>(i);
      return true;
    }
  }
  return false;
}

const char* easingName(Easing easing) {
  const int i = static_cast<int>(easing);
  // An Easing can be cast from an int, so both ends are checked before indexing.
  return (i >= 0 && i < kEasingCount) ? kNames[i] : "unknown";
}

}  // namespace eq
