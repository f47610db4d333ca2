// What holds in a classic game:
//   - a content flag once set stays set, a counter never goes down, except in a new game
//     (play again from the end screen);
//   - the strip holds exactly the items taken and not yet used: no item the store does
//     not count as taken, none that was used, and none missing but a document that was in
//     the strip and that its lock took out (locks may do that in a game's own code);
//   - at the end screen the strip is empty.
#include <set>

#include "tools/monkey/classic_checks.h"

namespace eq::monkey {
namespace {

using classic::ClassicContent;

class ClassicChecks final : public EngineChecks {
 public:
  ClassicChecks(std::string root, ClassicContent content) : root_(std::move(root)), content_(std::move(content)) {
    for (const std::string& f : content_.flags) {
      if (f.size() > 5 && f.compare(f.size() - 5, 5, "Taken") == 0) items_.insert(f.substr(0, f.size() - 5));
    }
    for (const auto& d : content_.documents) documents_.insert(d.item);
    endLabels_.insert("gover");
    for (const auto& v : content_.views) {
      if (v.kind == classic::ViewKind::End) endLabels_.insert(v.view);
    }
  }

  const char* engine() const override { return "classic"; }
  const std::string& gameRoot() const override { return root_; }

  std::string check(const Snapshot& now, const Snapshot* before) override {
    const Entry* game = now.at(root_);
    if (!game) return "the game clip " + root_ + " is gone while the game is hosted";
    bool newGame = before && atEnd(*before);
    if (newGame) seenInStrip_.clear();
    if (before && !newGame) {
      for (const std::string& f : content_.flags) {
        if (flag(*before, f) && !flag(now, f)) return "flag " + f + " was set and is now unset (no new game began)";
      }
      for (const std::string& c : content_.counters) {
        if (number(now, c) < number(*before, c))
          return "counter " + c + " went down from " + std::to_string(number(*before, c)) + " to " +
                 std::to_string(number(now, c));
      }
    }
    std::set<std::string> strip;
    for (const std::string& path : stripItems(now)) strip.insert(now.at(path)->name);
    if (atEnd(now)) {
      if (!strip.empty()) return "the end screen shows, yet the strip still holds " + *strip.begin();
      return "";
    }
    for (const std::string& item : strip) {
      if (!flag(now, item + "Taken")) return "the strip holds " + item + ", which the store says was never taken";
      if (flag(now, item + "Hitted")) return "the strip holds " + item + ", which the store says was used";
      seenInStrip_.insert(item);
    }
    for (const std::string& item : items_) {
      if (!flag(now, item + "Taken") || flag(now, item + "Hitted") || strip.count(item)) continue;
      bool takenOutByItsLock = documents_.count(item) && seenInStrip_.count(item);
      if (!takenOutByItsLock) return item + " was taken and not used, yet it is not in the strip";
    }
    return "";
  }

  // Items in the row (`invMc.mc`) and items flying in or dragged (`invMc` itself).
  std::vector<std::string> stripItems(const Snapshot& now) const override {
    std::vector<std::string> out;
    for (const std::string& holder : {root_ + ".invMc", root_ + ".invMc.mc"}) {
      for (const Entry* e : now.childrenOf(holder)) {
        if (items_.count(e->name)) out.push_back(e->path);
      }
    }
    return out;
  }

  std::vector<std::string> pauseControls() const override { return {"pauseBtn", "walkthrough"}; }

 private:
  bool atEnd(const Snapshot& s) const {
    const Entry* game = s.at(root_);
    return game && endLabels_.count(game->label);
  }
  static bool flag(const Snapshot& s, const std::string& name) {
    auto it = s.store.find(name);
    return it != s.store.end() && it->is_boolean() && it->get<bool>();
  }
  static double number(const Snapshot& s, const std::string& name) {
    auto it = s.store.find(name);
    return it != s.store.end() && it->is_number() ? it->get<double>() : 0;
  }

  std::string root_;
  ClassicContent content_;
  std::set<std::string> items_, documents_, endLabels_, seenInStrip_;
};

}  // namespace

std::unique_ptr<EngineChecks> classicChecks(const std::string& gameRoot, ClassicContent content) {
  return std::make_unique<ClassicChecks>(gameRoot, std::move(content));
}

}  // namespace eq::monkey
