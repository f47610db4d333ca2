#pragma once
// The class module "quenby": the saving engine's main clip with Quenby's rules, and
// Quenby's scene clips configured from its clip table. Both tables are compiled in.
#include <memory>
#include <string_view>

#include "games/quenby/clip_config.h"
#include "platform/movie/class_registry.h"

namespace eq {

inline constexpr const char* kQuenbyModule = "quenby";

// Registers module "quenby". An embedded table that fails to parse is logged; the module
// then registers what it can.
void registerQuenbyModule(ModuleRegistry& registry);

namespace quenby {

// The embedded tables, as written in games/quenby/content/.
std::string_view quenbyRulesJson();
std::string_view quenbyClipsJson();
inline constexpr const char* kRulesFile = "games/quenby/content/quenby_rules.json";
inline constexpr const char* kClipsFile = "games/quenby/content/quenby_clips.json";

// Registers Quenby's scene clip classes (not the engine's).
void registerQuenbyClips(ClassRegistry& classes, std::shared_ptr<const ClipTable> table);

}  // namespace quenby
}  // namespace eq
