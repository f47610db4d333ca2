#include "platform/display/clip.h"

#include <algorithm>

#include "platform/base/log.h"
#include "platform/display/stage.h"

namespace eq {

namespace {
std::shared_ptr<const Timeline> emptyTimeline() {
  static const std::shared_ptr<const Timeline> kEmpty = std::make_shared<Timeline>();
  return kEmpty;
}
}  // namespace

Clip::Clip(const ClipInit& init)
    : timeline_(init.timeline ? init.timeline : emptyTimeline()),
      factory_(init.factory),
      symbolName_(init.symbolName) {
  setContext(init.context);
  slots_.resize(timeline_->placements.size());
  auto made = syncChildren(1, 1);
  pendingNewborn_.insert(pendingNewborn_.end(), made.begin(), made.end());
}

Clip::~Clip() = default;

std::string Clip::className() const {
  std::string base = DisplayObject::className();
  if (base != "Container") return base;
  return symbolName_.empty() ? "Clip" : symbolName_;
}

std::string Clip::currentLabel() const {
  const std::string* label = timeline_->labelAt(frame_);
  return label ? *label : std::string();
}

int Clip::frameOfLabel(std::string_view label) const { return timeline_->frameOf(std::string(label)); }

void Clip::gotoAndStop(int frame) {
  playing_ = false;
  moveTo(frame);
}

void Clip::gotoAndPlay(int frame) {
  playing_ = true;
  moveTo(frame);
}

void Clip::gotoAndStop(std::string_view label) {
  int frame = frameOfLabel(label);
  if (frame == 0) {
    logError("content: clip '", pathOf(*this), "' (", className(), ") has no frame label '", label, "'");
    return;
  }
  gotoAndStop(frame);
}

void Clip::gotoAndPlay(std::string_view label) {
  int frame = frameOfLabel(label);
  if (frame == 0) {
    logError("content: clip '", pathOf(*this), "' (", className(), ") has no frame label '", label, "'");
    return;
  }
  gotoAndPlay(frame);
}

void Clip::nextFrame() {
  playing_ = false;
  if (frame_ < totalFrames()) moveTo(frame_ + 1);
}

void Clip::prevFrame() {
  playing_ = false;
  if (frame_ > 1) moveTo(frame_ - 1);
}

void Clip::advance() {
  if (!playing_ || !arrived_) return;
  int next = frame_ >= totalFrames() ? 1 : frame_ + 1;
  moveTo(next);
}

void Clip::addFrameScript(int frame, std::function<void()> script) {
  if (frame < 1 || frame > totalFrames()) {
    logError("content: clip ", className(), " has no frame ", frame, " for its frame script (", totalFrames(),
             " frames)");
    return;
  }
  scripts_[frame].push_back(std::move(script));
}

void Clip::addFrameScript(std::string_view label, std::function<void()> script) {
  int frame = frameOfLabel(label);
  if (frame == 0) {
    logError("content: clip ", className(), " has no frame label '", label, "' for its frame script");
    return;
  }
  scripts_[frame].push_back(std::move(script));
}

void Clip::arriveFirstTime() {
  if (arrived_) return;
  arrived_ = true;
  WeakRef<Clip> self(this);
  runScript(frame_);
  if (!self) return;
  std::vector<WeakRef<Clip>> newborn = std::move(pendingNewborn_);
  pendingNewborn_.clear();
  finishArrival(newborn);
  // Children that code added before this clip joined the stage arrive now too.
  if (self && stage()) DisplayObject::onAddedToStage();
}

void Clip::onAddedToStage() {
  if (arrived_) {
    DisplayObject::onAddedToStage();
    return;
  }
  // A timeline-placed clip arrives with its parent's arrival, which passes this on.
  if (!timelinePlaced_) arriveFirstTime();
}

void Clip::moveTo(int frame) {
  frame = std::clamp(frame, 1, totalFrames());
  if (!arrived_) {
    // Not yet shown: only the children change; the first arrival runs the script.
    if (frame == frame_) return;
    int from = frame_;
    frame_ = frame;
    markChanged();
    auto made = syncChildren(from, frame);
    pendingNewborn_.insert(pendingNewborn_.end(), made.begin(), made.end());
    return;
  }
  if (frame == frame_) return;
  if (arrivalDepth_ >= kMaxArrivalDepth) {
    logError("content: clip '", pathOf(*this), "' (", className(), ") moved itself ", kMaxArrivalDepth,
             " times inside its own frame scripts; frame ", frame, " was not entered");
    return;
  }
  WeakRef<Clip> self(this);
  ++arrivalDepth_;
  ++arrivals_;
  int from = frame_;
  frame_ = frame;
  markChanged();
  auto newborn = syncChildren(from, frame);
  runScript(frame);
  if (!self) return;
  finishArrival(newborn);
  if (self) --arrivalDepth_;
}

void Clip::runScript(int frame) {
  auto it = scripts_.find(frame);
  if (it == scripts_.end()) return;
  WeakRef<Clip> self(this);
  // Copy: a script may add scripts (it should not, but must not crash if it does).
  std::vector<std::function<void()>> scripts = it->second;
  uint64_t arrival = arrivals_;
  for (auto& script : scripts) {
    script();
    if (!self || arrivals_ != arrival) return;  // a script moved the clip: this frame is over
  }
}

void Clip::finishArrival(std::vector<WeakRef<Clip>>& newborn) {
  for (auto& ref : newborn) {
    if (Clip* child = ref.get()) child->arriveFirstTime();
  }
}

namespace {
// Index of the keyframe in force at `frame` (-1 before the first).
int keyIndexAt(const Placement& p, int frame) {
  int index = -1;
  for (size_t i = 0; i < p.keyframes.size() && p.keyframes[i].frame <= frame; ++i) index = static_cast<int>(i);
  return index;
}
}  // namespace

// Linear in the number of placements and children, however many there are: children
// that leave go in one pass over the child list, new ones join in another.
std::vector<WeakRef<Clip>> Clip::syncChildren(int fromFrame, int frame) {
  std::vector<WeakRef<Clip>> made;
  const auto& placements = timeline_->placements;
  Stage* st = stage();
  auto placedHere = [this](PlacedSlot& slot) {
    DisplayObject* obj = slot.object.get();
    return obj && obj->parent() == this ? obj : nullptr;  // code may have taken it elsewhere
  };
  std::vector<DisplayObject*> leaving;
  for (size_t i = 0; i < placements.size(); ++i) {
    const Placement& p = placements[i];
    if (p.from <= frame && frame <= p.to) continue;
    if (DisplayObject* obj = placedHere(slots_[i])) leaving.push_back(obj);
    slots_[i] = PlacedSlot{};
  }
  if (!leaving.empty()) {
    for (auto& gone : removeChildren(leaving)) discard(std::move(gone), st);
  }
  // Each new child goes right after the nearest earlier placed child that is here (or
  // back-most), so the stacking follows the placements even around children added by code.
  std::vector<Insertion> joining;
  DisplayObject* anchor = nullptr;
  for (size_t i = 0; i < placements.size(); ++i) {
    const Placement& p = placements[i];
    if (p.from > frame || frame > p.to) continue;
    PlacedSlot& slot = slots_[i];
    if (DisplayObject* obj = placedHere(slot)) {
      // A jump may pass over keyframes: apply whichever one now governs.
      if (p.keyAt(frame) || keyIndexAt(p, frame) != keyIndexAt(p, fromFrame)) p.propsAt(frame).applyTo(*obj);
      anchor = obj;
      continue;
    }
    if (slot.made || !factory_) continue;  // removed by code while its span lasts
    std::unique_ptr<DisplayObject> instance = factory_->createInstance(p.symbol);
    slot.made = true;
    if (!instance) continue;
    instance->setName(p.name);
    // Keys set only what changes: made past some, it takes what they set too.
    for (const Keyframe& k : p.keyframes) {
      if (k.frame < frame) k.props.applyTo(*instance);
    }
    p.propsAt(frame).applyTo(*instance);
    Clip* asClip = instance->kind() == ObjectKind::Clip ? static_cast<Clip*>(instance.get()) : nullptr;
    if (asClip) {
      asClip->timelinePlaced_ = true;
      made.emplace_back(asClip);
    }
    slot.object = WeakRef<DisplayObject>(instance.get());
    joining.push_back({anchor, std::move(instance)});  // after the ones before it on this anchor
  }
  insertChildren(std::move(joining));
  return made;
}

}  // namespace eq
