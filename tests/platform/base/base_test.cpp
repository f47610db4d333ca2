#include <gtest/gtest.h>

#include <memory>

#include "platform/base/color.h"
#include "platform/base/geometry.h"
#include "platform/base/tracked.h"

namespace eq {
namespace {

TEST(ColorTest, ParsesHexFormsAndRefusesTheRest) {
  EXPECT_EQ(parseColor("#ff8800"), Color::rgb(0xff8800));
  EXPECT_EQ(parseColor("#F80"), Color::rgb(0xff8800));
  EXPECT_EQ(parseColor("#ff880080"), Color::rgb(0xff8800, 128 / 255.0));
  for (const char* bad : {"", "#", "ff8800", "#ff88", "#ff88001", "#gg0000", "#ff8800ff00", "red"})
    EXPECT_FALSE(parseColor(bad)) << bad;
}

TEST(GeometryTest, MatrixInverseUndoesRotationScaleAndTranslation) {
  Matrix m = Matrix::translateScale(30, -20, 2, 0.5, 30);
  Point p{7, 11};
  Point back = m.inverted().apply(m.apply(p));
  EXPECT_NEAR(back.x, 7, 1e-9);
  EXPECT_NEAR(back.y, 11, 1e-9);
  Matrix both = Matrix::translateScale(5, 0, 1, 1) * Matrix::translateScale(0, 0, 3, 3);  // scale, then move
  EXPECT_EQ(both.apply(Point{1, 1}), (Point{8, 3}));
  EXPECT_FALSE(Matrix::translateScale(0, 0, 0, 1).invertible());
}

TEST(GeometryTest, RectsAreHalfOpenAndEmptyUnitesAsIdentity) {
  Rect r = Rect::of(0, 0, 10, 10);
  EXPECT_TRUE(r.contains({0, 0}));
  EXPECT_FALSE(r.contains({10, 5}));
  EXPECT_FALSE(r.intersects(Rect::of(10, 0, 5, 5)));
  EXPECT_TRUE(Rect{}.united(r).contains({5, 5}));
  EXPECT_TRUE(r.intersected(Rect::of(20, 20, 1, 1)).empty);
  Rect u = r.united(Rect::of(-5, 5, 1, 20));
  EXPECT_EQ(u.x, -5);
  EXPECT_EQ(u.bottom(), 25);
}

TEST(TrackedTest, WeakRefsEndWithTheObjectOrItsRevokedLiveness) {
  auto obj = std::make_unique<Tracked>();
  WeakRef<Tracked> ref(obj.get());
  WeakRef<Tracked> copyOfObject;
  EXPECT_EQ(ref.get(), obj.get());
  Tracked copy(*obj);  // a copy is a new object with its own liveness
  WeakRef<Tracked> copyRef(&copy);
  obj->revokeLiveness();
  EXPECT_FALSE(ref);
  EXPECT_TRUE(copyRef);
  EXPECT_EQ(ref.address(), obj.get());
  obj.reset();
  EXPECT_TRUE(ref.expired());
  EXPECT_FALSE(copyOfObject);
}

}  // namespace
}  // namespace eq
