/*
 * Parses the two embedded tables once, at registration, and shares the results with the class
 * factories through shared pointers. A module callback then registers the saving engine with the
 * rules and the scene clips with the clip table. The two tables fail separately: bad rules leave
 * out the engine, while a bad clip table is replaced by an empty one.
 */
#include "games/quenby/quenby_module.h"

#include "games/quenby/chrome_clips.h"
#include "games/quenby/lock_clips.h"
#include "games/quenby/pickup_door_clips.h"
#include "games/quenby/target_clips.h"
#include "platform/base/log.h"
#include "saving/saving_engine.h"

namespace eq {

namespace quenby {

void registerQuenbyClips(ClassRegistry& classes, std::shared_ptr<const ClipTable> table) {
  // Each factory captures its own copy of the shared pointer, because it runs after this function
  // has returned; capturing the parameter by reference would leave it dangling.
  auto add = [&classes, &table]<typename T>(const char* name) {
    classes.add(name, [table](const ClipInit& init) { return std::make_unique<T>(init, table); });
  };
  add.operator()<ItemPickup>("ItemPickup");
  add.operator()<DoorClip>("DoorClip");
  add.operator()<SwitchDoorClip>("SwitchDoorClip");
  add.operator()<DigitLock>("DigitLock");
  add.operator()<SequenceLock>("SequenceLock");
  add.operator()<TwoStageTarget>("TwoStageTarget");
  add.operator()<SharedItemTarget>("SharedItemTarget");
  add.operator()<SingleTarget>("SingleTarget");
  add.operator()<CountTarget>("CountTarget");
  add.operator()<SetTarget>("SetTarget");
  add.operator()<EndTarget>("EndTarget");
  // These four take no clip table, so they use the registry's plain form.
  classes.add<GamePausePanel>("GamePausePanel");
  classes.add<Snowflake>("Snowflake");
  classes.add<InertOverlay>("InertOverlay");
  classes.add<LookSpot>("LookSpot");
}

}  // namespace quenby

void registerQuenbyModule(ModuleRegistry& registry) {
  std::shared_ptr<const saving::SavingContent> rules;
  auto parsed = saving::parseSavingContent(quenby::quenbyRulesJson(), quenby::kRulesFile);
  if (parsed) {
    rules = std::make_shared<const saving::SavingContent>(std::move(parsed).value());
  } else {
    logError("quenby: ", parsed.error().message(), "; fix the table and rebuild");
  }
  auto clips = quenby::parseClipTable(quenby::quenbyClipsJson(), quenby::kClipsFile);
  std::shared_ptr<const quenby::ClipTable> table;
  if (clips) {
    table = std::make_shared<const quenby::ClipTable>(std::move(clips).value());
  } else {
    logError("quenby: ", clips.error().message(), "; fix the table and rebuild");
    // With an empty table the configured clips are still created, and each logs its missing row on
    // frame 1 instead of the class being unknown.
    table = std::make_shared<const quenby::ClipTable>();
  }
  registry.add(kQuenbyModule, [rules, table](ClassRegistry& classes) {
    // Null rules mean that parsing failed, so the engine's classes are left out.
    if (rules) saving::registerSavingEngine(classes, rules);
    quenby::registerQuenbyClips(classes, table);
  });
}

}  // namespace eq
