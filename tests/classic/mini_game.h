#pragma once
// A Runtime on virtual time running the mini classic game in movies/ (title,
// instructions, init, p1 p2 p6 p7 p8 p9, a document p30, the end screen).
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "classic/classic_engine.h"
#include "classic/classic_game.h"
#include "classic/inventory_strip.h"
#include "platform/base/log.h"
#include "platform/display/leaves.h"
#include "tests/support/test_runtime.h"

namespace eq::classic::test {

// Stands on frame 1 and stops on its last frame: targets and parts without puzzle logic.
class StopClip final : public Clip {
 public:
  explicit StopClip(const ClipInit& init) : Clip(init) {
    addFrameScript(1, [this] { stop(); });
    addFrameScript(totalFrames(), [this] { stop(); });
  }
};

inline std::string readText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

class MiniGame : public ::testing::Test {
 protected:
  static std::string folder() { return EQ_CLASSIC_MOVIES; }

  void SetUp() override {
    Log::setStderrEnabled(false);
    auto parsed = parseClassicContent(readText(folder() + "/mini_tables.json"), "mini_tables.json");
    ASSERT_TRUE(parsed.ok()) << parsed.error().message();
    auto content = std::make_shared<const ClassicContent>(parsed.value());
    auto modules = std::make_shared<ModuleRegistry>();
    modules->add("mini", [content](ClassRegistry& classes) {
      registerClassicEngine(classes, content);
      classes.add<StopClip>("StopClip");
    });
    rt_ = std::make_unique<eq::test::TestRuntime>(folder(), modules);
    rt_->start("MiniClassic");
    rt_->frame();
  }
  void TearDown() override { Log::setStderrEnabled(true); }

  ClassicGame& game() { return *dynamic_cast<ClassicGame*>(rt_->rt().rootClip()); }
  InventoryStrip& strip() { return game().strip(); }
  Var& var() { return game().var(); }
  std::string view() { return game().currentView(); }
  DisplayObject* find(const std::string& path) { return findByPath(game(), path); }
  Clip* clip(const std::string& path) { return dynamic_cast<Clip*>(find(path)); }
  std::string text(const std::string& name) {
    auto* t = dynamic_cast<TextField*>(game().childByName(name));
    return t ? t->text() : "<none>";
  }
  Point centre(const std::string& path) {
    DisplayObject* o = find(path);
    EXPECT_NE(o, nullptr) << path;
    return o ? o->boundsIn(nullptr).center() : Point{};
  }
  void tapAt(Point p) { rt_->tap(p); }
  void tap(const std::string& path) { tapAt(centre(path)); }
  void wait(double ms) {
    for (double t = 0; t < ms; t += rt_->rt().frameIntervalMs()) rt_->frame();
  }
  // From the title into "p1", with the strip armed.
  void play() {
    tap("playbtn");
    rt_->frame();
  }
  // Takes an item lying in the current view and waits for it to settle.
  void take(const std::string& name) {
    tap(name);
    wait(600);
  }
  // Presses at `from`, moves to `to` and releases there.
  void drag(Point from, Point to) {
    rt_->rt().pointerDown(from);
    rt_->frame();
    rt_->rt().pointerMove(to);
    rt_->frame();
    rt_->rt().pointerUp(to);
    rt_->frame();
  }
  bool playing(const std::string& sound) { return rt_->rt().mixer().isPlaying(sound); }
  // Gives the strip items iFrom..iCount, taken one after another from the current view.
  void giveItems(int count, int from = 1) {
    for (int k = from; k <= count; ++k) {
      auto item = game().context()->create<Clip>("Item");
      item->setName("i" + std::to_string(k));
      item->setPosition(400, 250);
      Clip* c = game().add(std::move(item));
      game().add_list_fun(*c);
      take(c->name());
    }
  }

  std::unique_ptr<eq::test::TestRuntime> rt_;
};

}  // namespace eq::classic::test
