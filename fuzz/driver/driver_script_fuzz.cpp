// Any bytes as driver script lines, through the interactive protocol, on the driver's own
// test movie: every line gets exactly one reply, "ok" or "error: ...", on one line, and
// only dumps print anything else (JSON objects).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/base/log.h"
#include "platform/driver/script_driver.h"
#include "platform/movie/asset_folder.h"

namespace {

using namespace eq;

// What the movie's classes do in the driver's tests, in one class: a click moves it to
// its last frame, a press starts a drag, a release ends it. The main clip holds a store.
class Toy final : public Clip {
 public:
  explicit Toy(const ClipInit& init) : Clip(init) {
    stop();
    bind(EventType::Click, this, &Toy::onClick);
    bind(EventType::Press, this, &Toy::onPress);
    bind(EventType::Release, this, &Toy::onRelease);
  }

 private:
  void onClick() { gotoAndStop(totalFrames()); }
  void onPress() {
    if (Stage* s = stage()) s->startDrag(this);
  }
  void onRelease() {
    if (Stage* s = stage()) s->stopDrag();
  }
};

class ToyStore final : public ContextStore {
 public:
  bool readField(const std::string& name, Value& out) const override {
    if (name == "count") out = Value(3.0);
    else if (name == "items") out = Value(Value::List{Value("key"), Value("rope")});
    else if (name == "seen") out = Value(true);
    else return false;
    return true;
  }
  std::string dumpJson() const override { return "{\n  \"count\": 3,\n  \"seen\": true\n}"; }
};

std::shared_ptr<const AssetFolder> driverMovie() {
  static std::shared_ptr<const AssetFolder> assets = [] {
    std::ifstream in(EQ_DRIVER_TEST_MOVIE, std::ios::binary);
    nlohmann::json movie = nlohmann::json::parse(in, nullptr, false);
    if (!movie.is_object()) std::abort();  // the fuzzer needs its movie
    // Its sound as short as it gets, made afresh for every input, and few frames to a wait.
    for (auto& [name, sound] : movie["sounds"].items()) sound["synth"]["notes"] = {{{"freq", 440}, {"ms", 1}}};
    movie["stage"]["frameRate"] = 8;
    auto folder = std::make_shared<MemoryAssetFolder>("driver");
    folder->add("DriverTest.movie.json", movie.dump());
    return folder;
  }();
  return assets;
}

// Long waits and runs of frames only make an input slow, not more interesting: cut them.
std::string withoutLongWaits(std::string_view input) {
  std::string out;
  size_t start = 0;
  while (start <= input.size()) {
    size_t end = input.find('\n', start);
    std::string_view line = input.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    Result<Words> words = splitWords(line);
    std::string_view verb = words && words.value().size() == 2 ? std::string_view(words.value()[0].text) : "";
    double amount = verb.empty() ? 0 : parseNumber(words.value()[1].text).value_or(0);
    if (verb == "frames" && amount > 40) {
      out.append("frames 40");
    } else if (verb == "wait" && amount > 5000) {
      out.append("wait 5000");
    } else {
      out.append(line);
    }
    if (end == std::string_view::npos) break;
    out += '\n';
    start = end + 1;
  }
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool quiet = (Log::setStderrEnabled(false), true);
  (void)quiet;
  RuntimeConfig config;
  config.assets = driverMovie();
  config.clock = std::make_unique<VirtualClockSource>();
  auto modules = std::make_shared<ModuleRegistry>();
  modules->add("driver_test", [](ClassRegistry& r) {
    for (const char* name : {"TestButton", "TestToken", "TestScroller"}) r.add<Toy>(name);
  });
  config.modules = modules;
  Runtime rt(std::move(config));
  if (!rt.start("DriverTest")) std::abort();
  rt.rootContext()->setStore(std::make_unique<ToyStore>());

  std::string script = withoutLongWaits(std::string_view(reinterpret_cast<const char*>(data), size));
  std::istringstream in(script);
  std::ostringstream out;
  ScriptDriver driver(rt, out);
  driver.runInteractive(in);

  size_t lines = 0;
  for (char c : script) lines += c == '\n';
  if (!script.empty() && script.back() != '\n') ++lines;
  std::istringstream replies(out.str());
  std::string reply;
  size_t answered = 0;
  while (std::getline(replies, reply)) {
    if (reply == "ok" || reply.rfind("error: line ", 0) == 0) {
      ++answered;
    } else if (reply.empty() || reply.front() != '{' || reply.back() != '}') {
      std::abort();  // a reply that is neither, or output that is not a JSON object
    }
  }
  if (answered != lines) std::abort();
  return 0;
}
