#pragma once
// A container with a timeline.
//
// Arrival at a frame, whether by playing or by a call:
//   1. children whose span ends are discarded; children whose span starts are made
//      (their constructors run); keyframe props are applied;
//   2. this clip's frame script for the frame runs;
//   3. each child made in step 1 that still exists has its own first arrival
//      (its frame script, then its new children's, depth first).
// A call that moves a clip (gotoAndStop, nextFrame, ...) performs the arrival before
// it returns. A frame script may move its own clip: the inner arrival runs at once,
// the outer one then only finishes step 3. Moving to the frame already shown does
// nothing. Nested arrivals deeper than kMaxArrivalDepth are refused and logged.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/display_object.h"
#include "platform/display/timeline.h"

namespace eq {

class Clip;

struct ClipInit {
  std::shared_ptr<const Timeline> timeline;  // null: a one-frame empty timeline
  InstanceFactory* factory = nullptr;        // makes placed children
  std::string symbolName;
  MovieContext* context = nullptr;  // the movie it belongs to, usable in constructors
};

class Clip : public DisplayObject {
 public:
  static constexpr int kMaxArrivalDepth = 32;

  explicit Clip(const ClipInit& init = {});
  ~Clip() override;

  ObjectKind kind() const override { return ObjectKind::Clip; }
  std::string className() const override;
  const std::string& symbolName() const { return symbolName_; }

  int currentFrame() const { return frame_; }
  int totalFrames() const { return timeline_->frameCount; }
  // The current frame's label, or empty.
  std::string currentLabel() const;
  // Frame carrying `label`, or 0.
  int frameOfLabel(std::string_view label) const;
  bool hasLabel(std::string_view label) const { return frameOfLabel(label) != 0; }
  bool isPlaying() const { return playing_; }
  const Timeline& timeline() const { return *timeline_; }

  void play() { playing_ = true; }
  void stop() { playing_ = false; }
  void gotoAndStop(int frame);
  void gotoAndPlay(int frame);
  // Unknown labels are a content error: logged once, the clip stays where it is.
  void gotoAndStop(std::string_view label);
  void gotoAndPlay(std::string_view label);
  // Steps one frame; stays on the last (first) frame. Stops the clip.
  void nextFrame();
  void prevFrame();

  // Called by the runtime once per display frame for playing clips: next frame, looping.
  void advance();

  // Runs the first arrival if it has not run yet (the runtime calls this for roots).
  void arriveFirstTime();
  bool hasArrived() const { return arrived_; }

 protected:
  void onAddedToStage() override;
  // Frame scripts belong to the class: subclasses add them in their constructors.
  void addFrameScript(int frame, std::function<void()> script);
  void addFrameScript(std::string_view label, std::function<void()> script);
  InstanceFactory* factory() const { return factory_; }

 private:
  struct PlacedSlot {
    WeakRef<DisplayObject> object;
    bool made = false;  // made during this stay in the span; not made again if code removed it
  };
  void moveTo(int frame);
  // Step 1 of moving from `fromFrame` to `frame`; returns the clips made.
  std::vector<WeakRef<Clip>> syncChildren(int fromFrame, int frame);
  void runScript(int frame);
  void finishArrival(std::vector<WeakRef<Clip>>& newborn);

  std::shared_ptr<const Timeline> timeline_;
  InstanceFactory* factory_;
  std::string symbolName_;
  std::vector<PlacedSlot> slots_;  // one per placement
  std::map<int, std::vector<std::function<void()>>> scripts_;
  int frame_ = 1;
  bool playing_ = true;
  bool arrived_ = false;
  bool timelinePlaced_ = false;  // its parent's arrival runs its first arrival
  int arrivalDepth_ = 0;
  uint64_t arrivals_ = 0;  // counts arrivals, so scripts can tell the clip moved on
  std::vector<WeakRef<Clip>> pendingNewborn_;  // made before the first arrival
};

}  // namespace eq
