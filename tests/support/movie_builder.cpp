/*
 * Each function returns a new JSON object meant to be nested in the next: placed children go into
 * a clip's list, clips and shapes into the symbols object, and that into a movie. Optional keys
 * are left out instead of being written empty.
 */
#include "tests/support/movie_builder.h"

namespace eq::test {

json movieJson(json symbols, const std::string& mainSymbol, const std::string& module) {
  json m = {{"format", 1},
            {"stage", {{"width", 400}, {"height", 300}, {"frameRate", 25}, {"background", "#000000"}}},
            {"main", mainSymbol},
            {"symbols", std::move(symbols)}};
  if (!module.empty()) m["module"] = module;
  return m;
}

json clipSymbol(int frames, json children, json labels, const std::string& className) {
  json c = {{"type", "clip"}, {"frames", frames}, {"children", std::move(children)}, {"labels", std::move(labels)}};
  if (!className.empty()) c["class"] = className;
  return c;
}

json rectSymbol(double x, double y, double w, double h) {
  return {{"type", "shape"}, {"items", json::array({{{"rect", {x, y, w, h}}, {"fill", "#ff0000"}}})}};
}

json placed(const std::string& symbol, const std::string& name, int from, int to, double x, double y) {
  json c = {{"symbol", symbol}, {"name", name}, {"x", x}, {"y", y}};
  // placed("S", "n", 3, 0) writes "frames": 3, a plain number, while 3 and 8 write the pair [3,
  // 8].
  if (to == 0) c["frames"] = from;
  else c["frames"] = {from, to};
  return c;
}

}  // namespace eq::test
