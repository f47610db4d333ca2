/*
 * Parses SVG path strings and checks the commands that come out, which use absolute coordinates
 * and just moves, lines, cubics and closes. A table of strings covers the syntax by comparing the
 * list of operations and the final point. Separate tests check the geometry where shorthand,
 * quadratic curves and arcs are turned into cubics, and that malformed strings are refused.
 */
#include "platform/render/path_parser.h"

#include <gtest/gtest.h>

#include <cmath>

namespace eq {
namespace {

using Op = PathCommand::Op;

// A cubic keeps its two control points first and its end in p[2]; a move or line has its point in
// p[0]. Don't call it for a close, which has no end point of its own.
Point endOf(const PathCommand& c) { return c.op == Op::Cubic ? c.p[2] : c.p[0]; }

struct EndCase {
  const char* data;
  // The operations after conversion, so they can outnumber the letters: a half circle written as
  // one "a" gives two cubics.
  std::vector<Op> ops;
  Point last;  // end point of the last non-close command
};

class PathEnds : public ::testing::TestWithParam<EndCase> {};

TEST_P(PathEnds, CommandsLandWhereExpected) {
  const EndCase& c = GetParam();
  auto r = parsePath(c.data);
  ASSERT_TRUE(r.ok()) << r.error().message();
  std::vector<Op> ops;
  for (const auto& cmd : r.value()) ops.push_back(cmd.op);
  EXPECT_EQ(ops, c.ops) << c.data;
  const PathCommand* last = nullptr;
  for (const auto& cmd : r.value()) {
    // Closes are skipped because `last` is read through endOf below. The pointer stays valid since
    // `r` owns the list until the test ends.
    if (cmd.op != Op::Close) last = &cmd;
  }
  ASSERT_NE(last, nullptr);
  EXPECT_NEAR(endOf(*last).x, c.last.x, 1e-9) << c.data;
  EXPECT_NEAR(endOf(*last).y, c.last.y, 1e-9) << c.data;
}

// Relative steps add up: "m10 20 l5 5 h10 v-3" goes (10, 20), (15, 25), (25, 25), (25, 22). Packed
// numbers split at a sign or a second point, so "-1.5e1-.5.5.5" reads -15, -0.5, 0.5, 0.5. Arc
// flags are single digits, so "1110" is two flags and then 10.
INSTANTIATE_TEST_SUITE_P(
    Syntax, PathEnds,
    ::testing::Values(
        EndCase{"M10 20 L30 40", {Op::Move, Op::Line}, {30, 40}},
        EndCase{"m10 20 l5 5 h10 v-3", {Op::Move, Op::Line, Op::Line, Op::Line}, {25, 22}},
        EndCase{"M0,0 10,0 10,10z", {Op::Move, Op::Line, Op::Line, Op::Close}, {10, 10}},  // implicit line-tos
        EndCase{"m1 1 2 2", {Op::Move, Op::Line}, {3, 3}},                                 // relative implicit
        EndCase{"M0 0H5V6h1v1", {Op::Move, Op::Line, Op::Line, Op::Line, Op::Line}, {6, 7}},
        EndCase{"M0 0C1 1 2 2 3 3s4 4 5 5", {Op::Move, Op::Cubic, Op::Cubic}, {8, 8}},
        EndCase{"M0 0Q5 5 10 0T20 0", {Op::Move, Op::Cubic, Op::Cubic}, {20, 0}},
        EndCase{"M-1.5e1-.5.5.5", {Op::Move, Op::Line}, {0.5, 0.5}},  // exponents, packed numbers
        EndCase{"M0 0a5 5 0 0 1 10 0", {Op::Move, Op::Cubic, Op::Cubic}, {10, 0}},
        EndCase{"M0 0a5 5 0 1110 0", {Op::Move, Op::Cubic, Op::Cubic}, {10, 0}},  // packed flags
        EndCase{"M0 0 Z M5 5 L6 6", {Op::Move, Op::Close, Op::Move, Op::Line}, {6, 6}}));

TEST(PathParser, SmoothCurvesReflectThePreviousControlPoint) {
  auto r = parsePath("M0 0 C0 10 10 10 10 0 S20 -10 20 0");
  ASSERT_TRUE(r.ok());
  const PathCommand& s = r.value()[2];
  EXPECT_NEAR(s.p[0].x, 10, 1e-9);  // reflection of (10,10) about (10,0)
  EXPECT_NEAR(s.p[0].y, -10, 1e-9);
}

TEST(PathParser, QuadraticBecomesAnEquivalentCubic) {
  auto r = parsePath("M0 0 Q10 10 20 0");
  ASSERT_TRUE(r.ok());
  const PathCommand& c = r.value()[1];
  // Each control point lies two thirds of the way from an end of the curve to the quadratic's
  // control point: 10 * 2 / 3 = 20 / 3 from the start, and 20 - 10 * 2 / 3 = 40 / 3 from the end.
  EXPECT_NEAR(c.p[0].x, 20.0 / 3, 1e-9);
  EXPECT_NEAR(c.p[0].y, 20.0 / 3, 1e-9);
  EXPECT_NEAR(c.p[1].x, 40.0 / 3, 1e-9);
}

TEST(PathParser, ArcFollowsTheCircleAndTheSweepFlag) {
  // Half circles of radius 5 from (0,0) to (10,0): sweep 1 bulges to negative y (y down), sweep 0 positive.
  for (int sweep : {0, 1}) {
    auto r = parsePath(sweep ? "M0 0 A5 5 0 0 1 10 0" : "M0 0 A5 5 0 0 0 10 0");
    ASSERT_TRUE(r.ok());
    const PathCommand& first = r.value()[1];
    // The half circle is split into two equal cubics, so the first ends at its top or bottom, (5,
    // -5) or (5, 5).
    Point mid = first.p[2];  // the quarter point
    EXPECT_NEAR(std::hypot(mid.x - 5, mid.y), 5, 1e-6);
    EXPECT_NEAR(mid.y, sweep ? -5 : 5, 1e-6);
  }
}

TEST(PathParser, TooSmallRadiiAreScaledUpToReachTheEnd) {
  auto r = parsePath("M0 0 A1 1 0 0 1 10 0");
  ASSERT_TRUE(r.ok());
  EXPECT_NEAR(r.value().back().p[2].x, 10, 1e-9);
  // A radius of 1 can't span a distance of 10, so it grows to the smallest that does, 5, which
  // puts the centre at (5, 0).
  EXPECT_NEAR(std::hypot(r.value()[1].p[2].x - 5, r.value()[1].p[2].y), 5, 1e-6);
}

TEST(PathParser, BadStringsAreRejectedWithAnOffset) {
  // In order: no move at the start, half a point, an unknown letter, a line with one number, a
  // flag that is neither 0 nor 1, numbers after a close, an exponent without digits, and a cubic
  // cut short.
  for (const char* bad : {"L10 10", "M10", "M10 10 X5 5", "M0 0 L5", "M0 0 A5 5 0 2 1 3 3", "M0 0 z 5 5", "M1e 5",
                          "M 0 0 C 1 2 3"}) {
    auto r = parsePath(bad);
    EXPECT_FALSE(r.ok()) << bad;
    if (!r.ok()) {
      EXPECT_NE(r.error().reason.find("offset"), std::string::npos) << r.error().reason;
    }
  }
  EXPECT_TRUE(parsePath("").ok());
}

}  // namespace
}  // namespace eq
