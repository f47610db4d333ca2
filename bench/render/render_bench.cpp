// Frame cost of a busy escape-game screen: ~300 shapes and SVG pieces, 20 text fields,
// two glows, a few objects moving each frame. Reports median and p99 per frame.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/log.h"
#include "platform/display/leaves.h"
#include "platform/display/stage.h"
#include "bench/common/busy_scene.h"
#include "platform/render/renderer.h"

namespace eq {
namespace {

using bench::Scene;

void report(benchmark::State& state, std::vector<double>& ms) {
  if (ms.empty()) return;
  std::sort(ms.begin(), ms.end());
  state.counters["median_ms"] = ms[ms.size() / 2];
  state.counters["p99_ms"] = ms[std::min(ms.size() - 1, ms.size() * 99 / 100)];
  state.counters["max_ms"] = ms.back();
}

double elapsedMs(std::chrono::steady_clock::time_point since) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - since).count();
}

// The common case: a busy screen where a few objects move each frame.
void BM_BusyFrame(benchmark::State& state) {
  Log::setStderrEnabled(false);
  Scene scene;
  auto r = makeCairoRenderer();
  r->setOutputSize(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  r->render(scene.stage);  // cold frame: rasterises everything once
  int frame = 0;
  std::vector<double> ms;
  double damageArea = 0, cacheMb = 0;
  for (auto _ : state) {
    scene.step(++frame);
    auto t0 = std::chrono::steady_clock::now();
    r->render(scene.stage);
    ms.push_back(elapsedMs(t0));
    Rect d = r->lastDamage();
    damageArea += d.empty ? 0 : d.w * d.h;
    cacheMb = r->stats().cacheBytes / 1048576.0;
  }
  report(state, ms);
  state.counters["damage_pct"] = 100 * damageArea / frame / (state.range(0) * state.range(1));
  state.counters["cache_MB"] = cacheMb;
}
BENCHMARK(BM_BusyFrame)->Args({800, 480})->Args({1920, 1080})->Iterations(600)->Unit(benchmark::kMillisecond);

// Worst warm case: the whole screen changes (the background shifts), every piece is blitted.
void BM_FullScreenChange(benchmark::State& state) {
  Log::setStderrEnabled(false);
  Scene scene;
  auto r = makeCairoRenderer();
  r->setOutputSize(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  r->render(scene.stage);
  int frame = 0;
  std::vector<double> ms;
  for (auto _ : state) {
    scene.background->setX((++frame % 2) ? 1 : 0);
    auto t0 = std::chrono::steady_clock::now();
    r->render(scene.stage);
    ms.push_back(elapsedMs(t0));
  }
  report(state, ms);
}
BENCHMARK(BM_FullScreenChange)->Args({800, 480})->Args({1920, 1080})->Iterations(100)->Unit(benchmark::kMillisecond);

// First frame after a resize: everything is rasterised.
void BM_ColdFrame(benchmark::State& state) {
  Log::setStderrEnabled(false);
  Scene scene;
  std::vector<double> ms;
  for (auto _ : state) {
    auto r = makeCairoRenderer();
    r->setOutputSize(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    auto t0 = std::chrono::steady_clock::now();
    r->render(scene.stage);
    ms.push_back(elapsedMs(t0));
  }
  report(state, ms);
}
BENCHMARK(BM_ColdFrame)->Args({800, 480})->Args({1920, 1080})->Iterations(10)->Unit(benchmark::kMillisecond);

void BM_WritePng(benchmark::State& state) {
  Log::setStderrEnabled(false);
  Scene scene;
  auto r = makeCairoRenderer();
  r->setOutputSize(800, 480);
  r->render(scene.stage);
  // EQ_RENDER_BENCH_PNG keeps the frame for a look at the scene.
  const char* keep = std::getenv("EQ_RENDER_BENCH_PNG");
  std::string path = keep ? keep : (std::filesystem::temp_directory_path() / "eq_render_bench.png").string();
  for (auto _ : state) benchmark::DoNotOptimize(r->writePng(path).ok());
  if (!keep) std::filesystem::remove(path);
}
BENCHMARK(BM_WritePng)->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace eq

BENCHMARK_MAIN();
