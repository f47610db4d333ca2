// escape-quartet: the launcher and its games in a window, or headless for scripts,
// screenshots and contact sheets. `escape-quartet --help` lists the flags.
#include <iostream>

#include "app/app_run.h"

int main(int argc, char** argv) {
  eq::RealClockSource sinceStart;  // start-up time is measured from here
  return eq::app::runApp(argc, argv, std::cout, std::cerr, &sinceStart);
}
