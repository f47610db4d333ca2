// What each SVG piece of a movie costs to rasterise once at an output size: the work a
// first visit to a view pays when its art is not ready. Each piece is drawn into a fresh
// renderer, on a stage of the movie's size stretched to the output, as the app draws it.
//
//   art_cost MOVIE.movie.json [--size 1920x1080] [--runs 3] [--top 20] [--only SYMBOL]
//
// Prints the pieces dearest first (median of the runs, ms). --only draws one piece once,
// for valgrind --tool=callgrind (instruction counts that do not depend on the load).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/log.h"
#include "platform/display/leaves.h"
#include "platform/display/stage.h"
#include "platform/movie/movie_data.h"
#include "platform/render/renderer.h"

namespace eq {
namespace {

double drawOnce(const MovieData& movie, const std::shared_ptr<const SvgArt>& art, int w, int h) {
  Stage stage(movie.width, movie.height, movie.frameRate);
  stage.add(std::make_unique<Graphic>(art));
  auto renderer = makeCairoRenderer();
  renderer->setOutputSize(w, h);
  auto t0 = std::chrono::steady_clock::now();
  renderer->render(stage);
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

int run(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: art_cost MOVIE.movie.json [--size WxH] [--runs N] [--top N] [--only SYMBOL]\n");
    return 2;
  }
  int w = 1920, h = 1080, runs = 3, top = 20;
  std::string only;
  for (int i = 2; i + 1 < argc; i += 2) {
    if (!std::strcmp(argv[i], "--size")) std::sscanf(argv[i + 1], "%dx%d", &w, &h);
    else if (!std::strcmp(argv[i], "--runs")) runs = std::max(1, std::atoi(argv[i + 1]));
    else if (!std::strcmp(argv[i], "--top")) top = std::atoi(argv[i + 1]);
    else if (!std::strcmp(argv[i], "--only")) only = argv[i + 1];
  }
  Log::setStderrEnabled(false);
  auto movie = loadMovieFile(argv[1], measureSvg);
  if (!movie) {
    std::fprintf(stderr, "art_cost: %s\n", movie.error().message().c_str());
    return 1;
  }
  struct Cost {
    std::string name;
    double ms;
  };
  std::vector<Cost> costs;
  for (const auto& [name, def] : movie.value()->symbols) {
    if (def.kind != SymbolDef::Kind::Svg || !def.svg) continue;
    if (!only.empty() && name != only) continue;
    std::vector<double> ms;
    for (int r = 0; r < (only.empty() ? runs : 1); ++r) ms.push_back(drawOnce(*movie.value(), def.svg, w, h));
    std::sort(ms.begin(), ms.end());
    std::string shown = name[0] == '#' ? def.svg->file.substr(def.svg->file.rfind('/') + 1) + "#" + def.svg->elementId : name;
    costs.push_back({shown, ms[ms.size() / 2]});
  }
  std::sort(costs.begin(), costs.end(), [](const Cost& a, const Cost& b) { return a.ms > b.ms; });
  double total = 0;
  for (const Cost& c : costs) total += c.ms;
  std::printf("%s at %dx%d: %zu SVG pieces, %.1f ms in all\n", argv[1], w, h, costs.size(), total);
  for (size_t i = 0; i < costs.size() && static_cast<int>(i) < top; ++i) {
    std::printf("%8.1f ms  %s\n", costs[i].ms, costs[i].name.c_str());
  }
  return 0;
}

}  // namespace
}  // namespace eq

int main(int argc, char** argv) { return eq::run(argc, argv); }
