// The saving game's costs: one write-out of a full save record (median and p99 of single
// write-outs, on the disk of the working folder), and loading Quenby's movie to its title.
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "app/modules.h"
#include "platform/base/log.h"
#include "platform/runtime/runtime.h"
#include "platform/storage/local_store.h"
#include "platform/storage/record_format.h"

namespace eq {
namespace {

namespace fs = std::filesystem;

std::string readText(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// A folder beside the benchmark (the disk the app would use), removed afterwards.
struct Folder {
  std::string path;
  Folder() {
    std::string pattern = (fs::current_path() / "saving_bench_XXXXXX").string();
    path = mkdtemp(pattern.data()) ? pattern : "";
  }
  ~Folder() {
    std::error_code ec;
    fs::remove_all(path, ec);
  }
};

// The golden record of a game half played: 63 keys, every slot list among them.
void BM_RecordWriteOut(benchmark::State& state) {
  Log::setStderrEnabled(false);
  Folder folder;
  auto values = parseRecordText(readText(fs::path(EQ_SOURCE_DIR) / "tests/saving/golden/crazysgs.record.json"), "golden");
  if (folder.path.empty() || !values) {
    state.SkipWithError("no folder or no golden record");
    return;
  }
  LocalStore store(folder.path);
  Record* r = store.open("crazysgs").value();
  for (const auto& [k, v] : values.value()) r->set(k, v);
  std::vector<double> us;
  double second = 0;
  for (auto _ : state) {
    r->set("timeCount", Value(++second));  // what every clock tick changes
    auto t0 = std::chrono::steady_clock::now();
    Status s = r->writeOut();
    us.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count());
    if (!s) state.SkipWithError(s.error().message().c_str());
  }
  std::sort(us.begin(), us.end());
  if (!us.empty()) {
    state.counters["median_us"] = us[us.size() / 2];
    state.counters["p99_us"] = us[std::min(us.size() - 1, us.size() * 99 / 100)];
  }
  state.counters["bytes"] = static_cast<double>(recordText(r->values()).size());
}
BENCHMARK(BM_RecordWriteOut)->Unit(benchmark::kMicrosecond)->Iterations(2000);

// Game4 from its file to the title frame shown: parse, art table, classes, first frame.
void BM_LoadGame4(benchmark::State& state) {
  Log::setStderrEnabled(false);
  Folder folder;
  for (auto _ : state) {
    RuntimeConfig config;
    config.movieFolder = (fs::path(EQ_SOURCE_DIR) / "assets/movies").string();
    config.clock = std::make_unique<VirtualClockSource>();
    config.modules = app::buildModules();
    config.dataFolder = folder.path;
    Runtime rt(std::move(config));
    Status s = rt.start("Game4");
    if (!s) state.SkipWithError(s.error().message().c_str());
    benchmark::DoNotOptimize(rt.rootClip());
  }
}
BENCHMARK(BM_LoadGame4)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace eq

BENCHMARK_MAIN();
