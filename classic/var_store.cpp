/*
 * Holds flags and counters under the names given at construction and tells watchers when they
 * change. The setters and `resetVar` meet in `changed`, which runs the callbacks whose owners
 * still live. Lookups use `find`, so an unknown name never adds an entry. `readField` and
 * `dumpJson` expose the same data together with the engine members.
 */
#include "classic/var_store.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/base/log.h"

namespace eq::classic {

Var::Var(const std::vector<std::string>& flags, const std::vector<std::string>& counters) {
  for (const auto& f : flags) flags_[f] = false;
  for (const auto& c : counters) counters_[c] = 0;
}

bool Var::has(const std::string& name) const {
  return hasFlag(name) || hasCounter(name) || name == "Pause" || name == "gameScore" || name == "cframe";
}

bool Var::flag(const std::string& name) const {
  auto it = flags_.find(name);
  if (it == flags_.end()) {
    logError("content: Var has no flag '", name, "'");
    return false;
  }
  return it->second;
}

void Var::setFlag(const std::string& name, bool value) {
  auto it = flags_.find(name);
  if (it == flags_.end()) {
    logError("content: Var has no flag '", name, "'; nothing was set");
    return;
  }
  // Writing the value already held notifies nobody, so a watcher that sets the same flag again
  // doesn't start an endless round.
  if (it->second == value) return;
  it->second = value;
  changed();
}

double Var::counter(const std::string& name) const {
  auto it = counters_.find(name);
  if (it == counters_.end()) {
    logError("content: Var has no counter '", name, "'");
    return 0;
  }
  return it->second;
}

void Var::setCounter(const std::string& name, double value) {
  auto it = counters_.find(name);
  if (it == counters_.end()) {
    logError("content: Var has no counter '", name, "'; nothing was set");
    return;
  }
  if (it->second == value) return;
  it->second = value;
  changed();
}

// An unknown name is logged twice, by the read and by the write; a delta of 0 notifies nobody.
void Var::addToCounter(const std::string& name, double delta) { setCounter(name, counter(name) + delta); }

// Values are written directly instead of through the setters, so watchers run once, after
// everything is reset, and never see a half-cleared store.
void Var::resetVar() {
  for (auto& [name, value] : flags_) value = false;
  for (auto& [name, value] : counters_) value = 0;
  Pause = false;
  gameScore = 0;
  changed();
}

void Var::watch(const Tracked& owner, std::function<void()> onChange) {
  watchers_.push_back({owner.aliveToken(), std::move(onChange)});
}

void Var::changed() {
  // A watcher may write fields (more changes) or add watchers: run a copy.
  watchers_.erase(std::remove_if(watchers_.begin(), watchers_.end(), [](const Watcher& w) { return w.owner.expired(); }),
                  watchers_.end());
  std::vector<Watcher> now = watchers_;
  for (const Watcher& w : now) {
    // An earlier callback in this round may have ended a later owner's life, so it is checked
    // again right before the call.
    if (!w.owner.expired()) w.fn();
  }
}

bool Var::readField(const std::string& name, Value& out) const {
  if (name == "Pause") return out = Value(Pause), true;
  if (name == "gameScore") return out = Value(gameScore), true;
  // An unset `cframe` still counts as found: the result is true with a default `Value`.
  if (name == "cframe") return out = cframe ? Value(*cframe) : Value(), true;
  if (auto it = flags_.find(name); it != flags_.end()) return out = Value(it->second), true;
  if (auto it = counters_.find(name); it != counters_.end()) return out = Value(it->second), true;
  return false;
}

std::string Var::dumpJson() const {
  nlohmann::json j = nlohmann::json::object();
  j["Pause"] = Pause;
  j["gameScore"] = gameScore;
  j["cframe"] = cframe ? nlohmann::json(*cframe) : nlohmann::json(nullptr);
  for (const auto& [name, value] : flags_) j[name] = value;
  for (const auto& [name, value] : counters_) j[name] = value;
  return j.dump();
}

}  // namespace eq::classic
