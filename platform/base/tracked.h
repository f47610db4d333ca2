#pragma once
// Liveness without shared ownership. An object derives from Tracked; observers hold
// a WeakRef, which turns null the moment the object is destroyed. Timers, tweens and
// event bindings hold WeakRefs, so they can never touch a discarded clip.
#include <memory>

namespace eq {

class Tracked {
 public:
  Tracked() : token_(std::make_shared<char>(0)) {}
  Tracked(const Tracked&) : Tracked() {}
  Tracked& operator=(const Tracked&) { return *this; }
  virtual ~Tracked() = default;

  std::weak_ptr<const void> aliveToken() const { return token_; }
  // Ends liveness early: every WeakRef turns null now, though the memory lives on
  // until the owner frees it (used for objects discarded in the middle of a handler).
  void revokeLiveness() { token_.reset(); }
  bool livenessRevoked() const { return token_ == nullptr; }

 private:
  std::shared_ptr<char> token_;
};

template <typename T>
class WeakRef {
 public:
  WeakRef() = default;
  WeakRef(T* object) : ptr_(object) {
    if (object) token_ = static_cast<const Tracked*>(object)->aliveToken();
  }
  T* get() const { return (ptr_ && !token_.expired()) ? ptr_ : nullptr; }
  T* operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool expired() const { return get() == nullptr; }
  // Identity, even after expiry (for removing an entry that refers to a dead object).
  const void* address() const { return ptr_; }

 private:
  T* ptr_ = nullptr;
  std::weak_ptr<const void> token_;
};

}  // namespace eq
