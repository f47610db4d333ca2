/*
 * Runs a Loader on the stage of a small host movie and follows loaded movies from request to
 * teardown. After load() the loader is still empty; the next frame brings the content, its context
 * and the Complete event, or one logged problem. Teardown is watched through log_, which GameMain
 * writes to from its callbacks and its destructor, so a log holding just "gone from Game" means
 * that the clip was destroyed and nothing it had started fired. The nesting test makes a
 * MovieContext by hand instead of using the loader.
 */
#include "platform/movie/loader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/base/log.h"
#include "tests/support/movie_builder.h"
#include "tests/support/test_runtime.h"

namespace eq {
namespace {

using test::json;
using Lines = std::vector<std::string>;

// The game's main class: starts timers, a tween and a sound, each writing to `log` when it fires.
class GameMain : public Clip {
 public:
  GameMain(const ClipInit& init, Lines& log) : Clip(init), log_(log) {}
  ~GameMain() override {
    // Destructors may still reach their movie's context.
    if (MovieContext* ctx = context()) log_.push_back("gone from " + ctx->movie().name);
  }
  // Starts one of each kind of thing that teardown has to stop. The shortest delay is 50 ms, and
  // the tests run no frame between this call and the teardown, so nothing has fired by then.
  void startEverything() {
    MovieContext& ctx = *context();
    ctx.after(*this, 100, [this] { log_.push_back("after"); });
    ctx.every(*this, 50, [this] { log_.push_back("every"); });
    TweenSpec spec;
    spec.to = {{TweenProperty::X, 300}};
    spec.durationMs = 500;
    spec.onComplete = [this] { log_.push_back("tween done"); };
    ctx.tween(*this, spec);
    ctx.playSound("hum", PlayOptions{10});
  }

 private:
  // Belongs to the fixture and must outlive the clip, whose destructor writes to it.
  Lines& log_;
};

// Holds no data; it serves to be present in one context and absent from the next.
struct Store : ContextStore {
  bool readField(const std::string&, Value&) const override { return false; }
  std::string dumpJson() const override { return "{}"; }
};

class LoaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::setStderrEnabled(false);
    json hum = {{"synth", {{"notes", json::array({{{"freq", 220}, {"ms", 1000}}})}}}};
    // Main's class is registered by the module below, while Plain asks for one that is not, which
    // exercises the fallback to a plain clip.
    json game = test::movieJson({{"Main", test::clipSymbol(3, json::array({test::placed("Plain", "plain", 1, 3)}),
                                                          json::object(), "GameMain")},
                                 {"Plain", test::clipSymbol(2, json::array(), json::object(), "Unregistered")}},
                                "Main", "game");
    game["sounds"] = {{"hum", hum}};
    folder_.writeMovie("Game", game);
    folder_.writeMovie("Host", test::movieJson({{"Main", test::clipSymbol(1)}}, "Main"));
    folder_.writeText("Broken.movie.json", "{\"format\": 1, ");
    // A directory with a movie's file name. Whether opening or reading it fails depends on the
    // platform, so the test expects just the name in the log.
    std::filesystem::create_directories(folder_.path() + "/Folder.movie.json");

    auto modules = std::make_shared<ModuleRegistry>();
    modules->add("game", [this](ClassRegistry& classes) {
      classes.add("GameMain", [this](const ClipInit& init) { return std::make_unique<GameMain>(init, log_); });
    });
    rt_ = std::make_unique<test::TestRuntime>(folder_.path(), modules);
    rt_->start("Host");
    // The stage owns the loader; loader_ is a plain pointer to it and dangles once the loader or
    // the runtime is destroyed.
    loader_ = static_cast<Loader*>(rt_->stage().addChild(std::make_unique<Loader>(rt_->rt())));
    loader_->bind(EventType::Complete, &listener_, &Listener::onComplete);
  }
  // Undoes the setting made in SetUp, which is shared by the whole process and would silence later
  // tests.
  void TearDown() override { Log::setStderrEnabled(true); }

  struct Listener : Tracked {
    int completes = 0;
    void onComplete() { ++completes; }
  };

  test::TempMovieFolder folder_;
  Lines log_;
  Listener listener_;
  // Declared after the folder, the log and the listener, so it is destroyed before them and clips
  // can still write to log_ on their way out.
  std::unique_ptr<test::TestRuntime> rt_;
  Loader* loader_ = nullptr;
};

TEST_F(LoaderTest, LoadCompletesOnALaterFrameAndShowsTheMainClip) {
  loader_->load("Game");
  EXPECT_TRUE(loader_->loading());
  EXPECT_EQ(loader_->content(), nullptr);
  EXPECT_TRUE(rt_->rt().needsFrames());
  rt_->frame();
  EXPECT_FALSE(loader_->loading());
  EXPECT_EQ(listener_.completes, 1);
  Clip* main = loader_->content();
  ASSERT_NE(main, nullptr);
  EXPECT_EQ(main->parent(), loader_);
  EXPECT_EQ(main->className(), "GameMain");  // the module's class, made by name
  EXPECT_NE(dynamic_cast<GameMain*>(main), nullptr);
  EXPECT_TRUE(main->hasArrived());
  EXPECT_EQ(main->context(), loader_->loadedContext());
  EXPECT_EQ(rt_->rt().hostedContext(), loader_->loadedContext());
  // Its placed child names a class the module lacks: a plain clip, and one logged line.
  DisplayObject* plain = main->childByName("plain");
  ASSERT_NE(plain, nullptr);
  EXPECT_EQ(plain->kind(), ObjectKind::Clip);
  EXPECT_NE(Log::lastLine().find("Unregistered"), std::string::npos);
  // Made during the frame's load phase: it does not advance until the next frame.
  EXPECT_EQ(main->currentFrame(), 1);
  rt_->frame();
  EXPECT_EQ(main->currentFrame(), 2);
}

TEST_F(LoaderTest, FailedLoadLeavesItEmptyWithOneLineNamingFileAndReason) {
  struct Case {
    const char* movie;
    std::vector<std::string> expect;
  } cases[] = {
      {"Missing", {"Missing.movie.json", "cannot be opened"}},
      {"Broken", {"Broken.movie.json", "not valid JSON"}},
      {"Folder", {"Folder.movie.json"}},
      {"../Game", {"../Game", "not a movie name"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.movie);
    loader_->load(c.movie);
    // Counted after load() and before the frame, so the one new problem has to come from the
    // frame.
    int problems = Log::problemCount();
    rt_->frame();
    EXPECT_EQ(Log::problemCount(), problems + 1);
    for (const auto& part : c.expect) EXPECT_NE(Log::lastLine().find(part), std::string::npos) << Log::lastLine();
    EXPECT_FALSE(loader_->loading());
    EXPECT_EQ(loader_->content(), nullptr);
    EXPECT_EQ(loader_->loadedContext(), nullptr);
    EXPECT_EQ(loader_->numChildren(), 0u);
  }
  EXPECT_EQ(listener_.completes, 0);
}

TEST_F(LoaderTest, UnloadDuringLoadingAbandonsIt) {
  loader_->load("Game");
  loader_->unloadAndStop();
  // One frame is enough to finish a load, so two without content show that the request is gone.
  rt_->frames(2);
  EXPECT_EQ(loader_->content(), nullptr);
  EXPECT_EQ(listener_.completes, 0);
  // A second request replaces the first: only the last completes.
  loader_->load("Host");
  loader_->load("Game");
  rt_->frame();
  EXPECT_EQ(listener_.completes, 1);
  EXPECT_EQ(loader_->loadedContext()->movie().name, "Game");
}

TEST_F(LoaderTest, UnloadStopsTimersTweensAndSoundsAndDiscardsObjects) {
  loader_->load("Game");
  rt_->frame();
  auto* main = static_cast<GameMain*>(loader_->content());
  main->startEverything();
  // A context timer owned by something outside the movie still dies with the context.
  loader_->loadedContext()->after(*loader_, 100, [this] { log_.push_back("outside owner"); });
  EXPECT_EQ(rt_->rt().mixer().channels().size(), 1u);
  // Weak references become empty when their object is destroyed, so they can be tested after the
  // raw pointers have become invalid.
  WeakRef<Clip> mainRef(main);
  WeakRef<DisplayObject> plainRef(main->childByName("plain"));

  loader_->unloadAndStop();
  EXPECT_FALSE(mainRef);
  EXPECT_FALSE(plainRef);
  EXPECT_EQ(loader_->numChildren(), 0u);
  EXPECT_TRUE(rt_->rt().mixer().channels().empty());
  // Gives a timer or tween that survived the unload time to fire and write to log_.
  for (int i = 0; i < 40; ++i) rt_->frame();
  EXPECT_EQ(log_, (Lines{"gone from Game"}));
  EXPECT_EQ(rt_->rt().timers().size(), 0u);
  EXPECT_FALSE(rt_->rt().tweens().busy());
}

TEST_F(LoaderTest, LoadingAgainGivesAFreshContext) {
  loader_->load("Game");
  rt_->frame();
  MovieContext* first = loader_->loadedContext();
  // Kept by value, so the comparison below does not need the first context, which the second load
  // replaces.
  uint64_t firstId = first->id();
  // Marks the first context, so that a store carried over would show up in the second.
  first->setStore(std::make_unique<Store>());
  loader_->load("Game");
  rt_->frame();
  MovieContext* second = loader_->loadedContext();
  ASSERT_NE(second, nullptr);
  EXPECT_NE(second->id(), firstId);
  EXPECT_EQ(second->store(), nullptr);
  EXPECT_EQ(listener_.completes, 2);
}

TEST_F(LoaderTest, DestroyingALoadedLoaderLetsContentReachItsContext) {
  loader_->load("Game");
  rt_->frame();
  // removeChild hands back ownership, and reset() then destroys the loader with its movie still
  // loaded. GameMain logs its line only if context() is not null, so the line shows that the
  // context was still there for the clip's destructor.
  rt_->stage().removeChild(loader_).reset();
  EXPECT_EQ(log_, (Lines{"gone from Game"}));
}

// Movie data that never went through the parser (a chain 1000 clips deep) still makes
// a bounded tree: the level past the limit is not made, and one line says so.
TEST_F(LoaderTest, InstancingStopsAtTheNestingLimit) {
  auto movie = std::make_shared<MovieData>();
  movie->name = "Deep";
  // L0 places L1, L1 places L2, and so on to L999, which places nothing.
  for (int i = 0; i < 1000; ++i) {
    auto tl = std::make_shared<Timeline>();
    if (i + 1 < 1000) {
      Placement p;
      p.symbol = "L" + std::to_string(i + 1);
      p.keyframes.push_back({});
      tl->placements.push_back(p);
    }
    SymbolDef def;
    def.kind = SymbolDef::Kind::Clip;
    def.name = "L" + std::to_string(i);
    def.timeline = tl;
    movie->symbols[def.name] = def;
  }
  movie->mainSymbol = "L0";
  MovieContext ctx(movie, std::make_shared<ClassRegistry>(), rt_->rt().services());
  int problems = Log::problemCount();
  std::unique_ptr<Clip> main = ctx.createMain();
  ASSERT_NE(main, nullptr);
  // Counts the main clip as level 1 and follows the first child down, so the limit includes the
  // main clip.
  size_t levels = 1;
  for (const DisplayObject* o = main.get(); o->numChildren() > 0; o = o->childAt(0)) ++levels;
  EXPECT_EQ(levels, kMaxClipNesting);
  EXPECT_EQ(Log::problemCount(), problems + 1);
  EXPECT_NE(Log::lastLine().find("more than 64 deep"), std::string::npos) << Log::lastLine();
}

TEST_F(LoaderTest, RuntimeShutdownWithALoadedMovie) {
  loader_->load("Game");
  rt_->frame();
  static_cast<GameMain*>(loader_->content())->startEverything();
  // Destroys the runtime while the timers, the tween and the sound are still running. The
  // fixture's log_ survives it and can be read afterwards; loader_ must not be used any more.
  rt_.reset();
  EXPECT_EQ(log_, (Lines{"gone from Game"}));
}

}  // namespace
}  // namespace eq
