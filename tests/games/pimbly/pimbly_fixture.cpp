/*
 * Drives the game as a player would, through points on the stage. The constructor leaves it on the
 * title, and the first enter starts play, so a test calls enter before it touches a room. tap and
 * drop work out their point from the target's current bounds.
 */
#include "tests/games/pimbly/pimbly_fixture.h"

#include <filesystem>

#include "games/pimbly/pimbly_module.h"
#include "platform/display/leaves.h"
#include "platform/display/stage.h"

namespace eq::test {

PimblyGame::PimblyGame() {
  auto modules = std::make_shared<ModuleRegistry>();
  registerPimblyModule(*modules);
  rt_ = std::make_unique<TestRuntime>((std::filesystem::path(EQ_SOURCE_DIR) / "assets" / "movies").string(), modules);
  rt_->start("Game3");
  rt_->frame();
}

classic::ClassicGame& PimblyGame::game() {
  auto* g = dynamic_cast<classic::ClassicGame*>(rt_->rt().rootClip());
  if (!g) throw std::runtime_error("Game3's main clip is not a ClassicGame");
  return *g;
}

void PimblyGame::enter(const std::string& label) {
  if (!started_) {
    started_ = true;
    rt_->frame(10);  // the title arms its buttons 1 ms after it shows
    game().goto_play();
    rt_->frame(10);  // the strip arms 1 ms after "init"
  }
  game().gotoView(label);
  rt_->frame();
}

void PimblyGame::tap(const std::string& path) {
  // The press goes to a point, not to the object, so whatever lies on top at the middle takes it.
  Rect b = find<DisplayObject>(path)->boundsIn(nullptr);
  rt_->tap(Point{b.x + b.w / 2, b.y + b.h / 2});
}

void PimblyGame::tapTimes(const std::string& path, int times) {
  for (int i = 0; i < times; ++i) tap(path);
}

bool PimblyGame::drop(const std::string& item, const std::string& target) {
  Rect t = find<DisplayObject>(target)->boundsIn(nullptr);
  auto standIn = std::make_unique<Clip>();
  standIn->setName(item);
  standIn->addChild(std::make_unique<HitArea>(Rect::of(0, 0, 50, 50)));
  standIn->setPosition(t.x + t.w / 2 - 25, t.y + t.h / 2 - 25);
  DisplayObject* placed = rt_->stage().addChild(std::move(standIn));
  bool accepted = classic::resolveDrop(game(), *placed);
  // Taken off whether accepted or not, so it can't cover later taps.
  rt_->stage().removeChild(placed);
  return accepted;
}

void PimblyGame::playOut(const std::string& path, int limit) {
  // has comes before find, which throws if the clip has left the view.
  for (int i = 0; i < limit && has(path) && find(path)->isPlaying(); ++i) rt_->frame();
}

}  // namespace eq::test
