// Platform core costs: a runtime frame, hit testing, tweens and movie parsing.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>
#include <unistd.h>

#include "platform/base/log.h"
#include "platform/display/leaves.h"
#include "platform/runtime/runtime.h"

namespace eq {
namespace {

using nlohmann::json;
namespace fs = std::filesystem;

// Makes a shape symbol with one filled rectangle. json::array keeps the items a list, because
// nlohmann's bare braces turn pairs that start with a string into an object.
json rect(double w, double h) {
  return {{"type", "shape"}, {"items", json::array({{{"rect", {0, 0, w, h}}, {"fill", "#336699"}}})}};
}

// 20 playing clips (each with a tweened shape inside) and 160 shapes in 16 groups:
// 200 objects under the main clip.
json busyMovie() {
  // The total: 20 spinners with a dot each make 40, and 16 groups with 9 dots each make 160, so
  // 200 in all. The spinners are placed in rows at y 0 to 180, and the groups start below them at
  // 240.
  json children = json::array();
  for (int i = 0; i < 20; ++i) {
    children.push_back({{"symbol", "Spinner"}, {"name", "spin" + std::to_string(i)}, {"x", (i % 5) * 80}, {"y", (i / 5) * 60}});
  }
  for (int g = 0; g < 16; ++g) {
    children.push_back({{"symbol", "Group"}, {"name", "group" + std::to_string(g)}, {"x", (g % 4) * 100}, {"y", 240 + (g / 4) * 50}});
  }
  // The dot's one key lies on frame 24, the spinner's last, so the tween runs across the whole
  // clip.
  json spinnerKids = json::array({{{"symbol", "Dot"}, {"name", "dot"}, {"x", 0}, {"tween", true},
                                   {"keys", json::array({{{"frame", 24}, {"x", 40}, {"alpha", 0.2}}})}}});
  json groupKids = json::array();
  for (int k = 0; k < 9; ++k) groupKids.push_back({{"symbol", "Dot"}, {"name", "d" + std::to_string(k)}, {"x", k * 10}});
  return {{"format", 1},
          {"stage", {{"width", 400}, {"height", 480}, {"frameRate", 30}}},
          {"main", "Main"},
          {"symbols",
           {{"Main", {{"type", "clip"}, {"children", children}}},
            {"Spinner", {{"type", "clip"}, {"frames", 24}, {"children", spinnerKids}}},
            {"Group", {{"type", "clip"}, {"children", groupKids}}},
            {"Dot", rect(8, 8)}}}};
}

// A started runtime on a movie file of its own. The process id in the folder name keeps concurrent
// runs apart, but two of these in one process would share the folder, and the first destroyed
// would delete it for both, so keep one alive at a time.
struct BusyRuntime {
  BusyRuntime() {
    folder = (fs::temp_directory_path() / ("eq-bench-" + std::to_string(::getpid()))).string();
    fs::create_directories(folder);
    // The temporary stream closes at the end of this statement, so the text is written out before
    // start() is called.
    std::ofstream(folder + "/Busy.movie.json") << busyMovie().dump();
    RuntimeConfig config;
    config.movieFolder = folder;
    // Time stands still until a benchmark advances it, so the time played per frame does not
    // depend on how fast the machine is.
    config.clock = std::make_unique<VirtualClockSource>();
    runtime = std::make_unique<Runtime>(std::move(config));
    Status s = runtime->start("Busy");
    if (!s) throw std::runtime_error(s.error().message());
  }
  ~BusyRuntime() {
    // The runtime goes first, while its movie folder still exists. The error_code overload below
    // keeps a failed removal from throwing out of the destructor.
    runtime.reset();
    std::error_code ec;
    fs::remove_all(folder, ec);
  }
  std::string folder;
  std::unique_ptr<Runtime> runtime;
};

// Counts o itself and everything below it, so the frame benchmark subtracts one to leave out the
// root clip.
size_t countObjects(const DisplayObject& o) {
  size_t n = 1;
  for (size_t i = 0; i < o.numChildren(); ++i) n += countObjects(*o.childAt(i));
  return n;
}

void BM_RuntimeFrame200Objects(benchmark::State& state) {
  BusyRuntime busy;
  Runtime& rt = *busy.runtime;
  VirtualClockSource& clock = *rt.clock().virtualSource();
  for (auto _ : state) {
    // Moves the clock by one full frame interval per iteration, so runFrame() does not meet the
    // same instant twice.
    clock.advance(rt.frameIntervalMs());
    rt.runFrame();
  }
  state.counters["objects"] = static_cast<double>(countObjects(*rt.rootClip()) - 1);
}
BENCHMARK(BM_RuntimeFrame200Objects);

void BM_HitTest200Objects(benchmark::State& state) {
  BusyRuntime busy;
  Stage& stage = busy.runtime->stage();
  std::vector<Point> points;
  // Spreads 64 fixed points over the 400 x 480 stage: i = 11 gives (7.5, 103.5). The added half
  // keeps them off whole-number edges.
  for (int i = 0; i < 64; ++i) points.push_back({(i * 37) % 400 + 0.5, (i * 53) % 480 + 0.5});
  size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(stage.hitTest(points[i++ % points.size()]));
  }
}
BENCHMARK(BM_HitTest200Objects);

void BM_TweenFrame50(benchmark::State& state) {
  TweenEngine engine;
  std::vector<std::unique_ptr<DisplayObject>> objects;
  for (int i = 0; i < 50; ++i) {
    objects.push_back(std::make_unique<DisplayObject>());
    objects.back()->addChild(std::make_unique<HitArea>(Rect::of(0, 0, 10, 10)));
    TweenSpec spec;
    spec.to = {{TweenProperty::X, 500}, {TweenProperty::Y, 300}, {TweenProperty::Alpha, 0}};
    spec.durationMs = 1e12;  // never ends while measured
    spec.easing = Easing::QuadInOut;
    engine.start(*objects.back(), std::move(spec), 0);
  }
  TimeMs now = 0;
  for (auto _ : state) {
    // Time has to move on, or the updates would repeat one instant. Each update covers 50 objects
    // with three tweened properties, 150 values in all.
    now += 16;
    engine.update(now);
  }
}
BENCHMARK(BM_TweenFrame50);

// About 1 MB: many clips with placed children and keyframes, and shapes.
std::string bigMovieText() {
  json symbols = json::object();
  int i = 0;
  std::string text;
  while (true) {
    std::string n = std::to_string(i);
    symbols["Shape" + n] = {{"type", "shape"},
                            {"items", json::array({{{"rect", {0, 0, 20, 10}}, {"fill", "#112233"}, {"stroke", "#ffffff"}},
                                                   {{"polygon", {{0, 0}, {5, 9}, {9, 0}}}, {"fill", "#445566"}}})}};
    json kids = json::array();
    for (int k = 0; k < 4; ++k) {
      kids.push_back({{"symbol", "Shape" + n}, {"name", "s" + std::to_string(k)}, {"x", k * 3}, {"frames", {1, 10}},
                      {"keys", json::array({{{"frame", 5}, {"x", 10}, {"tween", true}}, {{"frame", 10}, {"x", 0}}})}});
    }
    symbols["Clip" + n] = {{"type", "clip"}, {"frames", 10}, {"labels", {{"a", 1}, {"b", 5}}}, {"children", kids}};
    // Dumping the whole movie costs more as it grows, so the size is checked once per 50 shape and
    // clip pairs. The text returned is the first such dump of at least 1,048,576 bytes.
    if (++i % 50 == 0) {
      text = json({{"format", 1}, {"main", "Clip0"}, {"symbols", symbols}}).dump();
      if (text.size() >= (1u << 20)) return text;
    }
  }
}

void BM_ParseMovie1MB(benchmark::State& state) {
  std::string text = bigMovieText();
  for (auto _ : state) {
    // The result is destroyed at the end of each iteration, so the time covers freeing the movie
    // as well as parsing it.
    auto movie = parseMovie(text, "Big.movie.json", ".");
    if (!movie) state.SkipWithError(movie.error().message().c_str());
    benchmark::DoNotOptimize(movie);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
  state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_ParseMovie1MB)->Unit(benchmark::kMillisecond);

// A clip "Crowd" of `children` hit areas, on frame 1 of `frames`, and a context to make it.
struct CrowdMovie {
  // Parses the movie from memory, so no file is needed, and does not start the runtime, which is
  // here to lend its services to the context. The context is declared after the runtime and so is
  // destroyed before it; keep that order.
  CrowdMovie(int children, int frames) {
    json kids = json::array();
    for (int k = 0; k < children; ++k) kids.push_back({{"symbol", "Dot"}, {"name", "d" + std::to_string(k)}, {"frames", 1}});
    json movie = {{"format", 1},
                  {"main", "Crowd"},
                  {"symbols",
                   {{"Crowd", {{"type", "clip"}, {"frames", frames}, {"children", kids}}},
                    {"Dot", {{"type", "hit"}, {"box", {0, 0, 1, 1}}}}}}};
    auto parsed = parseMovie(movie.dump(), "Crowd.movie.json", ".");
    if (!parsed) throw std::runtime_error(parsed.error().message());
    RuntimeConfig config;
    config.clock = std::make_unique<VirtualClockSource>();
    runtime = std::make_unique<Runtime>(std::move(config));
    context = std::make_unique<MovieContext>(parsed.value(), std::make_shared<ClassRegistry>(), runtime->services());
  }
  std::unique_ptr<Runtime> runtime;
  std::unique_ptr<MovieContext> context;
};

// One clip with N placed children, made from parsed movie data: linear in N (the fitted
// complexity says so), as a movie file can ask for any number of children.
void BM_BuildClipWithChildren(benchmark::State& state) {
  const int children = static_cast<int>(state.range(0));
  CrowdMovie movie(children, 1);
  for (auto _ : state) {
    // The clip dies within the iteration, so the time includes tearing its children down. The
    // check below keeps a clip that came out short from passing as a fast build.
    std::unique_ptr<Clip> crowd = movie.context->createMain();
    if (!crowd || crowd->numChildren() != static_cast<size_t>(children)) return state.SkipWithError("not built");
    benchmark::DoNotOptimize(crowd);
  }
  state.SetComplexityN(children);
}
// Each size is four times the one before, so linear cost shows as times that grow about fourfold
// from row to row.
BENCHMARK(BM_BuildClipWithChildren)->Arg(12500)->Arg(50000)->Arg(200000)->Unit(benchmark::kMillisecond)->Complexity();

// The same clip on two frames, its children on the first only: every step discards them
// all or makes them all again.
void BM_ClipLeavesAndReentersSpan(benchmark::State& state) {
  const int children = static_cast<int>(state.range(0));
  CrowdMovie movie(children, 2);
  std::unique_ptr<Clip> crowd = movie.context->createMain();
  for (auto _ : state) {
    crowd->gotoAndStop(2);
    crowd->gotoAndStop(1);
  }
  // The loop ends on frame 1, so the full count must be back by now. Checking once here keeps the
  // test out of the timing.
  if (crowd->numChildren() != static_cast<size_t>(children)) state.SkipWithError("not rebuilt");
  state.SetComplexityN(children);
}
BENCHMARK(BM_ClipLeavesAndReentersSpan)->Arg(12500)->Arg(50000)->Arg(200000)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace
}  // namespace eq

// Defines main(), so it has to stand outside the namespaces.
BENCHMARK_MAIN();
