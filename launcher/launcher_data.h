#pragma once
// The launcher's own state store. It lives in the launcher's movie context (set there
// by LauncherMc), never in a static, so it is apart from every hosted game's store.
#include <cstdint>
#include <string>

#include "platform/movie/movie_context.h"

namespace eq::launcher {

class Data final : public ContextStore {
 public:
  // Running seconds: ticks counted while the pause panel shows frame 1.
  std::int32_t timeCount = 0;

  // Reads "timeCount"; false for any other name.
  bool readField(const std::string& name, Value& out) const override;
  // {"timeCount": N}
  std::string dumpJson() const override;
};

}  // namespace eq::launcher
