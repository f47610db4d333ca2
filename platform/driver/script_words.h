#pragma once
// Splitting driver script lines into words, and reading the words as values.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/result.h"

namespace eq {

struct Word {
  std::string text;
  bool quoted = false;  // written in double quotes: always text, may be empty
};
using Words = std::vector<Word>;

// Splits on spaces and tabs. A word in double quotes may hold spaces; inside it \" is a
// quote and \\ a backslash. A word starting with '[' is a JSON list written without
// spaces, so it may hold quotes. Errors name the column of an unclosed or stray quote.
Result<Words> splitWords(std::string_view line);

// A finite decimal number such as "12", "-3.5" or "1e3"; nothing else (no hex, no inf).
std::optional<double> parseNumber(std::string_view text);
// "true" or "false".
std::optional<bool> parseBool(std::string_view text);
// A number as a person writes it: "2", "0.5", "150.25" (up to 10 significant digits).
std::string formatNumber(double v);
// Text in double quotes with JSON escapes, for messages ("two words", "a\"b").
std::string quoteText(std::string_view text);

}  // namespace eq
