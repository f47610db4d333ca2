#pragma once
// Easing curves: map linear progress t in [0,1] to eased progress. Every curve gives
// exactly 0 at 0 and exactly 1 at 1, so a tween always lands on its end values.
#include <string_view>

namespace eq {

enum class Easing {
  Linear,
  QuadIn, QuadOut, QuadInOut,
  CubicIn, CubicOut, CubicInOut,
  SineIn, SineOut, SineInOut,
  ExpoIn, ExpoOut, ExpoInOut,
  CircIn, CircOut, CircInOut,
  BackIn, BackOut, BackInOut,
  ElasticIn, ElasticOut, ElasticInOut,
  BounceIn, BounceOut, BounceInOut,
};

// Number of curves; Easing values run from 0 to kEasingCount - 1.
inline constexpr int kEasingCount = static_cast<int>(Easing::BounceInOut) + 1;

// Eased progress for t, which is clamped to [0,1] first (NaN counts as 0).
// Back and elastic curves overshoot outside [0,1] between the endpoints.
double ease(Easing easing, double t);

// Parses a curve name as content files write it ("linear", "quadOut", "bounceInOut"),
// ignoring letter case. Leaves `out` untouched and returns false for unknown names.
bool parseEasing(std::string_view name, Easing& out);
// The canonical name of a curve ("quadOut"); parseEasing accepts it back.
const char* easingName(Easing easing);

}  // namespace eq
