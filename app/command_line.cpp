/*
 * Declares the flags with CLI11, binds them to an AppOptions and turns the result into either
 * options or an exit code. Each value is checked by its own validator, then the needs and excludes
 * rules reject flags that do not go together, and one last check covers --headless. Defaults are
 * the values the fields hold before parsing, so they must be set first. Asking for help gives code
 * 0 with the text on `out`; any other parse error gives code 2 with one line on `err`.
 */
#include "app/command_line.h"

#include <cmath>

#include <CLI/CLI.hpp>

#include "app/asset_folder.h"
#include "platform/movie/movie_data.h"

namespace eq::app {

namespace {
// As CLI11 expects of a validator, an empty result accepts the value and any other text is the
// error message. The same holds for the two validators below.
CLI::Validator movieName() {
  return CLI::Validator(
      [](std::string& name) -> std::string {
        if (isValidMovieName(name)) return {};
        return "'" + name + "' is not a movie name (letters, digits, '_' and '-'; no path, no extension)";
      },
      "");
}

CLI::Validator pngFile() {
  return CLI::Validator(
      [](std::string& path) -> std::string {
        // The length test demands something before the extension: "a.png" passes and ".png" alone
        // does not. The comparison is case-sensitive, so "a.PNG" is refused.
        if (path.size() > 4 && path.compare(path.size() - 4, 4, ".png") == 0) return {};
        return "'" + path + "' must be a file name ending in .png";
      },
      "");
}
// Before the range: a range lets NaN through, as every comparison with it is false.
CLI::Validator finiteNumber() {
  return CLI::Validator(
      [](std::string& text) -> std::string {
        double value = 0;
        // Converting is not enough: "nan" can be read as a double, and isfinite is what turns it
        // away.
        if (CLI::detail::lexical_cast(text, value) && std::isfinite(value)) return {};
        return "'" + text + "' is not a finite number";
      },
      "");
}
}  // namespace

std::string defaultAssetsFolder() { return findAssetsFolder(runningExecutable(), EQ_DEFAULT_ASSETS); }

ParsedCommandLine parseCommandLine(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
  AppOptions o;
  // Set before the option is declared, so that capture_default_str shows this folder in the help
  // and --assets simply overwrites it.
  o.assetsFolder = defaultAssetsFolder();
  std::string logLevel = "info";

  CLI::App cli{"Escape Quartet: a launcher hosting point-and-click escape games.\n"
               "F11 or Alt+Enter toggles fullscreen; Escape leaves it and resumes from the pause panel;\n"
               "Ctrl+Q quits. The window opens as it was last closed.",
               "escape-quartet"};
  // The option pointers are kept for the rules between flags and for the count() calls after
  // parsing.
  auto* width = cli.add_option("--width", o.width, "Window width [default: as last closed, else 960]")
                    ->check(CLI::Range(160, 16384));
  auto* height = cli.add_option("--height", o.height, "Window height [default: as last closed, else 576]")
                     ->check(CLI::Range(96, 16384));
  auto* fullscreen = cli.add_flag("--fullscreen", o.fullscreen, "Start in fullscreen [default: as last closed]");
  cli.add_option("--data", o.dataFolder,
                 "Per-user data folder (records, log, settings); made if missing "
                 "[default: $XDG_DATA_HOME/escape-quartet or ~/.local/share/escape-quartet]")
      ->type_name("DIR");
  cli.add_option("--assets", o.assetsFolder, "Folder holding the movie files")->capture_default_str()->type_name("DIR");
  auto* movie = cli.add_option("--movie", o.movie, "Start this movie instead of the launcher")->check(movieName())->type_name("NAME");
  auto* headless = cli.add_flag("--headless", o.headless, "No window: virtual clock, no sound (with --script or --screenshot)");
  auto* script = cli.add_option("--script", o.script, "Run a driver script (docs/driver.md); '-' reads commands from stdin")
                     ->type_name("FILE|-");
  auto* shot = cli.add_option("--screenshot", o.screenshot, "Write a PNG after --after ms, then exit")->check(pngFile())->type_name("FILE.png");
  auto* after = cli.add_option("--after", o.afterMs, "Milliseconds before the screenshot (virtual time when headless)")
                    ->check(finiteNumber())
                    ->check(CLI::Range(0.0, 3600000.0))
                    ->type_name("MS");
  cli.add_option("--shot-scale", o.shotScale, "Screenshots at the stage's design size times this")
      ->check(finiteNumber())
      ->check(CLI::Range(0.25, 8.0))
      ->capture_default_str();
  auto* sheet = cli.add_option("--contact-sheet", o.contactSheet,
                               "Render every labelled frame of MOVIE's main clip into one picture (needs --out)")
                    ->check(movieName())
                    ->type_name("MOVIE");
  auto* outFile = cli.add_option("--out", o.out, "The contact sheet's PNG")->check(pngFile())->type_name("FILE.png");
  cli.add_option("--log-level", logLevel, "Least important log lines kept")
      ->check(CLI::IsMember({"debug", "info", "warn", "error"}))
      ->type_name("LEVEL")
      ->capture_default_str();
  cli.add_option("--settings", o.settingsFile, "Settings file (docs/settings.md) [default: <data>/settings.json if there]")
      ->type_name("FILE");
  auto* frameLog = cli.add_option("--frame-log", o.frameLog,
                                  "Write 'frame render_ms present_ms' for every presented frame; headless, every "
                                  "frame is drawn at --width x --height")
                       ->type_name("FILE");
  cli.add_option("--ads", o.ads, "Ad service: none, or demo panels drawn on the stage")->check(CLI::IsMember({"none", "demo"}))->capture_default_str();

  // --after means nothing without a screenshot, while --contact-sheet and --out each require the
  // other.
  after->needs(shot);
  sheet->needs(outFile);
  outFile->needs(sheet);
  // Together with the --headless check below, this leaves a headless run exactly one job: a script
  // or a screenshot.
  script->excludes(shot);
  sheet->excludes(movie)->excludes(script)->excludes(shot)->excludes(headless)->excludes(fullscreen);
  headless->excludes(fullscreen);
  frameLog->excludes(sheet);

  try {
    cli.parse(argc, argv);
    // An either-or demand, which needs() cannot express because it would require both. Thrown
    // inside the try so that it is reported like any other bad argument.
    if (o.headless && o.script.empty() && o.screenshot.empty())
      throw CLI::ValidationError("--headless", "needs --script or --screenshot (a run without a window shows nothing)");
  } catch (const CLI::CallForHelp&) {
    // CallForHelp derives from ParseError, so its handler has to come first or --help would end as
    // an error with code 2.
    out << cli.help();
    return {std::nullopt, 0};
  } catch (const CLI::ParseError& e) {
    err << "escape-quartet: " << oneLine(e.what()) << " (try --help)\n";
    return {std::nullopt, 2};
  }
  // The result can be ignored, since IsMember has already limited the text to the four level
  // names.
  parseLogLevel(logLevel, o.logLevel);
  // The count tells a typed value from a default: "--width 960" sets widthGiven although o.width
  // is 960 either way. Window mode needs this to decide whether the remembered size applies.
  o.widthGiven = width->count() > 0;
  o.heightGiven = height->count() > 0;
  o.fullscreenGiven = fullscreen->count() > 0;
  return {o, 0};
}

}  // namespace eq::app
