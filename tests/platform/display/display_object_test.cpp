/*
 * Checks the geometry and the tree operations of display objects against hand-computed numbers.
 * The geometry cases share a small tree, rebuilt for each test, in which a rotated object sits
 * inside a scaled one, so a wrong order of transforms shows up as a wrong coordinate. The last
 * test builds its own named tree and looks objects up by dotted path, then moves one to a new
 * parent.
 */
#include "platform/display/display_object.h"

#include <gtest/gtest.h>

#include "platform/display/leaves.h"
#include "platform/display/stage.h"

namespace eq {
namespace {

void expectRect(const Rect& r, double x, double y, double w, double h) {
  EXPECT_FALSE(r.empty);
  EXPECT_NEAR(r.x, x, 1e-9);
  EXPECT_NEAR(r.y, y, 1e-9);
  EXPECT_NEAR(r.w, w, 1e-9);
  EXPECT_NEAR(r.h, h, 1e-9);
}

// The object has no extent of its own; its size comes from the HitArea child at its origin, so
// moving or scaling it leaves localBounds unchanged. The caller gets ownership and hands it on
// through addChild.
std::unique_ptr<DisplayObject> box(double x, double y, double w, double h, const std::string& name = "") {
  auto o = std::make_unique<DisplayObject>();
  o->addChild(std::make_unique<HitArea>(Rect::of(0, 0, w, h)));
  o->setPosition(x, y);
  o->setName(name);
  return o;
}

// stage > outer (at 100,50, scale 2) > inner (at 10,10, rotated 90) > 20x10 box
class GeometryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    outer_ = stage_.addChild(std::make_unique<DisplayObject>());
    outer_->setPosition(100, 50);
    outer_->setScaleX(2);
    outer_->setScaleY(2);
    inner_ = outer_->addChild(box(10, 10, 20, 10));
    inner_->setRotation(90);
  }
  Stage stage_{400, 300, 25};
  // Non-owning: the tree under stage_ owns both objects.
  DisplayObject* outer_ = nullptr;
  DisplayObject* inner_ = nullptr;
};

TEST_F(GeometryTest, LocalToStageAndBackRoundTrip) {
  Point s = inner_->localToStage({20, 0});  // rotated 90: local +x points down
  EXPECT_NEAR(s.x, 100 + 2 * 10, 1e-9);
  EXPECT_NEAR(s.y, 50 + 2 * (10 + 20), 1e-9);
  Point back = inner_->stageToLocal(s);
  EXPECT_NEAR(back.x, 20, 1e-9);
  EXPECT_NEAR(back.y, 0, 1e-9);
}

TEST_F(GeometryTest, BoundsInAnotherObjectsSpace) {
  expectRect(inner_->localBounds(), 0, 0, 20, 10);
  // A quarter turn maps local (x, y) to (-y, x), so the 20x10 box spans x -10..0 and y 0..20;
  // adding the position (10,10) gives 0..10 and 10..30.
  expectRect(inner_->boundsIn(outer_), 0, 10, 10, 20);   // rotated about its origin at (10,10)
  expectRect(inner_->boundsIn(nullptr), 100, 70, 20, 40);
  expectRect(inner_->boundsIn(inner_), 0, 0, 20, 10);
  DisplayObject* sibling = outer_->addChild(box(50, 50, 5, 5));
  expectRect(inner_->boundsIn(sibling), -50, -40, 10, 20);
  // Union of inner at (0,10)-(10,30) and the sibling at (50,50)-(55,55). Width is measured in the
  // parent's space, hence 55 * 2 = 110 below.
  expectRect(outer_->localBounds(), 0, 10, 55, 45);
  EXPECT_NEAR(outer_->width(), 110, 1e-9);
}

TEST_F(GeometryTest, SetWidthAndHeightRescale) {
  DisplayObject* b = stage_.addChild(box(0, 0, 40, 20));
  b->setWidth(100);
  b->setHeight(10);
  EXPECT_DOUBLE_EQ(b->scaleX(), 2.5);
  EXPECT_DOUBLE_EQ(b->scaleY(), 0.5);
  EXPECT_DOUBLE_EQ(b->width(), 100);
  EXPECT_DOUBLE_EQ(b->height(), 10);
  DisplayObject empty;
  empty.setWidth(50);  // nothing to scale
  EXPECT_EQ(empty.scaleX(), 1);
}

TEST_F(GeometryTest, OverlapsComparesStageBounds) {
  DisplayObject* a = stage_.addChild(box(0, 0, 10, 10));
  DisplayObject* b = stage_.addChild(box(9, 9, 10, 10));
  DisplayObject* c = stage_.addChild(box(10, 0, 10, 10));  // touches a's edge only
  EXPECT_TRUE(a->overlaps(*b));
  EXPECT_TRUE(b->overlaps(*a));
  EXPECT_FALSE(a->overlaps(*c));
  EXPECT_TRUE(inner_->overlaps(*outer_));
  b->setPosition(100, 70);  // inside inner's stage bounds, though in another branch
  EXPECT_TRUE(b->overlaps(*inner_));
}

TEST(DisplayTreeTest, PathsFindFrontMostVisibleMatch) {
  Stage stage(400, 300, 25);
  DisplayObject* room = stage.addChild(box(0, 0, 1, 1, "room"));
  DisplayObject* back = room->addChild(box(0, 0, 1, 1, "door"));
  back->addChild(box(0, 0, 1, 1, "knob"));
  DisplayObject* front = room->addChild(box(0, 0, 1, 1, "door"));
  DisplayObject* frontKnob = front->addChild(box(0, 0, 1, 1, "knob"));
  // A path may start at any depth, so "door.knob" matches without "room".
  EXPECT_EQ(findByPath(stage, "door.knob"), frontKnob);
  EXPECT_EQ(findByPath(stage, "room.door.knob"), frontKnob);
  front->setVisible(false);
  EXPECT_EQ(findByPath(stage, "door"), back);
  // Unlike findByPath, this also counts the knob under the hidden door.
  EXPECT_EQ(findAllByPath(stage, "knob").size(), 2u);
  EXPECT_EQ(findByPath(stage, "door..knob"), nullptr);
  EXPECT_EQ(findByPath(stage, ""), nullptr);
  EXPECT_EQ(pathOf(*frontKnob), "room.door.knob");

  // adopt moves within the tree and refuses cycles.
  room->adopt(frontKnob);
  EXPECT_EQ(frontKnob->parent(), room);
  // Room is already frontKnob's parent, so this call must leave the tree as it is.
  frontKnob->adopt(room);
  EXPECT_EQ(room->parent(), &stage);
}

}  // namespace
}  // namespace eq
