#pragma once
// The mini saving game (movies/MiniSaving.movie.json) on Quenby's module and rules, run on
// virtual time with a data folder of its own. Lines of the driver language move it
// (`run("tap playbtn")`); the game clip, its store and the record are at hand for checks.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include "games/quenby/quenby_module.h"
#include "platform/base/value_json.h"
#include "platform/driver/script_driver.h"
#include "platform/storage/record_format.h"
#include "saving/engine_clips.h"
#include "saving/game_mc.h"
#include "saving/slot_inventory.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_runtime.h"

namespace eq {
inline void PrintTo(const Value& v, std::ostream* os) { *os << toJson(v).dump(); }
}  // namespace eq

namespace eq::saving::test {

class SavingGame : public eq::test::TempFolderTest {
 protected:
  static std::string movies() { return EQ_SAVING_MOVIES; }

  void SetUp() override {
    TempFolderTest::SetUp();
    boot();
  }
  void TearDown() override {
    shutDown();
    TempFolderTest::TearDown();
  }

  // A fresh app on the same data folder, as after closing and starting it again.
  void boot(const std::string& movie = "MiniSaving") {
    auto modules = std::make_shared<ModuleRegistry>();
    registerQuenbyModule(*modules);
    rt_ = std::make_unique<eq::test::TestRuntime>(movies(), modules, folder_);
    rt_->start(movie);
    driver_ = std::make_unique<ScriptDriver>(rt_->rt(), out_);
    rt_->frame();
  }
  void shutDown() {
    driver_.reset();
    rt_.reset();
  }
  // The app closed normally (the game writes its record out), then started again.
  void reopen() {
    shutDown();
    boot();
  }
  // The app killed: whatever is on disk now is all the next start finds.
  void killAndRestart() {
    namespace fs = std::filesystem;
    fs::path aside = fs::path(folder_).parent_path() / (fs::path(folder_).filename().string() + "-disk");
    fs::remove_all(aside);
    fs::copy(folder_, aside, fs::copy_options::recursive);
    shutDown();
    fs::remove_all(folder_);
    fs::rename(aside, folder_);
    boot();
  }

  // Runs driver lines (one a line); a failure fails the test with the line.
  void run(const std::string& lines) {
    std::istringstream in(lines);
    std::string line;
    while (std::getline(in, line)) {
      Status s = driver_->runLine(line, ++lineNumber_);
      ASSERT_TRUE(s.ok()) << s.error().message();
    }
  }
  // From the title into "main1" of a new game (or the saved scene with `carryOn`).
  void newGame() { run("tap playbtn\nwait 400"); }
  void carryOn() { run("tap continuebtn\nwait 400"); }
  // Taps the pick-up `itemN` where it lies and waits for it to land.
  void take(int n) { run("tap item" + std::to_string(n) + ".ob\nwait 1300"); }
  void go(const std::string& label) {
    game().gotoAndStop(std::string_view(label));
    rt_->frame();
  }
  // Drags the item of slot `slot` onto the centre of `target` and lets go.
  void dragSlotTo(int slot, const std::string& target) {
    run("drag mcContent.mcContainer.i" + std::to_string(slot) + " to " + target);
  }

  GameMc& game() { return *dynamic_cast<GameMc*>(findByPath(*rt_->rt().rootClip(), "gameMc")); }
  Data& data() { return game().data(); }
  SlotInventory& strip() { return game().inventory(); }
  ContainerMc& slotClip(int i) { return *strip().slot(i); }
  std::string label() { return game().currentLabel(); }
  DisplayObject* find(const std::string& path) { return findByPath(game(), path); }
  Clip* clip(const std::string& path) { return dynamic_cast<Clip*>(find(path)); }
  // The items in the strip, slot by slot, as long as slots are taken.
  std::vector<int> stripItems() {
    std::vector<int> out;
    for (int i = 1; i <= kSlotCount && strip().placed(i); ++i) out.push_back(slotClip(i).currentFrame());
    return out;
  }
  // The record as it is in memory, and as it is on disk.
  const Value& inMemory(const std::string& key) { return game().sharedobj.get(key); }
  RecordValues onDisk() {
    auto parsed = parseRecordText(readFile("crazysgs.record.json"), "disk");
    return parsed ? parsed.value() : RecordValues{};
  }
  Value diskValue(const std::string& key) {
    RecordValues v = onDisk();
    auto it = v.find(key);
    return it == v.end() ? Value() : it->second;
  }
  void wait(double ms) { run("wait " + std::to_string(ms)); }

  std::unique_ptr<eq::test::TestRuntime> rt_;
  std::unique_ptr<ScriptDriver> driver_;
  std::ostringstream out_;
  int lineNumber_ = 0;
};

}  // namespace eq::saving::test
