#pragma once
// The driver's view of the display tree as JSON, one object per line, so tools and
// content authors can grep, diff and parse a scene.
#include <ostream>

#include <nlohmann/json.hpp>

#include "platform/display/display_object.h"

namespace eq {

// One object: path, name, class, frame, label, frames, visible, enabled, bounds (in
// that order). Clip-only fields are null for other kinds; bounds are in stage
// coordinates rounded to 0.01, or null when the object draws nothing.
nlohmann::ordered_json describeObject(const DisplayObject& object);

// Writes `root` and everything inside it, depth first, back to front, one line each.
void dumpTree(const DisplayObject& root, std::ostream& out);

// Whether pointer input can be aimed at the object: containers only, with input on
// here and not closed off by an ancestor.
bool takesPointerInput(const DisplayObject& object);

}  // namespace eq
