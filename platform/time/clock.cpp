/*
 * Gives real time in milliseconds since the source was built, from a steady clock that system time
 * changes do not move.
 */
#include "platform/time/clock.h"

#include <chrono>

namespace eq {
namespace {
int64_t monotonicNs() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}
}  // namespace

RealClockSource::RealClockSource() : startNs_(monotonicNs()) {}
// Dividing by a double keeps fractions: 1,500,000 ns gives 1.5.
TimeMs RealClockSource::now() const { return (monotonicNs() - startNs_) / 1e6; }

}  // namespace eq
