#pragma once
// `Var`: a classic game's state store. One per loaded movie (it lives in the movie's
// context, never in statics). Engine fields are members; content fields (item flags,
// counters, clue and solved flags) are declared by the game's tables and reached by
// the name formed at run time. A name the store does not hold is a content error: it is
// logged (the validator catches it in tests) and never created on demand.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/movie/movie_context.h"

namespace eq::classic {

class Var final : public ContextStore {
 public:
  // `flags` are Booleans (start false); `counters` are numbers (start 0).
  Var(const std::vector<std::string>& flags, const std::vector<std::string>& counters);

  // Engine fields.
  bool Pause = false;
  double gameScore = 0;
  std::optional<std::string> cframe;  // label of the view a document view was opened from

  // Content fields by name. Reading an unknown name logs and gives false / 0.
  bool flag(const std::string& name) const;
  void setFlag(const std::string& name, bool value = true);
  double counter(const std::string& name) const;
  void setCounter(const std::string& name, double value);
  void addToCounter(const std::string& name, double delta = 1);
  bool hasFlag(const std::string& name) const { return flags_.count(name) != 0; }
  bool hasCounter(const std::string& name) const { return counters_.count(name) != 0; }
  bool has(const std::string& name) const;

  // Every Boolean false, every counter 0, Pause false, gameScore 0; cframe untouched.
  void resetVar();

  // Calls `onChange` after every write to a content field (and after resetVar) for as
  // long as `owner` lives: a clip that shows a flag (a lock not live yet) follows it
  // while its view shows, however the flag gets set. Watching twice watches twice.
  void watch(const Tracked& owner, std::function<void()> onChange);

  // ContextStore: every field by name (engine fields too), and a JSON dump.
  bool readField(const std::string& name, Value& out) const override;
  std::string dumpJson() const override;

 private:
  void changed();

  struct Watcher {
    std::weak_ptr<const void> owner;
    std::function<void()> fn;
  };
  std::map<std::string, bool> flags_;
  std::map<std::string, double> counters_;
  std::vector<Watcher> watchers_;
};

}  // namespace eq::classic
