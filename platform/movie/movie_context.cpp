/*
 * Builds the display objects of one movie from its symbols, and starts timers, tweens and sounds
 * on its behalf. What it starts is tagged with the context's id, and shutdown cancels by that same
 * id, either from the destructor or earlier when a caller asks. The objects it makes point back to
 * it, so it has to outlive them.
 */
#include "platform/movie/movie_context.h"

#include <atomic>

#include "platform/base/log.h"
#include "platform/display/leaves.h"
#include "platform/display/stage.h"
#include "platform/movie/art_prefetch.h"
#include "platform/time/clock.h"

namespace eq {

namespace {
// Ids begin at 1, which leaves 0 free for "no context", as ArtPrefetch uses it.
uint64_t nextContextId() {
  static std::atomic<uint64_t> counter{0};  // ids only; no state
  return ++counter;
}
}  // namespace

MovieContext::MovieContext(std::shared_ptr<const MovieData> movie, std::shared_ptr<const ClassRegistry> classes,
                           RuntimeServices& services)
    : movie_(std::move(movie)), classes_(std::move(classes)), services_(services), id_(nextContextId()) {}

MovieContext::~MovieContext() { shutdown(); }

void MovieContext::shutdown() {
  if (shutDown_) return;
  // Set before the cancelling starts, so a nested call made while something is being stopped
  // returns at once.
  shutDown_ = true;
  services_.timers.cancelGroup(id_);
  services_.tweens.cancelGroup(id_);
  services_.mixer.stopOwner(id_);
  services_.prefetch.forgetMovie(id_);
}

std::unique_ptr<DisplayObject> MovieContext::createInstance(const std::string& symbol) {
  const SymbolDef* def = movie_->symbol(symbol);
  if (!def) {
    logError("content: movie '", movie_->name, "' has no symbol '", symbol, "'");
    return nullptr;
  }
  // A clip's constructor makes its children, so instancing recurses a level per level
  // of nesting. The parser refuses deeper movies; this keeps any other path bounded too.
  if (instancingDepth_ >= kMaxClipNesting) {
    logError("content: movie '", movie_->name, "' nests clips more than ", kMaxClipNesting, " deep at '", symbol,
             "'; it is not made");
    return nullptr;
  }
  // Counts this instance for as long as it is being built. The destructor takes the count back on
  // every way out, including an exception from a class constructor, which a decrement at the end
  // would miss.
  struct Level {
    size_t& depth;
    explicit Level(size_t& d) : depth(d) { ++depth; }
    ~Level() { --depth; }
  } level(instancingDepth_);
  std::unique_ptr<DisplayObject> out;
  switch (def->kind) {
    case SymbolDef::Kind::Clip: {
      ClipInit init{def->timeline, this, def->name, this};
      if (!def->className.empty()) {
        if (const ClipFactory* f = classes_->find(def->className)) {
          out = (*f)(init);
          if (out) out->setTypeName(def->className);
        } else {
          logError("content: symbol '", symbol, "' of movie '", movie_->name, "' names class '", def->className,
                   "', which module '", movie_->module, "' does not register; it runs as a plain clip");
        }
      }
      // A symbol without a class name, a class that is not registered and a factory that returns
      // null all end here as a plain Clip.
      if (!out) out = std::make_unique<Clip>(init);
      break;
    }
    case SymbolDef::Kind::Shape: out = std::make_unique<Graphic>(def->shape); break;
    case SymbolDef::Kind::Svg: out = std::make_unique<Graphic>(def->svg); break;
    case SymbolDef::Kind::Text:
      out = std::make_unique<TextField>(def->text, def->style, def->boxWidth, def->boxHeight);
      break;
    case SymbolDef::Kind::Hit: out = std::make_unique<HitArea>(def->hitBox); break;
  }
  // Graphics, texts and hit areas get their context only here; a clip was already handed it
  // through init.
  out->setContext(this);
  out->setBornFrame(services_.stage.frameNumber());
  return out;
}

// Null when the main symbol is unknown or is not a clip; in the second case create frees the
// object it made.
std::unique_ptr<Clip> MovieContext::createMain() { return create<Clip>(movie_->mainSymbol); }

TimerHandle MovieContext::after(const Tracked& owner, double delayMs, std::function<void()> fn) {
  return services_.timers.once(services_.clock.now(), delayMs, std::move(fn), id_, &owner);
}

TimerHandle MovieContext::every(const Tracked& owner, double intervalMs, std::function<void()> fn) {
  return services_.timers.every(services_.clock.now(), intervalMs, std::move(fn), id_, &owner);
}

TweenHandle MovieContext::tween(DisplayObject& target, TweenSpec spec) {
  // Replaces any group the caller set, since shutdown finds tweens by this id alone.
  spec.group = id_;
  return services_.tweens.start(target, std::move(spec), services_.clock.now());
}

ChannelId MovieContext::playSound(const std::string& name, PlayOptions options) {
  auto it = movie_->sounds.find(name);
  if (it == movie_->sounds.end()) {
    logError("content: movie '", movie_->name, "' has no sound '", name, "'");
    return 0;
  }
  // options is the method's own copy, so the caller's stays unchanged. Without the owner id,
  // stopOwner could not find this sound at shutdown.
  options.owner = id_;
  return services_.mixer.play(name, it->second, options);
}

}  // namespace eq
