#include "platform/display/stage.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/display/leaves.h"
#include "tests/platform/display/test_library.h"

namespace eq {
namespace {

using Lines = std::vector<std::string>;

// Writes "<object>:<event> t=<target>" for each event it hears.
struct Recorder : Tracked {
  Lines lines;
  void on(Event& e) {
    lines.push_back(e.currentTarget->name() + ":" + eventTypeName(e.type) + " t=" + e.target->name());
  }
  void listen(DisplayObject* o, std::initializer_list<EventType> types) {
    for (EventType t : types) o->bind(t, this, &Recorder::on);
  }
};

DisplayObject* addBox(DisplayObject* parent, const std::string& name, double x, double y, double w, double h) {
  auto o = std::make_unique<DisplayObject>();
  o->setName(name);
  o->setPosition(x, y);
  o->addChild(std::make_unique<HitArea>(Rect::of(0, 0, w, h)));
  return parent->addChild(std::move(o));
}

// stage
//   root
//     panel > button (10,10 50x50)
//     picture: a shape leaf at (300,200) 50x50, straight in root
//     hidden (invisible, 200,0 100x100)
//     locked (input lock, 100,100) > lockedButton (50x50)
//     squashed (scaleX 0, 0,0 50x50)
//     sparkle (taps pass through, on top, over the button 30,30 50x50)
class StageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    stage_.setName("stage");
    root_ = stage_.addChild(std::make_unique<DisplayObject>());
    root_->setName("root");
    panel_ = root_->addChild(std::make_unique<DisplayObject>());
    panel_->setName("panel");
    button_ = addBox(panel_, "button", 10, 10, 50, 50);
    auto art = std::make_shared<ShapeArt>();
    art->bounds = Rect::of(0, 0, 50, 50);
    DisplayObject* picture = root_->addChild(std::make_unique<Graphic>(art));
    picture->setPosition(300, 200);
    addBox(root_, "hidden", 200, 0, 100, 100)->setVisible(false);
    locked_ = addBox(root_, "locked", 100, 100, 0, 0);
    lockedButton_ = addBox(locked_, "lockedButton", 0, 0, 50, 50);
    locked_->setPointerEnabled(false);
    locked_->setChildrenPointerEnabled(false);
    addBox(root_, "squashed", 0, 0, 50, 50)->setScaleX(0);
    addBox(root_, "sparkle", 30, 30, 50, 50)->setHitTestable(false);
  }

  Stage stage_{400, 300, 25};
  DisplayObject* root_ = nullptr;
  DisplayObject* panel_ = nullptr;
  DisplayObject* button_ = nullptr;
  DisplayObject* locked_ = nullptr;
  DisplayObject* lockedButton_ = nullptr;
  Recorder rec_;
};

TEST_F(StageTest, HitTestFindsInnermostOpenVisibleContainer) {
  struct Case {
    Point p;
    const char* target;
  } cases[] = {
      {{20, 20}, "button"},   // inside the hit leaf: its container is the target
      {{59, 59}, "button"},   // under the sparkle too: decoration lets taps through
      {{60, 60}, "stage"},    // right and bottom edges are outside (the sparkle is not hit)
      {{5, 5}, "stage"},      // under the squashed box only
      {{310, 210}, "root"},   // art straight in root makes root the target
      {{250, 50}, "stage"},   // invisible objects are skipped
      {{120, 120}, "root"},   // the locked subtree passes the hit to its nearest open ancestor
  };
  for (const Case& c : cases) {
    DisplayObject* hit = stage_.hitTest(c.p);
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->name(), c.target) << "at " << c.p.x << "," << c.p.y;
  }
  // Only the children closed: the lock's own container still takes the hit.
  locked_->setPointerEnabled(true);
  EXPECT_EQ(stage_.hitTest({120, 120}), locked_);
  // Only the object itself off: its children still take hits.
  panel_->setPointerEnabled(false);
  EXPECT_EQ(stage_.hitTest({20, 20}), button_);
  button_->setPointerEnabled(false);
  EXPECT_EQ(stage_.hitTest({20, 20}), root_);
}

TEST_F(StageTest, PressReleaseClickBubbleFromTargetToStage) {
  rec_.listen(button_, {EventType::Press, EventType::Release, EventType::Click});
  rec_.listen(panel_, {EventType::Click});
  rec_.listen(&stage_, {EventType::Press, EventType::Release, EventType::Click});
  stage_.pointerDown({20, 20});
  stage_.pointerUp({30, 30});
  EXPECT_EQ(rec_.lines, (Lines{"button:press t=button", "stage:press t=button", "button:release t=button",
                               "stage:release t=button", "button:click t=button", "panel:click t=button",
                               "stage:click t=button"}));

  // Press and release on different objects: no click anywhere.
  rec_.lines.clear();
  stage_.pointerDown({20, 20});
  stage_.pointerUp({200, 200});
  stage_.pointerDown({200, 200});
  stage_.pointerUp({20, 20});
  EXPECT_EQ(rec_.lines, (Lines{"button:press t=button", "stage:press t=button", "stage:release t=stage",
                               "stage:press t=stage", "button:release t=button", "stage:release t=button"}));
}

TEST_F(StageTest, WheelGoesToTheTargetUnderThePointerAndBubbles) {
  std::vector<double> notches;
  struct Notches : Tracked {
    std::vector<double>* out;
    void on(Event& e) { out->push_back(e.wheel); }
  } heard;
  heard.out = &notches;
  rec_.listen(button_, {EventType::Wheel});
  rec_.listen(&stage_, {EventType::Wheel});
  panel_->bind(EventType::Wheel, &heard, &Notches::on);
  stage_.pointerWheel({20, 20}, 1.5);
  stage_.pointerWheel({200, 200}, -1);
  EXPECT_EQ(rec_.lines, (Lines{"button:wheel t=button", "stage:wheel t=button", "stage:wheel t=stage"}));
  EXPECT_EQ(notches, std::vector<double>{1.5});
  EXPECT_EQ(stage_.pointer().x, 200);
}

// Outside its parent's mask a child takes no hit; the mask's own art takes none anywhere,
// even placed in front of what it masks.
TEST_F(StageTest, MasksLimitHitsAndAreNeverHitThemselves) {
  DisplayObject* row = root_->addChild(std::make_unique<DisplayObject>());
  row->setName("row");
  addBox(row, "near", 200, 240, 40, 40);
  addBox(row, "far", 320, 240, 40, 40);
  DisplayObject* window = addBox(root_, "window", 180, 230, 120, 60);
  row->setMask(window);
  EXPECT_TRUE(window->isMask());
  EXPECT_EQ(stage_.hitTest({220, 260})->name(), "near");
  EXPECT_EQ(stage_.hitTest({340, 260})->name(), "stage");  // drawn outside the window: clipped
  EXPECT_EQ(stage_.hitTest({190, 235})->name(), "stage");  // the window alone
  row->setMask(nullptr);
  EXPECT_FALSE(window->isMask());
  EXPECT_EQ(stage_.hitTest({340, 260})->name(), "far");
  EXPECT_EQ(stage_.hitTest({190, 235})->name(), "window");
}

TEST_F(StageTest, InputLockStillLetsStageHandlersRun) {
  rec_.listen(lockedButton_, {EventType::Press, EventType::Click});
  rec_.listen(locked_, {EventType::Press});
  rec_.listen(root_, {EventType::Press});
  rec_.listen(&stage_, {EventType::Press});
  stage_.pointerDown({120, 120});
  EXPECT_EQ(rec_.lines, (Lines{"root:press t=root", "stage:press t=root"}));
}

TEST_F(StageTest, RollOverOutMoveAndPointerLeave) {
  for (DisplayObject* o : {button_, panel_, root_})
    rec_.listen(o, {EventType::RollOver, EventType::RollOut});
  rec_.listen(&stage_, {EventType::Move, EventType::PointerLeave, EventType::RollOut});
  rec_.listen(button_, {EventType::Move});
  button_->setHandCursor(true);

  stage_.pointerMove({20, 20});
  EXPECT_EQ(rec_.lines, (Lines{"root:rollOver t=root", "panel:rollOver t=panel", "button:rollOver t=button",
                               "button:move t=button", "stage:move t=button"}));
  EXPECT_TRUE(stage_.wantsHandCursor());
  rec_.lines.clear();
  stage_.pointerMove({25, 25});  // still inside: no roll events
  EXPECT_EQ(rec_.lines, (Lines{"button:move t=button", "stage:move t=button"}));
  rec_.lines.clear();
  stage_.pointerMove({120, 120});  // over the locked part: root is the target
  EXPECT_EQ(rec_.lines, (Lines{"button:rollOut t=button", "panel:rollOut t=panel", "stage:move t=root"}));
  EXPECT_FALSE(stage_.wantsHandCursor());
  rec_.lines.clear();
  stage_.pointerLeave();
  EXPECT_EQ(rec_.lines, (Lines{"root:rollOut t=root", "stage:rollOut t=stage", "stage:pointerLeave t=stage"}));
  EXPECT_FALSE(stage_.pointerInside());

  // The tree changes under a still pointer: refreshHover notices.
  stage_.pointerMove({20, 20});
  rec_.lines.clear();
  button_->setVisible(false);
  stage_.refreshHover();
  EXPECT_EQ(rec_.lines, (Lines{"button:rollOut t=button", "panel:rollOut t=panel", "root:rollOut t=root"}));
}

TEST_F(StageTest, DragKeepsOffsetOrLocksOrigin) {
  DisplayObject* scaled = root_->addChild(std::make_unique<DisplayObject>());
  scaled->setScaleX(2);
  scaled->setScaleY(2);
  DisplayObject* token = addBox(scaled, "token", 50, 50, 10, 10);  // stage 100..120

  stage_.pointerDown({110, 104});
  stage_.startDrag(token);
  EXPECT_EQ(token->x(), 50);  // starting does not jump
  stage_.pointerMove({210, 204});
  EXPECT_DOUBLE_EQ(token->x(), 100);
  EXPECT_DOUBLE_EQ(token->y(), 100);
  EXPECT_EQ(stage_.dragged(), token);
  stage_.stopDrag();
  stage_.pointerMove({0, 0});
  EXPECT_DOUBLE_EQ(token->x(), 100);

  stage_.pointerMove({40, 60});
  stage_.startDrag(token, true);
  EXPECT_DOUBLE_EQ(token->x(), 20);
  EXPECT_DOUBLE_EQ(token->y(), 30);
  stage_.pointerMove({100, 100});
  EXPECT_DOUBLE_EQ(token->x(), 50);
  EXPECT_DOUBLE_EQ(token->y(), 50);
  // The dragged object is discarded: the drag ends quietly.
  discard(scaled->removeChild(token), &stage_);
  stage_.pointerMove({10, 10});
  EXPECT_EQ(stage_.dragged(), nullptr);
}

// A button clip whose click moves its parent to a frame outside the button's span.
class SelfRemovingButton : public Clip {
 public:
  SelfRemovingButton(const ClipInit& init, Lines& log) : Clip(init), log_(log) {
    addChild(std::make_unique<HitArea>(Rect::of(0, 0, 50, 50)));
    bind(EventType::Click, this, &SelfRemovingButton::onClick);
    bind(EventType::Release, this, &SelfRemovingButton::onRelease);
  }
  void onRelease() { log_.push_back("release"); }
  void onClick(Event& e) {
    static_cast<Clip*>(parent())->gotoAndStop(2);
    log_.push_back("click done, target " + e.target->name());  // memory lives until disposal
  }

 private:
  Lines& log_;
};

class ButtonLibrary : public InstanceFactory {
 public:
  explicit ButtonLibrary(Lines& log) : log_(log) {}
  std::unique_ptr<DisplayObject> createInstance(const std::string& symbol) override {
    return std::make_unique<SelfRemovingButton>(ClipInit{nullptr, this, symbol}, log_);
  }

 private:
  Lines& log_;
};

TEST(StageDiscardTest, HandlerThatDiscardsItsOwnClipReturnsSafely) {
  Lines log;
  ButtonLibrary lib(log);
  auto tl = std::make_shared<Timeline>();
  tl->frameCount = 2;
  tl->placements.push_back(test::placement("Button", "button", 1, 1));
  Stage stage(400, 300, 25);
  stage.setName("stage");
  auto* room = static_cast<Clip*>(stage.addChild(std::make_unique<Clip>(ClipInit{tl, &lib, "Room"})));
  room->setName("room");
  Recorder rec;
  rec.listen(room, {EventType::Click});
  rec.listen(&stage, {EventType::Click, EventType::Release});

  stage.pointerMove({20, 20});
  stage.pointerDown({20, 20});
  stage.pointerUp({20, 20});
  EXPECT_EQ(room->currentFrame(), 2);
  EXPECT_EQ(room->childByName("button"), nullptr);
  EXPECT_EQ(log, (Lines{"release", "click done, target button"}));
  // Bubbling went on past the discarded button.
  EXPECT_EQ(rec.lines, (Lines{"stage:release t=button", "room:click t=button", "stage:click t=button"}));
  stage.disposeParked();
  EXPECT_EQ(stage.hitTest({20, 20}), &stage);
}

}  // namespace
}  // namespace eq
