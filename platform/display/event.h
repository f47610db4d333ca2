#pragma once
// Events and bindings. A binding's identity is explicit: an owner plus a member
// function (or an owner plus a key), so binding the same handler twice leaves one
// binding and unbinding by handler works. Bindings whose owner has been destroyed
// are skipped and dropped, so a discarded clip's handlers never run.
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/geometry.h"
#include "platform/base/tracked.h"

namespace eq {

class DisplayObject;

enum class EventType : uint8_t {
  Press,         // pointer pressed on the target
  Release,       // pointer released over the target
  Click,         // press and release on the same target
  RollOver,      // pointer entered the object (not bubbled)
  RollOut,       // pointer left the object (not bubbled)
  Move,          // pointer moved over the target
  Wheel,         // the mouse wheel turned over the target (Event::wheel notches)
  PointerLeave,  // pointer left the stage (dispatched on the stage)
  EnterFrame,    // once per display frame, to every object bound to it
  Activate,      // app came to the foreground (stage)
  Deactivate,    // app went to the background (stage)
  Complete,      // a loader finished loading
};
const char* eventTypeName(EventType type);

struct Event {
  EventType type;
  DisplayObject* target = nullptr;         // innermost object the event is about
  DisplayObject* currentTarget = nullptr;  // the object whose binding is running
  Point stagePoint;                        // pointer position in stage coordinates
  double wheel = 0;                        // Wheel: notches, positive toward the user (further down)
  bool propagationStopped = false;
  void stopPropagation() { propagationStopped = true; }
};

// Who a handler is: an owner address plus the bytes of a member-function pointer
// (or of any other small key). Lambdas cannot be compared, so identity is spelled out.
struct HandlerKey {
  const void* owner = nullptr;
  std::array<unsigned char, 24> bytes{};
  bool operator==(const HandlerKey&) const = default;

  template <typename Member>
  static HandlerKey of(const void* owner, Member fn) {
    static_assert(sizeof(Member) <= 24, "member pointer too large");
    HandlerKey key;
    key.owner = owner;
    std::memcpy(key.bytes.data(), &fn, sizeof(Member));
    return key;
  }
  static HandlerKey named(const void* owner, const std::string& name) {
    HandlerKey key;
    key.owner = owner;
    std::hash<std::string> h;
    size_t v = h(name);
    std::memcpy(key.bytes.data(), &v, sizeof v);
    key.bytes[23] = 1;  // keeps named keys apart from member pointers
    return key;
  }
};

class EventTarget : public Tracked {
 public:
  ~EventTarget() override;

  // Binds owner->fn to events of `type` on this object. Owner must be Tracked (a clip,
  // a context) so that the binding dies with it. Binding an identical handler again
  // does nothing.
  template <typename Owner>
  void bind(EventType type, Owner* owner, void (Owner::*fn)(Event&)) {
    bindKeyed(type, HandlerKey::of(owner, fn), owner, [owner, fn](Event& e) { (owner->*fn)(e); });
  }
  template <typename Owner>
  void bind(EventType type, Owner* owner, void (Owner::*fn)()) {
    bindKeyed(type, HandlerKey::of(owner, fn), owner, [owner, fn](Event&) { (owner->*fn)(); });
  }
  template <typename Owner, typename Fn>
  void unbind(EventType type, Owner* owner, Fn fn) {
    unbindKey(type, HandlerKey::of(owner, fn));
  }
  template <typename Owner, typename Fn>
  bool isBound(EventType type, Owner* owner, Fn fn) const {
    return hasBinding(type, HandlerKey::of(owner, fn));
  }

  // The general form behind bind(): `lifetime` is the owner whose destruction ends the binding.
  void bindKeyed(EventType type, const HandlerKey& key, const Tracked* lifetime,
                 std::function<void(Event&)> fn);
  void unbindKey(EventType type, const HandlerKey& key);
  bool hasBinding(EventType type, const HandlerKey& key) const;
  bool hasBindingsFor(EventType type) const;
  void unbindAll();

  // Runs this object's bindings for e.type, in binding order. Bindings added during the
  // run wait for the next event; bindings removed during the run do not run.
  void runBindings(Event& e);

 private:
  struct Binding {
    EventType type;
    HandlerKey key;
    std::weak_ptr<const void> lifetime;
    bool hasLifetime;
    std::function<void(Event&)> fn;
    bool removed = false;
  };
  std::vector<std::shared_ptr<Binding>> bindings_;
};

}  // namespace eq
