#pragma once
// The command line of escape-quartet: what each flag means, parsed and checked in one
// place so the rest of the app only sees a consistent AppOptions.
#include <optional>
#include <ostream>
#include <string>

#include "platform/base/log.h"

namespace eq::app {

struct AppOptions {
  int width = 960, height = 576;  // window size
  bool fullscreen = false;
  // Given on the command line: these win over the window remembered from the last run.
  bool widthGiven = false, heightGiven = false, fullscreenGiven = false;
  std::string dataFolder;    // empty: defaultDataFolder("escape-quartet")
  std::string assetsFolder;  // where movie files live
  std::string movie;         // empty: the launcher (or the sample while there is none)
  bool headless = false;     // no window: virtual clock, null audio, recording device
  std::string script;        // driver script file, or "-" for the interactive protocol on stdin
  std::string screenshot;    // PNG written after afterMs
  double afterMs = 0;
  double shotScale = 1;      // screenshots at the stage's design size times this
  std::string contactSheet;  // movie whose labelled frames go into one picture
  std::string out;           // the contact sheet's PNG
  LogLevel logLevel = LogLevel::Info;
  std::string settingsFile;  // empty: <data>/settings.json if it exists
  std::string ads = "none";  // none | demo
  std::string frameLog;      // one line per presented frame (headless: per drawn frame at width x height)
  bool windowed() const { return !headless && contactSheet.empty(); }
};

// The outcome of parsing: options to run with, or an exit code (0 after --help, 2 for
// a bad argument, whose one-line message has gone to `err`).
struct ParsedCommandLine {
  std::optional<AppOptions> options;
  int exitCode = 0;
};

ParsedCommandLine parseCommandLine(int argc, const char* const* argv, std::ostream& out, std::ostream& err);

// The movie folder used without --assets: the install beside the executable, else the
// source tree's assets/movies.
std::string defaultAssetsFolder();

}  // namespace eq::app
