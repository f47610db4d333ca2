/*
 * Turns object paths into pointer input on a running movie and advances frames so that its effects
 * can be checked. Paths are resolved from the main clip, centre() makes a stage point of the
 * object found, and the taps, presses and drags are sent there. SetUp() has to succeed before any
 * of this, because the helpers all reach the movie through the runtime it creates.
 */
#include "tests/games/vantor/vantor_game.h"

#include <filesystem>

#include "games/vantor/vantor_module.h"
#include "platform/base/log.h"
#include "platform/display/leaves.h"
#include "platform/movie/movie_context.h"

namespace eq::test {

void VantorGame::SetUp() {
  Log::setStderrEnabled(false);
  auto modules = std::make_shared<ModuleRegistry>();
  registerVantorModule(*modules);
  rt_ = std::make_unique<TestRuntime>((std::filesystem::path(EQ_SOURCE_DIR) / "assets" / "movies").string(), modules);
  rt_->start("Game2");
  rt_->frame();
  // game() dereferences this same cast unchecked, so a wrong root clip has to stop the test here.
  ASSERT_NE(dynamic_cast<classic::ClassicGame*>(rt_->rt().rootClip()), nullptr);
}

void VantorGame::TearDown() { Log::setStderrEnabled(true); }

classic::ClassicGame& VantorGame::game() { return *dynamic_cast<classic::ClassicGame*>(rt_->rt().rootClip()); }

DisplayObject* VantorGame::find(const std::string& path) { return findByPath(game(), path); }

Clip* VantorGame::clip(const std::string& path) { return dynamic_cast<Clip*>(find(path)); }

void VantorGame::play() {
  tap("playbtn");
  frames(2);
  ASSERT_EQ(view(), "p1");
}

void VantorGame::enter(const std::string& label) {
  game().gotoView(label);
  rt_->frame();
}

void VantorGame::wait(double ms) {
  // Runs whole frames until at least ms has passed: at 40 ms a frame, 350 takes nine frames, or
  // 360 ms.
  for (double t = 0; t < ms; t += rt_->rt().frameIntervalMs()) rt_->frame();
}

Point VantorGame::centre(const std::string& path) {
  DisplayObject* o = find(path);
  if (!o) {
    ADD_FAILURE() << "no " << path << " on " << view();
    return {};
  }
  return o->boundsIn(nullptr).center();
}

void VantorGame::tap(const std::string& path) { rt_->tap(centre(path)); }

void VantorGame::press(const std::string& path, int count) {
  for (int i = 0; i < count; ++i) tap(path);
}

void VantorGame::drag(const std::string& from, const std::string& to) {
  // Both points are measured before the press, since the dragged object may move afterwards.
  Point a = centre(from), b = centre(to);
  rt_->rt().pointerDown(a);
  rt_->frame();
  rt_->rt().pointerMove(b);
  rt_->frame();
  rt_->rt().pointerUp(b);
  rt_->frame();
}

void VantorGame::give(const std::string& item) {
  auto made = game().context()->create<Clip>("Item_" + item);
  ASSERT_TRUE(made) << "no symbol Item_" << item;
  // The name is what lets tap(item) find the clip, and later its place in the strip.
  made->setName(item);
  made->setPosition(380, 200);
  Clip* c = game().add(std::move(made));
  game().add_list_fun(*c);
  tap(item);
  wait(600);
  ASSERT_TRUE(inStrip(item)) << item;
}

bool VantorGame::playing(const std::string& sound) { return rt_->rt().mixer().isPlaying(sound); }

}  // namespace eq::test
