#pragma once
// A clip's timeline as a movie file describes it: frames numbered from 1, labels, and
// placed instances that live over a span of frames.
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/display/art.h"

namespace eq {

class DisplayObject;

// Properties a keyframe sets on a placed instance; unset ones are left alone.
struct PlacedProps {
  std::optional<double> x, y, scaleX, scaleY, rotation, alpha;
  std::optional<bool> visible, handCursor, hitTestable;
  std::optional<std::vector<Filter>> filters;
  void applyTo(DisplayObject& object) const;
};

struct Keyframe {
  int frame = 1;
  PlacedProps props;
  bool tweenToNext = false;  // interpolate numeric props linearly up to the next keyframe
};

struct Placement {
  std::string symbol;  // library symbol to instantiate
  std::string name;    // instance name
  int from = 1, to = 1;  // span, inclusive
  std::vector<Keyframe> keyframes;  // sorted by frame, within the span
  // The props in force at `frame` (the last keyframe at or before it, interpolated when asked).
  PlacedProps propsAt(int frame) const;
  bool keyAt(int frame) const;  // a keyframe or an interpolated frame sets props here
};

struct Timeline {
  int frameCount = 1;
  std::vector<std::pair<std::string, int>> labels;  // label -> frame
  std::vector<Placement> placements;                // back to front
  int frameOf(const std::string& label) const;      // 0 when missing
  const std::string* labelAt(int frame) const;      // null when the frame has no label
};

// Makes instances of library symbols; a movie context implements it.
class InstanceFactory {
 public:
  virtual ~InstanceFactory() = default;
  // Null (and one logged line) when the symbol is unknown.
  virtual std::unique_ptr<DisplayObject> createInstance(const std::string& symbol) = 0;
};

}  // namespace eq
