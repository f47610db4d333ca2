/*
 * Gives readers the tick count by field name or as JSON text; a refused name leaves `out`
 * untouched.
 */
#include "launcher/launcher_data.h"

namespace eq::launcher {

bool Data::readField(const std::string& name, Value& out) const {
  if (name != "timeCount") return false;
  out = Value(static_cast<int>(timeCount));
  return true;
}

std::string Data::dumpJson() const { return "{\"timeCount\": " + std::to_string(timeCount) + "}"; }

}  // namespace eq::launcher
