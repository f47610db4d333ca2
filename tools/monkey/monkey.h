#pragma once
// The monkey: plays one game of the app through the driver with a seeded random stream of
// what a player (and the device) can do, and checks after every event what must always
// hold. docs/monkey.md describes the events and the checks.
#include <cstdint>
#include <ostream>
#include <string>

namespace eq::monkey {

struct MonkeyOptions {
  std::string app;        // the escape-quartet executable (a sanitizer build finds the most)
  std::string assets;     // its movie folder ("" for the app's own)
  int slot = 1;           // the game: the launcher's button b<slot>, movie Game<slot>
  uint64_t seed = 1;
  long long events = 1000;
  int replyTimeoutMs = 60000;
  std::string failureScript;  // where the events that led to a failure are written
};

// Runs the app and the events; returns 0 when everything held, 1 on the first failure
// (reported on `out` with the seed and the events that led there), 2 when the run could
// not be made (a bad option, an app that does not start).
int runMonkey(const MonkeyOptions& options, std::ostream& out);

}  // namespace eq::monkey
