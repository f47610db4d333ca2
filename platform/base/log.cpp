#include "platform/base/log.h"

#include <cstdio>
#include <mutex>

namespace eq {
namespace {
struct LogState {
  std::mutex mutex;  // the audio thread may log a device error
  LogLevel level = LogLevel::Info;
  std::ofstream file;
  bool toStderr = true;
  int problems = 0;
  std::string last;
};
LogState& state() {
  static LogState s;
  return s;
}
}  // namespace

bool parseLogLevel(std::string_view text, LogLevel& out) {
  static constexpr std::pair<std::string_view, LogLevel> kNames[] = {
      {"debug", LogLevel::Debug}, {"info", LogLevel::Info}, {"warn", LogLevel::Warn},
      {"error", LogLevel::Error}, {"off", LogLevel::Off}};
  for (const auto& [name, level] : kNames) {
    if (name == text) {
      out = level;
      return true;
    }
  }
  return false;
}

const char* logLevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Debug: return "debug";
    case LogLevel::Info: return "info";
    case LogLevel::Warn: return "warn";
    case LogLevel::Error: return "error";
    case LogLevel::Off: return "off";
  }
  return "?";
}

void Log::setLevel(LogLevel level) { state().level = level; }
LogLevel Log::level() { return state().level; }

bool Log::openFile(const std::string& path) {
  std::lock_guard lock(state().mutex);
  state().file.close();
  state().file.clear();
  state().file.open(path, std::ios::app);
  return state().file.is_open();
}

void Log::closeFile() {
  std::lock_guard lock(state().mutex);
  state().file.close();
}

void Log::setStderrEnabled(bool enabled) { state().toStderr = enabled; }

void Log::write(LogLevel level, std::string_view message) {
  LogState& s = state();
  if (level < s.level) return;
  std::lock_guard lock(s.mutex);
  std::string line = std::string("[") + logLevelName(level) + "] " + std::string(message);
  if (level >= LogLevel::Warn) ++s.problems;
  s.last = line;
  if (s.toStderr) std::fprintf(stderr, "%s\n", line.c_str());
  if (s.file.is_open()) s.file << line << '\n' << std::flush;
}

int Log::problemCount() { return state().problems; }
std::string Log::lastLine() {
  std::lock_guard lock(state().mutex);
  return state().last;
}

}  // namespace eq
