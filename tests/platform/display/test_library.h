#pragma once
// A stand-in for a movie's symbol library: clip symbols with timelines, whose instances
// write what happens to them into a journal, and a 10x10 hit box called "box".
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/clip.h"
#include "platform/display/leaves.h"
#include "platform/display/stage.h"

namespace eq::test {

struct Journal {
  std::vector<std::string> lines;
  void add(std::string line) { lines.push_back(std::move(line)); }
  int count(const std::string& line) const {
    int n = 0;
    for (const auto& l : lines) n += l == line;
    return n;
  }
};

// A clip whose frame scripts tests can set from outside (classes set them in their constructors).
class TestClip : public Clip {
 public:
  TestClip(const ClipInit& init, Journal* journal) : Clip(init), journal_(journal) {
    if (journal_) journal_->add("make " + symbolName());
  }
  ~TestClip() override {
    if (journal_) journal_->add("gone " + symbolName());
  }
  using Clip::addFrameScript;
  // Every frame's script writes "<symbol>@<frame>".
  void journalFrames() {
    for (int f = 1; f <= totalFrames(); ++f) {
      addFrameScript(f, [this, f] { journal_->add(symbolName() + "@" + std::to_string(f)); });
    }
  }

 private:
  Journal* journal_;
};

inline Placement placement(const std::string& symbol, const std::string& name, int from, int to,
                           std::vector<Keyframe> keys = {}) {
  Placement p;
  p.symbol = symbol;
  p.name = name;
  p.from = from;
  p.to = to;
  if (keys.empty()) keys.push_back(Keyframe{from, {}, false});
  p.keyframes = std::move(keys);
  return p;
}

class TestLibrary : public InstanceFactory {
 public:
  // Adds a clip symbol; `setup` runs on each new instance (before its first arrival).
  void addClip(const std::string& name, int frames, std::vector<Placement> placements = {},
               std::vector<std::pair<std::string, int>> labels = {},
               std::function<void(TestClip&)> setup = nullptr) {
    auto tl = std::make_shared<Timeline>();
    tl->frameCount = frames;
    tl->placements = std::move(placements);
    tl->labels = std::move(labels);
    timelines_[name] = tl;
    setups_[name] = std::move(setup);
  }

  std::unique_ptr<DisplayObject> createInstance(const std::string& symbol) override {
    if (symbol == "box") return std::make_unique<HitArea>(Rect::of(0, 0, 10, 10));
    auto it = timelines_.find(symbol);
    if (it == timelines_.end()) return nullptr;
    auto clip = std::make_unique<TestClip>(ClipInit{it->second, this, symbol}, &journal);
    clip->journalFrames();
    if (stage) clip->setBornFrame(stage->frameNumber());
    if (auto& setup = setups_[symbol]) setup(*clip);
    return clip;
  }
  std::unique_ptr<TestClip> make(const std::string& symbol) {
    return std::unique_ptr<TestClip>(static_cast<TestClip*>(createInstance(symbol).release()));
  }

  Journal journal;
  const Stage* stage = nullptr;  // stamps new clips with the frame they were made in

 private:
  std::map<std::string, std::shared_ptr<Timeline>> timelines_;
  std::map<std::string, std::function<void(TestClip&)>> setups_;
};

}  // namespace eq::test
