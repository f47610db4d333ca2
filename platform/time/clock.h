#pragma once
// The one clock. Everything that needs "now" asks a Clock; nothing reads the system
// time directly, so tests and scripts can run on virtual time.
#include <cstdint>
#include <memory>

namespace eq {

using TimeMs = double;  // milliseconds since the clock started

class ClockSource {
 public:
  virtual ~ClockSource() = default;
  virtual TimeMs now() const = 0;
  virtual bool isVirtual() const = 0;
};

// Monotonic wall time, for the app.
class RealClockSource final : public ClockSource {
 public:
  RealClockSource();
  TimeMs now() const override;
  bool isVirtual() const override { return false; }

 private:
  int64_t startNs_;
};

// Time that moves only when told to, for tests and the headless driver.
class VirtualClockSource final : public ClockSource {
 public:
  TimeMs now() const override { return now_; }
  bool isVirtual() const override { return true; }
  void advance(TimeMs ms) { now_ += ms; }
  void set(TimeMs ms) { now_ = ms; }

 private:
  TimeMs now_ = 0;
};

class Clock {
 public:
  explicit Clock(std::unique_ptr<ClockSource> source) : source_(std::move(source)) {}
  TimeMs now() const { return source_->now(); }
  bool isVirtual() const { return source_->isVirtual(); }
  // The virtual source, or null under real time.
  VirtualClockSource* virtualSource() {
    return isVirtual() ? static_cast<VirtualClockSource*>(source_.get()) : nullptr;
  }

 private:
  std::unique_ptr<ClockSource> source_;
};

}  // namespace eq
