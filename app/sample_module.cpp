#include "app/sample_module.h"

#include "platform/display/art.h"
#include "platform/movie/movie_context.h"

namespace eq::app {

namespace {
// The sample's main clip: frame "closed" shows a shut door and an "Open" button, frame
// "open" the open door and a "Close" button. Each button moves the clip to the other label.
class SampleMain final : public Clip {
 public:
  explicit SampleMain(const ClipInit& init) : Clip(init) {
    addFrameScript("closed", [this] { arrive("openButton", &SampleMain::onOpen); });
    addFrameScript("open", [this] { arrive("closeButton", &SampleMain::onClose); });
  }

 private:
  void arrive(const char* buttonName, void (SampleMain::*handler)()) {
    stop();
    DisplayObject* button = childByName(buttonName);
    if (!button) return;  // the movie lacks it; the frame just shows
    button->bind(EventType::Click, this, handler);
    button->bind(EventType::RollOver, this, &SampleMain::onOver);
    button->bind(EventType::RollOut, this, &SampleMain::onOut);
  }
  void onOpen() { moveTo("open"); }
  void onClose() { moveTo("closed"); }
  void moveTo(const char* label) {
    if (MovieContext* ctx = context(); ctx && ctx->hasSound("click")) ctx->playSound("click");
    gotoAndStop(label);
  }
  void onOver(Event& e) {
    GlowFilter glow;
    glow.color = Color::rgb(0xffe9a8);
    glow.blurX = glow.blurY = 10;
    glow.strength = 1.5;
    if (e.target) e.target->setFilters({glow});
  }
  void onOut(Event& e) {
    if (e.target) e.target->setFilters({});
  }
};
}  // namespace

void registerSampleModule(ModuleRegistry& registry) {
  registry.add("sample", [](ClassRegistry& classes) { classes.add<SampleMain>("SampleMain"); });
}

}  // namespace eq::app
