/*
 * Cuts a script line into words and converts single words to numbers and booleans, and numbers and
 * text back to printable form. splitWords walks the line once with a single index and records
 * whether each word was quoted, because the quotes themselves are dropped. Number reading and
 * writing both use the classic locale, so a decimal comma in the host's locale has no effect.
 */
#include "platform/driver/script_words.h"

#include <cmath>
#include <iomanip>
#include <locale>
#include <sstream>

#include <nlohmann/json.hpp>

namespace eq {

namespace {
bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r'; }
}  // namespace

Result<Words> splitWords(std::string_view line) {
  Words words;
  size_t i = 0;
  while (i < line.size()) {
    if (isSpace(line[i])) {
      ++i;
      continue;
    }
    Word w;
    if (line[i] == '"') {
      size_t open = i++;
      bool closed = false;
      while (i < line.size()) {
        char c = line[i++];
        if (c == '"') {
          closed = true;
          break;
        }
        // A backslash escapes only a quote or another backslash. Before any other character it is
        // kept, so \n in a script stays two characters.
        if (c == '\\' && i < line.size() && (line[i] == '"' || line[i] == '\\')) c = line[i++];
        w.text += c;
      }
      if (!closed)
        return Error{"", "the quote opened at column " + std::to_string(open + 1) + " is never closed"};
      if (i < line.size() && !isSpace(line[i]))
        return Error{"", "a quoted value must be followed by a space (column " + std::to_string(i + 1) + ")"};
      w.quoted = true;
    } else {
      bool list = line[i] == '[';  // [1,"two"]: quotes inside a list are its own
      while (i < line.size() && !isSpace(line[i])) {
        if (line[i] == '"' && !list)
          return Error{"", "stray quote at column " + std::to_string(i + 1) +
                               "; put the whole value in quotes, like \"two words\""};
        w.text += line[i++];
      }
    }
    // An empty pair of quotes gets here too and counts as a word with empty text.
    words.push_back(std::move(w));
  }
  return words;
}

std::optional<double> parseNumber(std::string_view text) {
  if (text.empty() || text.size() > 64) return std::nullopt;
  for (char c : text) {
    bool ok = (c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+' || c == 'e' || c == 'E';
    if (!ok) return std::nullopt;
  }
  std::istringstream in{std::string(text)};
  in.imbue(std::locale::classic());
  double v = 0;
  in >> v;
  // fail() must come before peek(): a number that runs to the end of the text leaves the stream at
  // eof, and peek() then sets the fail bit itself. Leftover characters mean refusal, so "1.2.3" is
  // no number although each character is allowed.
  if (in.fail() || in.peek() != std::char_traits<char>::eof() || !std::isfinite(v)) return std::nullopt;
  return v;
}

std::optional<bool> parseBool(std::string_view text) {
  if (text == "true") return true;
  if (text == "false") return false;
  return std::nullopt;
}

std::string formatNumber(double v) {
  if (v == 0) v = 0;  // no "-0"
  std::ostringstream out;
  out.imbue(std::locale::classic());
  // Ten digits hide binary noise: 0.1 + 0.2 prints as 0.3. Larger values switch to an exponent,
  // 12345678901 giving 1.23456789e+10.
  out << std::setprecision(10) << v;
  return out.str();
}

std::string quoteText(std::string_view text) {
  return nlohmann::json(std::string(text)).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace eq
