/*
 * Keeps an object's list of handlers and runs them when an event arrives. Bindings are shared
 * pointers, so a run can walk its own snapshot while handlers bind, unbind or destroy the target.
 * Two marks say that a snapshot entry has died since the run began: the removed flag, set on every
 * way out of the list, and the owner's weak lifetime token. Both are checked just before a call.
 */
#include "platform/display/event.h"

#include <algorithm>

namespace eq {

const char* eventTypeName(EventType type) {
  switch (type) {
    case EventType::Press: return "press";
    case EventType::Release: return "release";
    case EventType::Click: return "click";
    case EventType::RollOver: return "rollOver";
    case EventType::RollOut: return "rollOut";
    case EventType::Move: return "move";
    case EventType::Wheel: return "wheel";
    case EventType::PointerLeave: return "pointerLeave";
    case EventType::EnterFrame: return "enterFrame";
    case EventType::Activate: return "activate";
    case EventType::Deactivate: return "deactivate";
    case EventType::Complete: return "complete";
  }
  return "?";
}

EventTarget::~EventTarget() {
  // A snapshot further up the call stack may still share these bindings after the list itself is
  // gone.
  for (auto& b : bindings_) b->removed = true;
}

void EventTarget::bindKeyed(EventType type, const HandlerKey& key, const Tracked* lifetime,
                            std::function<void(Event&)> fn) {
  // Expired bindings do not count as present here, so a new owner that reuses a dead one's address
  // can still bind the same function.
  if (hasBinding(type, key)) return;
  auto b = std::make_shared<Binding>();
  b->type = type;
  b->key = key;
  // A binding without an owner never expires. The flag is needed because an empty weak_ptr also
  // reports itself as expired.
  b->hasLifetime = lifetime != nullptr;
  if (lifetime) b->lifetime = lifetime->aliveToken();
  b->fn = std::move(fn);
  bindings_.push_back(std::move(b));
}

void EventTarget::unbindKey(EventType type, const HandlerKey& key) {
  for (auto it = bindings_.begin(); it != bindings_.end(); ++it) {
    // The flag goes up before the erase: a running snapshot may still hold this binding and would
    // otherwise call it.
    if ((*it)->type == type && (*it)->key == key && !(*it)->removed) {
      (*it)->removed = true;
      bindings_.erase(it);
      return;
    }
  }
}

bool EventTarget::hasBinding(EventType type, const HandlerKey& key) const {
  for (const auto& b : bindings_) {
    if (b->type == type && b->key == key && !b->removed && !(b->hasLifetime && b->lifetime.expired()))
      return true;
  }
  return false;
}

bool EventTarget::hasBindingsFor(EventType type) const {
  for (const auto& b : bindings_) {
    if (b->type == type && !b->removed && !(b->hasLifetime && b->lifetime.expired())) return true;
  }
  return false;
}

void EventTarget::unbindAll() {
  for (auto& b : bindings_) b->removed = true;
  bindings_.clear();
}

void EventTarget::runBindings(Event& e) {
  // Drop bindings whose owner is gone, then run a snapshot.
  bindings_.erase(std::remove_if(bindings_.begin(), bindings_.end(),
                                 [](const std::shared_ptr<Binding>& b) {
                                   return b->hasLifetime && b->lifetime.expired();
                                 }),
                  bindings_.end());
  std::vector<std::shared_ptr<Binding>> snapshot;
  for (const auto& b : bindings_) {
    if (b->type == e.type) snapshot.push_back(b);
  }
  WeakRef<EventTarget> self(this);
  for (const auto& b : snapshot) {
    if (b->removed || (b->hasLifetime && b->lifetime.expired())) continue;
    auto fn = b->fn;  // the handler may unbind itself
    fn(e);
    if (!self) return;  // the handler destroyed this object
  }
}

}  // namespace eq
