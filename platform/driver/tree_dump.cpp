/*
 * Turns display objects into JSON records and writes a subtree with each parent ahead of its
 * children. dumpTree takes its records from describeObject, which asks takesPointerInput for the
 * "enabled" field. The ordered JSON type keeps keys as they were first assigned, so moving an
 * assignment changes the output.
 */
#include "platform/driver/tree_dump.h"

#include <cmath>

#include "platform/display/clip.h"

namespace eq {

namespace {
double rounded(double v) {
  // 12.346 becomes 12.35, while -0.004 rounds to a negative zero, which the next line replaces.
  double r = std::round(v * 100) / 100;
  return r == 0 ? 0 : r;  // no "-0.0" in dumps
}
}  // namespace

bool takesPointerInput(const DisplayObject& object) {
  switch (object.kind()) {
    case ObjectKind::Container:
    case ObjectKind::Clip:
    case ObjectKind::Loader:
    case ObjectKind::Stage:
      return object.effectivelyPointerEnabled();
    default:
      return false;
  }
}

nlohmann::ordered_json describeObject(const DisplayObject& object) {
  nlohmann::ordered_json j;
  j["path"] = pathOf(object);
  j["name"] = object.name();
  j["class"] = object.className();
  if (object.kind() == ObjectKind::Clip) {
    // The cast is unchecked and relies on kind() reporting Clip only for objects derived from
    // Clip.
    const auto& clip = static_cast<const Clip&>(object);
    std::string label = clip.currentLabel();
    j["frame"] = clip.currentFrame();
    j["label"] = label.empty() ? nlohmann::ordered_json(nullptr) : nlohmann::ordered_json(label);
    j["frames"] = clip.totalFrames();
  } else {
    j["frame"] = nullptr;
    j["label"] = nullptr;
    j["frames"] = nullptr;
  }
  j["visible"] = object.effectivelyVisible();
  j["enabled"] = takesPointerInput(object);
  Rect b = object.boundsIn(nullptr);
  if (b.empty) {
    j["bounds"] = nullptr;
  } else {
    j["bounds"] = {rounded(b.x), rounded(b.y), rounded(b.w), rounded(b.h)};
  }
  return j;
}

void dumpTree(const DisplayObject& root, std::ostream& out) {
  // Names set by code may hold broken UTF-8; replace it rather than throw.
  out << describeObject(root).dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
  for (size_t i = 0; i < root.numChildren(); ++i) dumpTree(*root.childAt(i), out);
}

}  // namespace eq
