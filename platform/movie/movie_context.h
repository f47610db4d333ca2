#pragma once
// Everything one loaded movie owns: its class instances' factory, its state store,
// and the timers, tweens and sounds it started. Destroying the context stops them all.
#include <memory>
#include <string>
#include <typeinfo>

#include "platform/base/tracked.h"
#include "platform/base/value.h"
#include "platform/display/clip.h"
#include "platform/movie/class_registry.h"
#include "platform/movie/movie_data.h"
#include "platform/movie/runtime_services.h"
#include "platform/sound/mixer.h"
#include "platform/time/timer_queue.h"
#include "platform/tween/tween_engine.h"

namespace eq {

// A game's state store as the driver sees it: fields by name, and a JSON dump.
class ContextStore {
 public:
  virtual ~ContextStore() = default;
  // False when the store has no such field.
  virtual bool readField(const std::string& name, Value& out) const = 0;
  virtual std::string dumpJson() const = 0;
};

class MovieContext final : public Tracked, public InstanceFactory {
 public:
  MovieContext(std::shared_ptr<const MovieData> movie, std::shared_ptr<const ClassRegistry> classes,
               RuntimeServices& services);
  ~MovieContext() override;
  MovieContext(const MovieContext&) = delete;
  MovieContext& operator=(const MovieContext&) = delete;

  uint64_t id() const { return id_; }
  const MovieData& movie() const { return *movie_; }
  const ClassRegistry& classes() const { return *classes_; }
  RuntimeServices& services() { return services_; }

  // Library symbols by name (placed children and code alike). Null and one logged
  // line for an unknown symbol.
  std::unique_ptr<DisplayObject> createInstance(const std::string& symbol) override;
  template <typename T>
  std::unique_ptr<T> create(const std::string& symbol) {
    std::unique_ptr<DisplayObject> o = createInstance(symbol);
    if (o && dynamic_cast<T*>(o.get())) return std::unique_ptr<T>(static_cast<T*>(o.release()));
    return nullptr;
  }
  std::unique_ptr<Clip> createMain();

  // Timers that die with `owner` (a clip, usually) and with this context.
  TimerHandle after(const Tracked& owner, double delayMs, std::function<void()> fn);
  TimerHandle every(const Tracked& owner, double intervalMs, std::function<void()> fn);
  // A tween tagged with this context.
  TweenHandle tween(DisplayObject& target, TweenSpec spec);
  // Plays an exported sound; 0 (and one logged line) when there is none by that name.
  ChannelId playSound(const std::string& name, PlayOptions options = {});
  bool hasSound(const std::string& name) const { return movie_->sounds.count(name) != 0; }

  // The movie's state store, made by its game module (one per load).
  void setStore(std::unique_ptr<ContextStore> store) { store_ = std::move(store); }
  ContextStore* store() const { return store_.get(); }
  template <typename T>
  T* storeAs() const { return dynamic_cast<T*>(store_.get()); }

  // Stops everything this movie started. Safe to call twice.
  void shutdown();

 private:
  std::shared_ptr<const MovieData> movie_;
  std::shared_ptr<const ClassRegistry> classes_;
  RuntimeServices& services_;
  uint64_t id_;
  std::unique_ptr<ContextStore> store_;
  size_t instancingDepth_ = 0;  // instances being made inside one another
  bool shutDown_ = false;
};

// The context of the movie an object belongs to (null outside any movie).
inline MovieContext* contextOf(const DisplayObject& object) { return object.context(); }

}  // namespace eq
