// What holds in the saving game, as far as the store and the screen show it:
//   - a progress flag (tN taken, hN used, doorN, seen_cN, code_cN, puzzle_solveN) once
//     set stays set, and the clock (timeCount) never goes back, except in a new game (the
//     title, "start", or the end, "cong", came before);
//   - the strip shows each item at most once, and only items the store counts as taken
//     (item N in a slot: tN set).
// Which items a use takes out of the strip is the game's content (drop rules that free
// their slot or not, inner windows that hide their item in its slot while open): the
// checks leave that, and the packing of the slots, to the game's own tests.
#include "tools/monkey/saving_checks.h"

#include <set>

namespace eq::monkey {
namespace {

constexpr int kSlots = 49;

// A progress flag's name: one of the recorded families followed by its number.
bool isProgressFlag(const std::string& key) {
  static const char* kFamilies[] = {"t", "h", "door", "seen_c", "code_c", "puzzle_solve"};
  for (const char* family : kFamilies) {
    std::string f = family;
    if (key.size() > f.size() && key.compare(0, f.size(), f) == 0 &&
        key.find_first_not_of("0123456789", f.size()) == std::string::npos)
      return true;
  }
  return false;
}

class SavingChecks final : public EngineChecks {
 public:
  explicit SavingChecks(std::string root) : root_(std::move(root)), slots_(root_ + ".mcContent.mcContainer") {}

  const char* engine() const override { return "saving"; }
  const std::string& gameRoot() const override { return root_; }

  std::string check(const Snapshot& now, const Snapshot* before) override {
    if (!now.at(root_)) return "the game clip " + root_ + " is gone while the game is hosted";
    if (before && !newGameMayStart(*before)) {
      for (const auto& [key, value] : before->store.items()) {
        if (!isProgressFlag(key) || !value.is_boolean() || !value.get<bool>()) continue;
        auto it = now.store.find(key);
        if (it == now.store.end() || !it->is_boolean() || !it->get<bool>())
          return "flag " + key + " was set and is now unset (no new game began)";
      }
      double was = before->store.value("timeCount", 0.0), is = now.store.value("timeCount", 0.0);
      if (is < was) return "the clock went back from " + std::to_string(was) + " to " + std::to_string(is) + " s";
    }
    std::set<int> shown;
    for (int k = 1; k <= kSlots; ++k) {
      const Entry* slot = now.at(slots_ + ".i" + std::to_string(k));
      if (!slot || !slot->visible) continue;
      if (!shown.insert(slot->frame).second) return "the strip shows item " + std::to_string(slot->frame) + " twice";
      std::string taken = "t" + std::to_string(slot->frame);
      auto t = now.store.find(taken);
      if (t == now.store.end() || !t->is_boolean() || !t->get<bool>())
        return "slot i" + std::to_string(k) + " shows item " + std::to_string(slot->frame) + ", but " + taken +
               " is not set";
    }
    return "";
  }

  std::vector<std::string> stripItems(const Snapshot& now) const override {
    std::vector<std::string> out;
    for (int k = 1; k <= kSlots; ++k) {
      const Entry* slot = now.at(slots_ + ".i" + std::to_string(k));
      if (slot && slot->visible) out.push_back(slot->path);
    }
    return out;
  }

  std::vector<std::string> pauseControls() const override { return {"pausebut"}; }

 private:
  bool newGameMayStart(const Snapshot& s) const {
    const Entry* game = s.at(root_);
    return game && (game->label == "start" || game->label == "cong" || game->frame == 1);
  }

  std::string root_, slots_;
};

}  // namespace

std::unique_ptr<EngineChecks> savingChecks(const std::string& gameRoot) {
  return std::make_unique<SavingChecks>(gameRoot);
}

}  // namespace eq::monkey
