/*
 * Builds a started runtime with a ScriptDriver attached, so a test can send script lines and then
 * inspect the scene directly. The constructor fills in the config first, because the clock and the
 * class module are handed over when the runtime is made, then starts the movie, then creates the
 * driver on that runtime. Text given to line() goes through the driver, printed output gathers in
 * out, and errors come back as a Status.
 */
#pragma once
// A runtime on virtual time showing tests/platform/driver/movies/DriverTest, with a
// tiny class module: TestButton goes to "done" on a click, TestToken drags, TestScroller
// counts wheel notches.
#include <map>
#include <memory>
#include <sstream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/base/value_json.h"
#include "platform/driver/script_driver.h"

namespace eq::testing {

class TestButton : public Clip {
 public:
  explicit TestButton(const ClipInit& init) : Clip(init) {
    // Holds the clip on its first frame, so playback cannot reach "done" without a click.
    stop();
    bind(EventType::Click, this, &TestButton::onClick);
  }

 private:
  void onClick() { gotoAndStop("done"); }
};

class TestToken : public Clip {
 public:
  explicit TestToken(const ClipInit& init) : Clip(init) {
    bind(EventType::Press, this, &TestToken::onPress);
    bind(EventType::Release, this, &TestToken::onRelease);
  }

 private:
  void onPress() { stage()->startDrag(this); }
  void onRelease() { stage()->stopDrag(); }
};

// Adds up the wheel notches turned over it.
class TestScroller : public Clip {
 public:
  explicit TestScroller(const ClipInit& init) : Clip(init) { bind(EventType::Wheel, this, &TestScroller::onWheel); }
  double turned = 0;

 private:
  void onWheel(Event& e) { turned += e.wheel; }
};

class FakeStore : public ContextStore {
 public:
  std::map<std::string, Value> fields;
  // Returns false and leaves out untouched when the field is missing, which keeps a missing field
  // apart from one holding null.
  bool readField(const std::string& name, Value& out) const override {
    auto it = fields.find(name);
    if (it == fields.end()) return false;
    out = it->second;
    return true;
  }
  std::string dumpJson() const override {
    nlohmann::json j = nlohmann::json::object();
    for (const auto& [k, v] : fields) j[k] = toJson(v);
    return j.dump(2);  // several lines on purpose: the driver must still print one
  }
};

struct DriverHarness {
  explicit DriverHarness(bool virtualClock = true, ScreenshotFn screenshot = nullptr) {
    RuntimeConfig config;
    config.movieFolder = EQ_SOURCE_DIR "/tests/platform/driver/movies";
    if (virtualClock) config.clock = std::make_unique<VirtualClockSource>();
    auto modules = std::make_shared<ModuleRegistry>();
    modules->add("driver_test", [](ClassRegistry& r) {
      r.add<TestButton>("TestButton");
      r.add<TestToken>("TestToken");
      r.add<TestScroller>("TestScroller");
    });
    config.modules = modules;
    runtime = std::make_unique<Runtime>(std::move(config));
    Status started = runtime->start("DriverTest");
    // EXPECT rather than ASSERT, because gtest's fatal assertions return and cannot be used in a
    // constructor.
    EXPECT_TRUE(started) << started.error().message();
    driver = std::make_unique<ScriptDriver>(*runtime, out, std::move(screenshot));
  }

  Status line(std::string_view text) { return driver->runLine(text, ++lineNumber); }
  DisplayObject& object(std::string_view path) {
    DisplayObject* o = findByPath(runtime->stage(), path);
    EXPECT_NE(o, nullptr) << path;
    return *o;
  }
  // The cast is unchecked, so path must name a clip and not, say, a text field.
  Clip& clip(std::string_view path) { return static_cast<Clip&>(object(path)); }
  TimeMs now() { return runtime->clock().now(); }

  // Declared before the driver, as out is, so both outlive it: members are destroyed in reverse
  // order.
  std::unique_ptr<Runtime> runtime;
  std::ostringstream out;
  std::unique_ptr<ScriptDriver> driver;
  int lineNumber = 0;
};

}  // namespace eq::testing
