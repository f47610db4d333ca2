// eq-monkey: plays a game of the app with a seeded random stream of events through the
// driver and checks what must always hold after each (docs/monkey.md).
//   eq-monkey --app build/asan/app/escape-quartet --game 1 --events 1000000 --seed 7
// Exit 0 when everything held, 1 on a failure (seed and events printed), 2 on bad options.
#include <iostream>

#include <CLI/CLI.hpp>

#include "tools/monkey/monkey.h"

int main(int argc, char** argv) {
  eq::monkey::MonkeyOptions o;
  CLI::App cli{"Plays one game of escape-quartet with random events and checks what must always hold", "eq-monkey"};
  cli.add_option("--app", o.app, "the escape-quartet executable to play (a sanitizer build finds the most)")->required();
  cli.add_option("--assets", o.assets, "its movie folder (default: the source tree's)");
  cli.add_option("--game", o.slot, "the game: the launcher's slot N (movie GameN)")->check(CLI::Range(1, 10))->capture_default_str();
  cli.add_option("--events", o.events, "how many events")->check(CLI::Range(1LL, 1000000000LL))->capture_default_str();
  cli.add_option("--seed", o.seed, "the random stream's seed")->capture_default_str();
  cli.add_option("--failure-script", o.failureScript,
                 "where to write the events that led to a failure [default: monkey-GameN-seedS.eqs]");
  cli.add_option("--reply-timeout", o.replyTimeoutMs, "ms to wait for a reply before calling the app hung")
      ->check(CLI::Range(100, 3600000))
      ->capture_default_str();
  try {
    cli.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    return cli.exit(e) == 0 ? 0 : 2;
  }
  return eq::monkey::runMonkey(o, std::cout);
}
