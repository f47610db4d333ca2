// A whole movie folder in one input: the movie file, then any number of files it names,
// each after a line "@@ <path>" (art, includes, WAV sounds). The runtime parses it from
// memory, makes its main clip and every other symbol, and plays a few frames, so what the
// parser accepts is also built: deep clips, huge child lists, odd keyframes, sounds.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include <nlohmann/json.hpp>

#include "fuzz/movie/movie_bundle.h"
#include "platform/base/log.h"
#include "platform/runtime/runtime.h"

namespace {
// Enough to make every symbol of a real movie, few enough to keep each run short.
constexpr size_t kMostSymbolsMade = 200;
constexpr int kFramesPlayed = 8;

// Synthesized sounds cost their length in samples and find nothing new by being long:
// in a file that is JSON, every note is cut to a few ms and a sound to a few notes.
// Anything else reaches the parser as it came.
std::string withShortSounds(std::string bytes) {
  nlohmann::json doc = nlohmann::json::parse(bytes, nullptr, false);
  if (!doc.is_object() || !doc.contains("sounds") || !doc["sounds"].is_object()) return bytes;
  for (auto& [name, sound] : doc["sounds"].items()) {
    if (!sound.is_object() || !sound.contains("synth") || !sound["synth"].is_object()) continue;
    nlohmann::json& notes = sound["synth"]["notes"];
    if (!notes.is_array()) continue;
    if (notes.size() > 8) notes.erase(notes.begin() + 8, notes.end());
    for (auto& note : notes) {
      if (!note.is_object()) continue;
      for (const char* key : {"ms", "gap"}) {
        if (note.contains(key) && note[key].is_number() && note[key].get<double>() > 5) note[key] = 5;
      }
    }
  }
  return doc.dump();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool quiet = (eq::Log::setStderrEnabled(false), true);
  (void)quiet;
  auto assets = std::make_shared<eq::MemoryAssetFolder>("fuzz");
  for (auto& [name, bytes] : eq::fuzz::unbundle(std::string_view(reinterpret_cast<const char*>(data), size)))
    assets->add(name, withShortSounds(std::move(bytes)));
  eq::RuntimeConfig config;
  config.assets = assets;
  config.clock = std::make_unique<eq::VirtualClockSource>();
  eq::Runtime rt(std::move(config));
  eq::Status started = rt.start(eq::fuzz::kBundleMovie);
  if (!started) {
    if (started.error().message().find('\n') != std::string::npos) std::abort();  // one line, always
    return 0;
  }
  // Every symbol, not only what the main clip places on its first frame.
  eq::MovieContext& ctx = *rt.rootContext();
  size_t made = 0;
  for (const auto& [name, symbol] : ctx.movie().symbols) {
    if (++made > kMostSymbolsMade) break;
    std::unique_ptr<eq::DisplayObject> instance = ctx.createInstance(name);
    if (instance) (void)instance->localBounds();
  }
  for (const auto& [name, sound] : ctx.movie().sounds) ctx.playSound(name);
  for (int i = 0; i < kFramesPlayed; ++i) {
    rt.clock().virtualSource()->advance(rt.frameIntervalMs());
    rt.runFrame();
  }
  (void)rt.stage().localBounds();
  return 0;
}
