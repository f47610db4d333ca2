// The scene tour of Quenby's real movie: in a fresh game, every tap area of every main
// scene and zoom view routes to the view it is named after, the down button of every
// zoom view returns to the main scene entered last, and every map marker leads to its
// scene. A tap area that other art covers fails here with what covers it.
#include <gtest/gtest.h>

#include <set>

#include "games/quenby/chrome_clips.h"
#include "games/quenby/quenby_module.h"
#include "platform/base/log.h"
#include "platform/display/stage.h"
#include "saving/game_mc.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_runtime.h"

namespace eq::test {
namespace {

using saving::GameMc;

class QuenbyTour : public TempFolderTest {
 protected:
  void SetUp() override {
    TempFolderTest::SetUp();
    auto modules = std::make_shared<ModuleRegistry>();
    registerQuenbyModule(*modules);
    rt_ = std::make_unique<TestRuntime>(std::string(EQ_SOURCE_DIR) + "/assets/movies", modules, folder_);
    rt_->start("Game4");
    rt_->frame();
    game_ = dynamic_cast<GameMc*>(findByPath(*rt_->rt().rootClip(), "gameMc"));
    ASSERT_NE(game_, nullptr);
    DisplayObject* play = game_->childByName("playbtn");
    ASSERT_NE(play, nullptr);
    tapOn(*play);
    wait(500);
    ASSERT_EQ(game_->currentLabel(), "main1");
  }

  void wait(double ms) {
    for (double t = 0; t < ms; t += rt_->rt().frameIntervalMs()) rt_->frame();
  }
  void tapOn(DisplayObject& o) { rt_->tap(o.boundsIn(nullptr).center()); }
  void enter(const std::string& label) {
    game_->gotoAndStop(std::string_view(label));
    rt_->frame();
  }
  // The tap areas and buttons of the frame shown now, by name.
  std::vector<std::string> waysOut() {
    std::vector<std::string> out;
    for (size_t i = 0; i < game_->numChildren(); ++i) {
      DisplayObject* c = game_->childAt(i);
      const std::string& n = c->name();
      bool way = n.find("zoom") != std::string::npos || saving::familyNumber(n, "main", 10) != 0;
      if (way && c->effectivelyVisible() && c->hitTestable()) out.push_back(n);
    }
    return out;
  }
  // Taps `name` and expects to land on the view of that name.
  void follow(const std::string& from, const std::string& name) {
    DisplayObject* o = game_->childByName(name);
    ASSERT_NE(o, nullptr);
    Point p = o->boundsIn(nullptr).center();
    DisplayObject* hit = rt_->stage().hitTest(p);
    ASSERT_TRUE(hit == o || (hit && o->contains(hit)))
        << "\"" << from << "\": '" << name << "' is covered at " << p.x << "," << p.y << " by '"
        << (hit ? pathOf(*hit) : "nothing") << "'";
    rt_->tap(p);
    EXPECT_EQ(game_->currentLabel(), name) << "from \"" << from << "\"";
  }

  // The look spots a player can tap on the frame shown now (not the room copies of a
  // close-up's clips, which take no taps).
  void lookSpots(DisplayObject& o, std::vector<quenby::LookSpot*>& out) {
    if (!o.effectivelyVisible() || !o.hitTestable() || !o.pointerEnabled()) return;
    if (auto* spot = dynamic_cast<quenby::LookSpot*>(&o)) out.push_back(spot);
    for (size_t i = 0; i < o.numChildren(); ++i) lookSpots(*o.childAt(i), out);
  }

  std::unique_ptr<TestRuntime> rt_;
  GameMc* game_ = nullptr;
};

// Things drawn as if they opened answer a tap with a line on a card, on the scene and
// clear of the strip, for a few seconds.
TEST_F(QuenbyTour, EveryLookSpotAnswersATapWithItsLine) {
  int spots = 0;
  for (const auto& [label, frame] : game_->timeline().labels) {
    if (!game_->isMainScene(label) && !game_->isZoomView(label)) continue;
    enter(label);
    std::vector<quenby::LookSpot*> found;
    for (size_t i = 0; i < game_->numChildren(); ++i) lookSpots(*game_->childAt(i), found);
    for (quenby::LookSpot* spot : found) {
      SCOPED_TRACE(label + ": " + pathOf(*spot));
      ++spots;
      DisplayObject* say = spot->childByName("say");
      ASSERT_NE(say, nullptr);
      EXPECT_FALSE(say->visible());
      ASSERT_GT(spot->numChildren(), 0u);
      Point p = spot->childAt(0)->boundsIn(nullptr).center();  // its tap area, without the card
      DisplayObject* hit = rt_->stage().hitTest(p);
      ASSERT_TRUE(hit == spot || (hit && spot->contains(hit))) << "covered by '" << (hit ? pathOf(*hit) : "nothing") << "'";
      rt_->tap(p);
      EXPECT_EQ(game_->currentLabel(), label);
      ASSERT_TRUE(say->visible());
      Rect card = say->boundsIn(nullptr);
      EXPECT_TRUE(card.x >= 0 && card.y >= 50 && card.right() <= 800 && card.bottom() <= 400)
          << card.x << "," << card.y << " " << card.w << "x" << card.h;
      wait(quenby::LookSpot::kShowMs + 100);
      EXPECT_FALSE(say->visible());
    }
  }
  EXPECT_GE(spots, 6);
}

TEST_F(QuenbyTour, EveryTapAreaLeadsToItsViewAndDownLeadsBack) {
  std::set<std::string> zoomsSeen;
  for (int m = 1; m <= 10; ++m) {
    std::string main = "main" + std::to_string(m);
    enter(main);
    for (const std::string& way : waysOut()) {
      SCOPED_TRACE(main + " -> " + way);
      enter(main);
      follow(main, way);
      if (way.find("zoom") == std::string::npos) continue;
      // A zoom view: its own ways out, then down to this main scene.
      std::vector<std::string> queue{way};
      while (!queue.empty()) {
        std::string zoom = queue.back();
        queue.pop_back();
        if (!zoomsSeen.insert(zoom).second) continue;
        enter(zoom);
        for (const std::string& deeper : waysOut()) {
          enter(zoom);
          follow(zoom, deeper);
          if (deeper.find("zoom") != std::string::npos) queue.push_back(deeper);
        }
        enter(zoom);
        DisplayObject* down = game_->childByName("downbtn");
        ASSERT_NE(down, nullptr) << zoom;
        tapOn(*down);
        EXPECT_EQ(game_->currentLabel(), main) << "down from \"" << zoom << "\"";
      }
    }
  }
  // Every zoom view of the movie is on the tour.
  for (const auto& [label, frame] : game_->timeline().labels) {
    if (game_->isZoomView(label)) {
      EXPECT_TRUE(zoomsSeen.count(label)) << "\"" << label << "\" is reached by no tap area";
    }
  }
}

TEST_F(QuenbyTour, EveryMapMarkerLeadsToItsScene) {
  wait(300);
  DisplayObject* mapButton = game_->childByName("map_btn");
  ASSERT_NE(mapButton, nullptr);
  tapOn(*mapButton);
  ASSERT_TRUE(game_->mapVis);
  DisplayObject* map = game_->childByName("map_mc");
  for (int m = 1; m <= 10; ++m) {
    std::string name = "main" + std::to_string(m);
    DisplayObject* marker = map->childByName(name);
    ASSERT_NE(marker, nullptr) << name;
    Point p = marker->boundsIn(nullptr).center();
    DisplayObject* hit = rt_->stage().hitTest(p);
    if (hit && hit->name() == "char") continue;  // the scene shown now, under its mark
    rt_->tap(p);
    EXPECT_EQ(game_->currentLabel(), name);
    EXPECT_TRUE(game_->mapVis) << "the map stays open";
  }
}

// The clock and the jewel box both show lock 1's code; once the red chest is open, the
// one found second opens empty, so no one looks for a second heart lock.
TEST_F(QuenbyTour, ACodeShowsOnlyWhileItsLockIsShut) {
  struct Case {
    const char* view;
    const char* target;
    const char* code;
    bool chestOpen;
  };
  for (const Case& c : {Case{"zoom4", "board2", "code", false}, Case{"zoom4", "board2", "code", true},
                        Case{"zoom12", "board5", "lid.code", false}, Case{"zoom12", "board5", "lid.code", true}}) {
    SCOPED_TRACE(std::string(c.target) + (c.chestOpen ? ", chest open" : ", chest shut"));
    game_->data().code_c[1] = c.chestOpen;
    enter(c.view);
    auto* target = dynamic_cast<Clip*>(game_->childByName(c.target));
    ASSERT_NE(target, nullptr);
    target->gotoAndPlay(2);  // as its drop rule starts it
    wait(800);
    ASSERT_EQ(target->currentLabel(), "end");
    DisplayObject* code = findByPath(*target, c.code);
    ASSERT_NE(code, nullptr);
    EXPECT_EQ(code->effectivelyVisible(), !c.chestOpen);
    EXPECT_TRUE(game_->data().seen_c[1]) << "the clue counts as seen either way";
    enter("main1");
  }
}

}  // namespace
}  // namespace eq::test
