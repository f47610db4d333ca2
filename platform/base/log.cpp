/*
 * Formats messages into single prefixed lines and sends them to stderr and an optional file. The
 * static Log methods share one LogState; write() drops messages below the level, then under the
 * mutex formats, counts, remembers and emits the line. oneLine() and quoteForLog() share
 * appendEscaped(), which escapes backslashes only when given a quote character. Text already run
 * through quoteForLog() therefore passes through write()'s oneLine() unchanged.
 */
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
  // Built on the first call, so code that logs during static initialisation in another source file
  // finds it ready.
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
      // Written only on an exact, case-sensitive match; for "Info" the caller's value stays and
      // the result is false.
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
  // close() sets failbit when no file was open, as before the first openFile(); clear() wipes it
  // before the stream is reused.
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
  // Relies on the enum's numeric order: at level Warn (2) an Info (1) message stops here, so it
  // neither counts as a problem nor becomes the last line.
  if (level < s.level) return;
  std::lock_guard lock(s.mutex);
  // Whatever a message holds, it stays one line and sends no terminal codes.
  std::string line = std::string("[") + logLevelName(level) + "] " + oneLine(message);
  if (level >= LogLevel::Warn) ++s.problems;
  s.last = line;
  if (s.toStderr) std::fprintf(stderr, "%s\n", line.c_str());
  // Flushed per line, so what was logged just before a crash has already left the stream's buffer.
  if (s.file.is_open()) s.file << line << '\n' << std::flush;
}

namespace {
constexpr char kHex[] = "0123456789abcdef";

void appendHexByte(std::string& out, unsigned char c) {
  out += "\\x";
  out += kHex[c >> 4];
  out += kHex[c & 0xf];
}

// Length of the valid UTF-8 sequence starting at text[i] (2 to 4), or 0.
std::size_t utf8Length(std::string_view text, std::size_t i) {
  auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  unsigned char c = byte(i);
  std::size_t n = c >= 0xf0 && c <= 0xf4 ? 4 : c >= 0xe0 ? 3 : c >= 0xc2 && c < 0xe0 ? 2 : 0;
  if (n == 0 || i + n > text.size()) return 0;
  for (std::size_t k = 1; k < n; ++k) {
    if ((byte(i + k) & 0xc0) != 0x80) return 0;
  }
  unsigned char c1 = byte(i + 1);
  if ((c == 0xe0 && c1 < 0xa0) || (c == 0xed && c1 >= 0xa0) || (c == 0xf0 && c1 < 0x90) || (c == 0xf4 && c1 >= 0x90))
    return 0;  // overlong forms, surrogates, past U+10FFFF
  return n;
}

// Escapes `text` into `out`; `quote` (0 for none) and the backslash are escaped too when quoting.
void appendEscaped(std::string& out, std::string_view text, char quote) {
  for (std::size_t i = 0; i < text.size();) {
    auto c = static_cast<unsigned char>(text[i]);
    if (c >= 0x20 && c < 0x7f) {
      if (quote && (c == '\\' || c == static_cast<unsigned char>(quote))) out += '\\';
      out += static_cast<char>(c);
      ++i;
    } else if (c == '\n' || c == '\r' || c == '\t') {
      out += c == '\n' ? "\\n" : c == '\r' ? "\\r" : "\\t";
      ++i;
    } else if (std::size_t n = c >= 0x80 ? utf8Length(text, i) : 0; n > 0) {
      auto c1 = static_cast<unsigned char>(text[i + 1]);
      if (c == 0xc2 && c1 < 0xa0) {  // C1 controls, which some terminals obey
        out += "\\u00";
        out += kHex[c1 >> 4];
        out += kHex[c1 & 0xf];
      } else {
        out.append(text.substr(i, n));
      }
      i += n;
    } else {
      appendHexByte(out, c);
      ++i;
    }
  }
}
}  // namespace

std::string oneLine(std::string_view text) {
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.remove_suffix(1);
  std::string out;
  out.reserve(text.size());
  appendEscaped(out, text, 0);
  return out;
}

std::string quoteForLog(std::string_view text, std::size_t maxBytes) {
  // The limit counts input bytes before escaping, so the result can be longer. For the bytes 61 C3
  // A9 and a limit of 2, the next byte A9 is a continuation, so the cut drops back to 61 alone.
  std::string_view cut = text.substr(0, maxBytes);
  // Never cut inside a character.
  while (cut.size() < text.size() && !cut.empty() && (static_cast<unsigned char>(text[cut.size()]) & 0xc0) == 0x80)
    cut.remove_suffix(1);
  std::string out = "'";
  appendEscaped(out, cut, '\'');
  if (cut.size() < text.size()) out += "...";
  return out + "'";
}

int Log::problemCount() { return state().problems; }
std::string Log::lastLine() {
  // The lock covers the copy, so a write() on another thread cannot change the string halfway.
  std::lock_guard lock(state().mutex);
  return state().last;
}

}  // namespace eq
