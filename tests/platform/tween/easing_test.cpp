/*
 * Feeds fixed inputs to ease() and checks the results against closed-form values, exact endpoints
 * and the symmetries that tie a family's curves together. Loops over the enum cast 0 to
 * kEasingCount - 1, so they need contiguous values from zero, and a curve added inside that range
 * is covered without edits. The last test sends easingName() output back through parseEasing().
 */
#include "platform/tween/easing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace eq {
namespace {

constexpr double kTol = 1e-12;

TEST(EasingTest, KnownPoints) {
  struct Case {
    Easing easing;
    double t, expected;
  };
  // Curves may leave the 0 to 1 range between their ends: BackIn at 0.5 is 0.25 * (1.35079 -
  // 1.70158), about -0.088, and ElasticOut at 0.1 is 1.25.
  const Case cases[] = {
      {Easing::Linear, 0.3, 0.3},
      {Easing::QuadIn, 0.5, 0.25},
      {Easing::QuadOut, 0.5, 0.75},
      {Easing::CubicOut, 0.5, 0.875},
      {Easing::SineOut, 0.5, std::sqrt(0.5)},
      {Easing::ExpoIn, 0.5, std::pow(2, -5)},
      {Easing::ExpoOut, 0.5, 1 - std::pow(2, -5)},
      {Easing::CircIn, 0.5, 1 - std::sqrt(0.75)},
      {Easing::BackIn, 0.5, 0.25 * (2.70158 * 0.5 - 1.70158)},
      {Easing::ElasticOut, 0.1, 1.25},
      {Easing::BounceOut, 0.2, 7.5625 * 0.04},
      {Easing::BounceOut, 0.5, 0.765625},
      {Easing::BounceOut, 1.0, 1.0},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(ease(c.easing, c.t), c.expected, kTol) << easingName(c.easing) << " at " << c.t;
  }
}

TEST(EasingTest, EveryCurveHitsEndpointsExactlyAndClamps) {
  for (int i = 0; i < kEasingCount; ++i) {
    const Easing e = static_cast<Easing>(i);
    SCOPED_TRACE(easingName(e));
    EXPECT_EQ(ease(e, 0), 0.0);
    EXPECT_EQ(ease(e, 1), 1.0);
    EXPECT_EQ(ease(e, -0.5), 0.0);
    EXPECT_EQ(ease(e, 3), 1.0);
    // NaN fails every ordered comparison, so a clamp built just from t < 0 and t > 1 would let it
    // through.
    EXPECT_EQ(ease(e, std::numeric_limits<double>::quiet_NaN()), 0.0);
  }
}

// In and Out of one family mirror each other, InOut mirrors itself, and InOut is made
// of half-size In and Out (back and elastic InOut use their own overshoot and period).
TEST(EasingTest, FamiliesAreConsistent) {
  struct Family {
    Easing in, out, inOut;
    bool madeOfHalves = true;
  };
  const Family families[] = {
      {Easing::QuadIn, Easing::QuadOut, Easing::QuadInOut},
      {Easing::CubicIn, Easing::CubicOut, Easing::CubicInOut},
      {Easing::SineIn, Easing::SineOut, Easing::SineInOut},
      {Easing::ExpoIn, Easing::ExpoOut, Easing::ExpoInOut},
      {Easing::CircIn, Easing::CircOut, Easing::CircInOut},
      {Easing::BackIn, Easing::BackOut, Easing::BackInOut, false},
      {Easing::ElasticIn, Easing::ElasticOut, Easing::ElasticInOut, false},
      {Easing::BounceIn, Easing::BounceOut, Easing::BounceInOut},
  };
  for (const Family& f : families) {
    SCOPED_TRACE(easingName(f.inOut));
    for (double t = 0.05; t < 1; t += 0.1) {
      EXPECT_NEAR(ease(f.in, t), 1 - ease(f.out, 1 - t), 1e-9) << t;
      EXPECT_NEAR(ease(f.inOut, t), 1 - ease(f.inOut, 1 - t), 1e-9) << t;
    }
    if (!f.madeOfHalves) continue;
    // With the quad family, In(0.4) is 0.16, so InOut(0.2) is 0.08; Out(0.6) is 0.84, so
    // InOut(0.8) is 0.92.
    EXPECT_NEAR(ease(f.inOut, 0.2), ease(f.in, 0.4) / 2, 1e-9);
    EXPECT_NEAR(ease(f.inOut, 0.8), 0.5 + ease(f.out, 0.6) / 2, 1e-9);
  }
}

TEST(EasingTest, NamesRoundTripAndUnknownNamesAreRejected) {
  for (int i = 0; i < kEasingCount; ++i) {
    const Easing e = static_cast<Easing>(i);
    Easing parsed = Easing::Linear;
    ASSERT_TRUE(parseEasing(easingName(e), parsed)) << easingName(e);
    EXPECT_EQ(parsed, e);
  }
  Easing parsed = Easing::Linear;
  EXPECT_TRUE(parseEasing("BOUNCEOUT", parsed));
  EXPECT_EQ(parsed, Easing::BounceOut);
  EXPECT_EQ(std::string(easingName(Easing::QuadOut)), "quadOut");

  for (const char* bad : {"", "quad", "quadOutX", "bounce out", "elasticOut "}) {
    // Starts from a value other than the enum's Linear default used above, so a failed parse that
    // overwrote its output would show.
    Easing untouched = Easing::CircIn;
    EXPECT_FALSE(parseEasing(bad, untouched)) << '"' << bad << '"';
    EXPECT_EQ(untouched, Easing::CircIn);
  }
}

}  // namespace
}  // namespace eq
