#pragma once
// SVG path syntax (M L H V C S Q T A Z, absolute and relative) turned into move, line,
// cubic and close commands any backend can replay. Quadratics and arcs become cubics.
#include <string_view>
#include <vector>

#include "platform/base/geometry.h"
#include "platform/base/result.h"

namespace eq {

struct PathCommand {
  enum class Op { Move, Line, Cubic, Close };
  Op op = Op::Move;
  Point p[3];  // Move/Line: p[0]; Cubic: two controls then the end point
};

// The whole string or an error naming the offset; a partly parsed path is not returned,
// so a bad string draws nothing.
Result<std::vector<PathCommand>> parsePath(std::string_view data);

}  // namespace eq
