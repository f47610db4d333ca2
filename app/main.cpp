// escape-quartet: the launcher and its games in a window, or headless for scripts,
// screenshots and contact sheets. `escape-quartet --help` lists the flags.
#include <iostream>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "app/app_run.h"

int main(int argc, char** argv) {
#ifdef __GLIBC__
  // Rasters (megabytes each) come and go as the player moves between views. A fixed
  // threshold keeps every one of them in pages of its own that go back to the system
  // when it is freed; glibc's sliding threshold would move them into the heap, where the
  // freed memory stays with the process (peak memory of a playthrough: 240 MB against
  // 108 MB at 1920x1080).
  mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
  eq::RealClockSource sinceStart;  // start-up time is measured from here
  return eq::app::runApp(argc, argv, std::cout, std::cerr, &sinceStart);
}
