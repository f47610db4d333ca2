// SDL's mouse events, made by hand, through the backend's translation into a runtime: a
// drag that leaves the window with the button held is cancelled there, and stays
// cancelled if the mouse comes back before the release.
#include "platform/backend_sdl/sdl_events.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/display/leaves.h"
#include "tests/support/movie_builder.h"
#include "tests/support/test_runtime.h"

namespace eq::sdl {
namespace {

constexpr double kWindowW = 600, kWindowH = 450;  // the 400 x 300 stage at 1.5

SDL_Event motion(int x, int y, bool held) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.x = x, e.motion.y = y;
  e.motion.state = held ? SDL_BUTTON_LMASK : 0;
  return e;
}

SDL_Event button(Uint32 type, int x, int y) {
  SDL_Event e{};
  e.type = type;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.x = x, e.button.y = y;
  return e;
}

SDL_Event windowLeft() {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = SDL_WINDOWEVENT_LEAVE;
  return e;
}

// An item dragged from its home at (20, 20) and a target at (300, 200), both 40 x 40 on
// the stage, with the strip's rules: a release over the target while dragging is a drop,
// the pointer leaving the stage puts the item back.
class DragAcrossTheWindowEdge : public ::testing::Test, public Tracked {
 protected:
  DragAcrossTheWindowEdge() : runtime_(folder_.path(), std::make_shared<ModuleRegistry>()) {
    folder_.writeMovie("Empty", test::movieJson({{"root", test::clipSymbol(1)}}, "root"));
    runtime_.start("Empty");
    Stage& stage = runtime_.stage();
    item_ = addBox("item", 20, 20);
    target_ = addBox("target", 300, 200);
    item_->bind(EventType::Press, this, &DragAcrossTheWindowEdge::onPress);
    stage.bind(EventType::Release, this, &DragAcrossTheWindowEdge::onRelease);
    stage.bind(EventType::PointerLeave, this, &DragAcrossTheWindowEdge::onLeave);
  }

  DisplayObject* addBox(const std::string& name, double x, double y) {
    auto o = std::make_unique<DisplayObject>();
    o->setName(name);
    o->setPosition(x, y);
    o->addChild(std::make_unique<HitArea>(Rect::of(0, 0, 40, 40)));
    return runtime_.stage().addChild(std::move(o));
  }

  void onPress() {
    dragging_ = true;
    runtime_.stage().startDrag(item_, true);
  }
  void onRelease() {
    ++releases_;
    if (!dragging_) return;
    runtime_.stage().stopDrag();
    dragging_ = false;
    if (item_->x() >= 300 && item_->x() < 340 && item_->y() >= 200 && item_->y() < 240) ++drops_;
    item_->setPosition(20, 20);
  }
  void onLeave() {
    ++leaves_;
    runtime_.stage().stopDrag();
    dragging_ = false;
    item_->setPosition(20, 20);
  }

  // Translates one event and runs the frame that dispatches it.
  void send(const SDL_Event& e) {
    deliverPointerEvent(e, translator_, kWindowW, kWindowH, runtime_.rt());
    runtime_.frame();
  }

  test::TempMovieFolder folder_;
  test::TestRuntime runtime_;
  PointerTranslator translator_;
  DisplayObject* item_ = nullptr;
  DisplayObject* target_ = nullptr;
  bool dragging_ = false;
  int releases_ = 0, drops_ = 0, leaves_ = 0;
};

TEST_F(DragAcrossTheWindowEdge, InsideTheWindowTheDropLands) {
  send(button(SDL_MOUSEBUTTONDOWN, 45, 45));  // stage (30, 30): on the item
  send(motion(480, 330, true));               // stage (320, 220): over the target
  EXPECT_TRUE(dragging_);
  send(button(SDL_MOUSEBUTTONUP, 480, 330));
  EXPECT_EQ(drops_, 1);
  EXPECT_EQ(leaves_, 0);
}

// Out past each edge of the window, the button still held: the first report out there
// leaves the stage and nothing after it reaches the stage until the mouse is back.
TEST_F(DragAcrossTheWindowEdge, LeavingWithTheButtonHeldCancelsTheDrag) {
  struct Out {
    const char* edge;
    int x, y;
  } const outs[] = {{"left", -1, 200}, {"top", 300, -5}, {"right", 600, 200}, {"bottom", 300, 450}, {"far", 2000, 900}};
  for (const Out& out : outs) {
    SCOPED_TRACE(out.edge);
    leaves_ = releases_ = 0;
    send(button(SDL_MOUSEBUTTONDOWN, 45, 45));
    send(motion(300, 200, true));
    ASSERT_TRUE(dragging_);
    send(motion(out.x, out.y, true));
    EXPECT_FALSE(dragging_);
    EXPECT_EQ(leaves_, 1);
    EXPECT_EQ(item_->x(), 20);
    send(motion(out.x < 0 ? out.x - 10 : out.x + 10, out.y < 0 ? out.y - 10 : out.y + 10, true));  // further out
    send(button(SDL_MOUSEBUTTONUP, out.x, out.y));
    send(windowLeft());  // what the window system says after the release out there
    EXPECT_EQ(leaves_, 1);
    EXPECT_EQ(releases_, 0);
    EXPECT_EQ(item_->x(), 20);
    send(motion(100, 100, false));  // back in for the next edge
  }
  EXPECT_EQ(drops_, 0);
}

TEST_F(DragAcrossTheWindowEdge, ComingBackBeforeTheReleaseStaysCancelled) {
  send(button(SDL_MOUSEBUTTONDOWN, 45, 45));
  send(motion(-20, 100, true));
  EXPECT_EQ(leaves_, 1);
  send(motion(480, 330, true));  // back in, over the target, the button still held
  EXPECT_FALSE(dragging_);
  EXPECT_EQ(item_->x(), 20);  // the item stays home instead of following the pointer
  send(button(SDL_MOUSEBUTTONUP, 480, 330));
  EXPECT_EQ(releases_, 1);  // the release is the stage's again, but no drag is under way
  EXPECT_EQ(drops_, 0);
  EXPECT_EQ(leaves_, 1);
  // A later drag works as before.
  send(button(SDL_MOUSEBUTTONDOWN, 45, 45));
  send(motion(480, 330, true));
  send(button(SDL_MOUSEBUTTONUP, 480, 330));
  EXPECT_EQ(drops_, 1);
}

}  // namespace
}  // namespace eq::sdl
