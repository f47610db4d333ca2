/*
 * Runs the launcher on a virtual clock, so tests decide exactly when frames and timers happen. The
 * constructor fills a temporary movie folder, and start() builds the runtime around it and
 * registers the small test game. Frames and counted ticks are reached through advanceTo(), while
 * pointer events wait for a frame to handle them. Tests set up ads_ and settings_ first, then call
 * start(), and only then use the clips, the clock or input.
 */
#include "tests/launcher/launcher_fixture.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "launcher/launcher_module.h"
#include "platform/base/log.h"
#include "platform/display/stage.h"

namespace eq::test {

namespace fs = std::filesystem;

namespace {

// A file that cannot be opened gives an empty string, not an error.
std::string readFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

}  // namespace

// Any other name returns false and leaves `out` untouched; HostingTest uses this to tell the
// game's store from the launcher's.
bool TestGameStore::readField(const std::string& name, Value& out) const {
  if (name != "bumps") return false;
  out = Value(bumps);
  return true;
}

std::string TestGameStore::dumpJson() const { return "{\"bumps\": " + std::to_string(bumps) + "}"; }

TestGameMc::TestGameMc(const ClipInit& init, GameProbe* probe) : Clip(init), probe_(probe) {
  ++probe_->made;
  addFrameScript(1, [this] {
    stop();
    MovieContext* ctx = context();
    // Set before `bump` is bound, because onBump() writes straight into this store.
    ctx->setStore(std::make_unique<TestGameStore>());
    childByName("bump")->bindKeyed(EventType::Click, HandlerKey::named(this, "bump"), this, [this](Event&) { onBump(); });
    ctx->every(*this, 100, [this] { ++probe_->timerTicks; });
    playDrone();
    TweenSpec spec;
    spec.to = {{TweenProperty::X, 700}};
    spec.durationMs = 2000;
    spec.onComplete = [this] { ++probe_->tweensDone; };
    ctx->tween(*childByName("ball"), spec);
    // The stage outlives the game, so a binding left behind after an unload would show up as
    // further stagePresses.
    ctx->services().stage.bindKeyed(EventType::Press, HandlerKey::named(this, "stagePress"), this,
                                    [this](Event&) { ++probe_->stagePresses; });
  });
}

void TestGameMc::playDrone() { context()->playSound("drone"); }

void TestGameMc::onBump() { ++context()->storeAs<TestGameStore>()->bumps; }

LauncherFixture::LauncherFixture() {
  Log::setStderrEnabled(false);
  fs::path assets = fs::path(EQ_SOURCE_DIR) / "assets" / "movies";
  folder_.writeText("Launcher.movie.json", readFile(assets / "Launcher.movie.json"));
  folder_.writeText("art/launcher.svg", readFile(assets / "art" / "launcher.svg"));
  std::string game = readFile(fs::path(EQ_LAUNCHER_TEST_MOVIES) / "TestGame.movie.json");
  folder_.writeText("Game1.movie.json", game);
  folder_.writeText("Game2.movie.json", game);
  settings_.bannerAdUnitId = "banner-test";
  settings_.interstitialAdUnitId = "inter-test";
}

LauncherFixture::~LauncherFixture() {
  // Goes while stderr logging is still off and while ads_, device_ and probe_, which it was given
  // pointers to, still exist.
  runtime_.reset();
  Log::setStderrEnabled(true);
}

void LauncherFixture::start() {
  auto modules = std::make_shared<ModuleRegistry>();
  registerLauncherModule(*modules);
  GameProbe* probe = &probe_;
  modules->add("launchertest", [probe](ClassRegistry& classes) {
    classes.add("TestGameMc", [probe](const ClipInit& init) { return std::make_unique<TestGameMc>(init, probe); });
  });
  RuntimeConfig config;
  config.movieFolder = folder_.path();
  config.clock = std::make_unique<VirtualClockSource>();
  config.modules = modules;
  config.device = &device_;
  config.ads = &ads_;
  config.settings = settings_;
  // A second start() in one test replaces the old runtime, but ads_, device_ and probe_ keep what
  // they recorded.
  runtime_ = std::make_unique<Runtime>(std::move(config));
  Status s = runtime_->start("Launcher");
  ASSERT_TRUE(s.ok()) << s.error().message();
}

launcher::LauncherMc& LauncherFixture::main() {
  auto* m = dynamic_cast<launcher::LauncherMc*>(runtime_->rootClip());
  EXPECT_NE(m, nullptr);
  return *m;
}
launcher::GameMenuMc& LauncherFixture::menu() { return *main().gameMc(); }
launcher::PausePanelMc& LauncherFixture::pause() { return *main().pauseMclip(); }
launcher::WaitMc& LauncherFixture::wait() { return *main().waitMc(); }
int LauncherFixture::timeCount() { return main().data()->timeCount; }
DisplayObject* LauncherFixture::find(const std::string& path) { return findByPath(runtime_->stage(), path); }

// Runs due work in time order, then leaves the clock at the target. With a frame due at 83, a
// timer at 100, the next frame at 125 and a target of 110, it runs the first two and stops at 110.
void LauncherFixture::advanceTo(TimeMs target) {
  VirtualClockSource& clock = *runtime_->clock().virtualSource();
  for (;;) {
    TimeMs frameAt = runtime_->nextFrameTime();
    TimeMs timerAt = runtime_->nextTimerTime();
    // A negative time means that no timer is pending. On a tie the frame runs first.
    bool timerFirst = timerAt >= 0 && timerAt < frameAt;
    TimeMs next = timerFirst ? timerAt : frameAt;
    // Work due exactly at the target still runs; frame() relies on this.
    if (next > target) break;
    // After suspend(), due times can lie behind the clock; max keeps it from going back, and late
    // work runs at the current time.
    clock.set(std::max(next, clock.now()));
    if (timerFirst) {
      runtime_->runDueTimers();
    } else {
      runtime_->runFrame();
    }
  }
  if (target > clock.now()) clock.set(target);
}

void LauncherFixture::frames(int n) {
  for (int i = 0; i < n; ++i) frame();
}

void LauncherFixture::runToCount(int n) {
  while (timeCount() < n) {
    if (pause().paused()) {
      tap("back_btn");
    } else {
      // Another timer may fire without changing the count, so the loop checks again.
      advanceTo(runtime_->nextTimerTime());
    }
  }
}

void LauncherFixture::queueTap(const std::string& path) {
  DisplayObject* o = find(path);
  ASSERT_NE(o, nullptr) << "nothing called " << path;
  Rect b = o->boundsIn(nullptr);
  // The centre in stage coordinates: a box at 10, 10 of size 44 by 44 is pressed at 32, 32.
  Point c{b.x + b.w / 2, b.y + b.h / 2};
  runtime_->pointerMove(c);
  runtime_->pointerDown(c);
  runtime_->pointerUp(c);
}

void LauncherFixture::tap(const std::string& path) {
  queueTap(path);
  frame();
}

ChannelId LauncherFixture::playLongSound() {
  // 10000 samples at 1000 a second last 10 seconds.
  return runtime_->mixer().play("long", share(SoundBuffer(std::vector<float>(10000, 0.1f), 1000)));
}

std::vector<std::string> LauncherFixture::newAdCalls() {
  // The recorder's list is left whole and only the mark moves: with 26 calls seen and two more
  // made, this returns those two.
  std::vector<std::string> out(ads_.calls.begin() + static_cast<long>(adCallsSeen_), ads_.calls.end());
  adCallsSeen_ = ads_.calls.size();
  return out;
}

}  // namespace eq::test
