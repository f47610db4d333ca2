#pragma once
// One logger for the whole app: stderr plus an optional log file in the data folder.
// The player never sees these lines.
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

namespace eq {

enum class LogLevel { Debug = 0, Info = 1, Warn = 2, Error = 3, Off = 4 };

// Parses "debug", "info", "warn", "error" or "off".
bool parseLogLevel(std::string_view text, LogLevel& out);
const char* logLevelName(LogLevel level);

class Log {
 public:
  static void setLevel(LogLevel level);
  static LogLevel level();
  // Opens (appends to) a log file; returns false if it cannot be opened.
  static bool openFile(const std::string& path);
  static void closeFile();
  // Silences stderr (tests that exercise error paths keep their output quiet).
  static void setStderrEnabled(bool enabled);
  static void write(LogLevel level, std::string_view message);
  // Count of lines written at Warn or above since start (tests assert on it).
  static int problemCount();
  // The last line written at any level (tests assert on it).
  static std::string lastLine();
};

// Outside text (a name, a key, a path, a library's message) made safe for one line of a
// message: trailing line breaks dropped, control characters escaped (\n, \t, \x1b, and
// the C1 codes as \u0085), bytes that are not UTF-8 as \xNN; everything else kept.
std::string oneLine(std::string_view text);
// Outside text in single quotes for a message, escaped as oneLine() does and with \\ and
// \' escaped too, cut after `maxBytes` ("...").
std::string quoteForLog(std::string_view text, std::size_t maxBytes = 80);

namespace detail {
template <typename... Args>
std::string concat(const Args&... args) {
  std::ostringstream out;
  (out << ... << args);
  return out.str();
}
}  // namespace detail

template <typename... Args> void logDebug(const Args&... a) {
  if (Log::level() <= LogLevel::Debug) Log::write(LogLevel::Debug, detail::concat(a...));
}
template <typename... Args> void logInfo(const Args&... a) {
  if (Log::level() <= LogLevel::Info) Log::write(LogLevel::Info, detail::concat(a...));
}
template <typename... Args> void logWarn(const Args&... a) { Log::write(LogLevel::Warn, detail::concat(a...)); }
template <typename... Args> void logError(const Args&... a) { Log::write(LogLevel::Error, detail::concat(a...)); }

}  // namespace eq
