// What a frame of a clip would show, resolved from the movie alone for the renderer to
// make ready: placements on the frame (nested clips at their first frame) at the stage
// matrices they would have, hidden and filtered ones left out, each piece once.
#include "platform/movie/art_prefetch.h"

#include <gtest/gtest.h>

#include "platform/base/log.h"
#include "tests/support/movie_builder.h"
#include "tests/support/test_runtime.h"

namespace eq {
namespace {

using test::json;

class ArtPrefetchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::setStderrEnabled(false);
    json door = test::placed("Door", "door", 2, 0, 10, 20);
    door["scale"] = 2;
    json hidden = test::placed("Hidden", "hidden", 2, 0);
    hidden["visible"] = false;
    json glowing = test::placed("Glowing", "glowing", 2, 0);
    glowing["filters"] = json::array({{{"glow", {{"blurX", 4}}}}});
    json children = json::array({test::placed("Room", "room", 1, 3), door, hidden, glowing,
                                 test::placed("Panel", "panel", 3, 0, 100, 0)});
    json symbols = {{"Main", test::clipSymbol(3, children, {{"a", 1}, {"b", 2}, {"c", 3}})},
                    {"Room", test::rectSymbol(0, 0, 800, 480)},
                    {"Door", test::rectSymbol(0, 0, 40, 80)},
                    {"Hidden", test::rectSymbol(0, 0, 5, 5)},
                    {"Glowing", test::rectSymbol(0, 0, 6, 6)},
                    {"Panel", test::clipSymbol(2, json::array({test::placed("Knob", "knob", 1, 2, 5, 0)}))},
                    {"Knob", test::rectSymbol(0, 0, 8, 8)}};
    folder_.writeMovie("Game", test::movieJson(symbols, "Main"));
    runtime_.start("Game");
    runtime_.rt().prefetch().setSink([this](std::vector<ArtToPrepare> art) {
      ++calls_;
      got_ = std::move(art);
    });
  }
  const ShapeArt* shapeOf(const std::string& symbol) {
    return runtime_.rt().rootContext()->movie().symbol(symbol)->shape.get();
  }
  const ArtToPrepare* find(const std::string& symbol) {
    for (const ArtToPrepare& a : got_) {
      if (std::get<std::shared_ptr<const ShapeArt>>(a.art).get() == shapeOf(symbol)) return &a;
    }
    return nullptr;
  }

  // The sink's targets outlive the runtime, which tells it when its movies go.
  std::vector<ArtToPrepare> got_;
  int calls_ = 0;
  test::TempMovieFolder folder_;
  test::TestRuntime runtime_{folder_.path(), std::make_shared<ModuleRegistry>()};
};

TEST_F(ArtPrefetchTest, FramesResolveToTheirArtWhereItWouldStand) {
  Clip& main = *runtime_.rt().rootClip();
  main.setPosition(3, 4);
  runtime_.rt().prefetch().prepareFrames(main, {"b", "c", "nowhere"});
  ASSERT_EQ(calls_, 1);
  ASSERT_EQ(got_.size(), 3u);  // the room once, the door, the knob; hidden and glowing left out
  EXPECT_EQ(std::get<std::shared_ptr<const ShapeArt>>(got_[0].art).get(), shapeOf("Room"));
  const ArtToPrepare* door = find("Door");
  ASSERT_TRUE(door);
  EXPECT_EQ(door->stageMatrix.a, 2);
  EXPECT_EQ(door->stageMatrix.d, 2);
  EXPECT_EQ(door->stageMatrix.tx, 13);
  EXPECT_EQ(door->stageMatrix.ty, 24);
  const ArtToPrepare* knob = find("Knob");
  ASSERT_TRUE(knob);
  EXPECT_EQ(knob->stageMatrix.tx, 108);  // inside the panel, at its first frame
  EXPECT_FALSE(find("Hidden"));
  EXPECT_FALSE(find("Glowing"));
}

TEST_F(ArtPrefetchTest, AMovieGoingAwayTakesItsListWithIt) {
  runtime_.rt().prefetch().prepareFrames(*runtime_.rt().rootClip(), {"b"});
  ASSERT_FALSE(got_.empty());
  runtime_.rt().prefetch().forgetMovie(runtime_.rt().rootContext()->id() + 1000);  // another movie's
  EXPECT_EQ(calls_, 1);
  runtime_.rt().rootContext()->shutdown();
  EXPECT_EQ(calls_, 2);
  EXPECT_TRUE(got_.empty());
}

}  // namespace
}  // namespace eq
