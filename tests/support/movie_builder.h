#pragma once
// Small builders for movie JSON, so tests spell out only what they are about.
#include <string>

#include <nlohmann/json.hpp>

namespace eq::test {

using nlohmann::json;

// A whole movie: {"format":1, "stage":..., "main":..., "symbols":...}.
json movieJson(json symbols, const std::string& mainSymbol, const std::string& module = "");
// A clip symbol with `frames` frames.
json clipSymbol(int frames, json children = json::array(), json labels = json::object(),
                const std::string& className = "");
// A filled rectangle shape symbol.
json rectSymbol(double x, double y, double w, double h);
// A placed child of `symbol` named `name` over [from, to] (to 0: the single frame `from`).
json placed(const std::string& symbol, const std::string& name, int from, int to, double x = 0, double y = 0);

}  // namespace eq::test
