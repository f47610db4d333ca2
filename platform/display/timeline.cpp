/*
 * Works out how a placed instance looks at a given frame and maps labels to frames and back.
 * propsAt picks the keyframe in force and, for a tween, blends it toward the next one; applyTo can
 * then write the result to an object, skipping unset properties. keyAt tells whether a frame sets
 * properties at all.
 */
#include "platform/display/timeline.h"

#include "platform/display/display_object.h"

namespace eq {

void PlacedProps::applyTo(DisplayObject& o) const {
  if (x) o.setX(*x);
  if (y) o.setY(*y);
  if (scaleX) o.setScaleX(*scaleX);
  if (scaleY) o.setScaleY(*scaleY);
  if (rotation) o.setRotation(*rotation);
  if (alpha) o.setAlpha(*alpha);
  if (visible) o.setVisible(*visible);
  if (handCursor) o.setHandCursor(*handCursor);
  if (hitTestable) o.setHitTestable(*hitTestable);
  if (filters) o.setFilters(*filters);
}

namespace {
// A property that only the later keyframe sets stays unset during the tween; one that only the
// earlier sets holds steady.
std::optional<double> lerp(const std::optional<double>& a, const std::optional<double>& b, double t) {
  // Weighted, not a + (b - a) * t: the difference of two large finite numbers overflows.
  if (a && b) return *a * (1 - t) + *b * t;
  return a;
}
}  // namespace

PlacedProps Placement::propsAt(int frame) const {
  const Keyframe* key = nullptr;
  const Keyframe* next = nullptr;
  for (size_t i = 0; i < keyframes.size(); ++i) {
    if (keyframes[i].frame <= frame) {
      key = &keyframes[i];
      next = i + 1 < keyframes.size() ? &keyframes[i + 1] : nullptr;
    }
  }
  // Before the first keyframe, its props already apply.
  if (!key) return keyframes.empty() ? PlacedProps{} : keyframes.front().props;
  if (!key->tweenToNext || !next || next->frame <= key->frame || frame == key->frame) return key->props;
  // Keys at 10 and 20 give t = 0.5 at frame 15, so x going from 100 to 200 is 150.
  double t = double(frame - key->frame) / double(next->frame - key->frame);
  // Flags and filters are not blended; they keep this key's values until the next key.
  PlacedProps out = key->props;
  out.x = lerp(key->props.x, next->props.x, t);
  out.y = lerp(key->props.y, next->props.y, t);
  out.scaleX = lerp(key->props.scaleX, next->props.scaleX, t);
  out.scaleY = lerp(key->props.scaleY, next->props.scaleY, t);
  out.rotation = lerp(key->props.rotation, next->props.rotation, t);
  out.alpha = lerp(key->props.alpha, next->props.alpha, t);
  return out;
}

bool Placement::keyAt(int frame) const {
  for (size_t i = 0; i < keyframes.size(); ++i) {
    if (keyframes[i].frame == frame) return true;
    if (keyframes[i].tweenToNext && i + 1 < keyframes.size() && keyframes[i].frame < frame &&
        frame < keyframes[i + 1].frame)
      return true;
  }
  return false;
}

// With duplicate labels the first one listed wins.
int Timeline::frameOf(const std::string& label) const {
  for (const auto& [name, frame] : labels) {
    if (name == label) return frame;
  }
  return 0;
}

const std::string* Timeline::labelAt(int frame) const {
  for (const auto& [name, f] : labels) {
    if (f == frame) return &name;
  }
  return nullptr;
}

}  // namespace eq
