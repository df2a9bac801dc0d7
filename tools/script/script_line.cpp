/*
 * Splits a line into words on construction, and then hands them out from the front as a command
 * asks for them. Each word remembers whether it was quoted, because a quoted word is never taken
 * for a number or a keyword.
 */
#include "script/script_line.h"

#include <charconv>

#include "drive/driver.h"

namespace zelvo {
namespace {

constexpr std::string_view blanks = " \t\r";

/// `rest` starts after the opening quote, and is left after the closing one.
std::string takeQuoted(std::string_view& rest) {
  std::string text;
  for (std::size_t i = 0; i < rest.size(); ++i) {
    if (rest[i] == '"') {
      rest.remove_prefix(i + 1);
      return text;
    }
    const bool escaped = rest[i] == '\\' && i + 1 < rest.size();
    if (escaped) ++i;
    text += escaped && rest[i] == 'n' ? '\n' : rest[i];
  }
  throw DriverError("a closing quote is missing");
}

std::optional<double> toNumber(const ScriptLine::Word& word) {
  double number = 0;
  const char* end = word.text.data() + word.text.size();
  // The number has to use up the whole word, so "12px" is refused.
  if (word.quoted || std::from_chars(word.text.data(), end, number).ptr != end) return std::nullopt;
  return number;
}

}  // namespace

ScriptLine::ScriptLine(std::string_view line) {
  while (true) {
    // With nothing but blanks left, the search gives npos, and the minimum turns that into the
    // whole length.
    line.remove_prefix(std::min(line.find_first_not_of(blanks), line.size()));
    // A # opens a comment only as the first word; later it begins an id, as in tap #editor.
    if (line.empty() || (words_.empty() && line.front() == '#')) return;
    const bool partial = line.starts_with("~\"");
    if (partial || line.front() == '"') {
      line.remove_prefix(partial ? 2 : 1);
      words_.push_back({takeQuoted(line), true, partial});
    } else {
      words_.push_back({std::string(line.substr(0, line.find_first_of(blanks)))});
      line.remove_prefix(words_.back().text.size());
    }
  }
}

bool ScriptLine::nextIsNumber() const {
  return !atEnd() && toNumber(words_.front());
}

ScriptLine::Word ScriptLine::word() {
  if (atEnd()) throw DriverError("the line ends too soon");
  Word first = std::move(words_.front());
  words_.pop_front();
  return first;
}

double ScriptLine::number() {
  const Word next = word();
  if (const auto value = toNumber(next)) return *value;
  throw DriverError(next.text + " is not a number");
}

// Leaves the word in place when it doesn't match, so a command can try one option after another.
bool ScriptLine::accept(std::string_view keyword) {
  if (atEnd() || words_.front().quoted || words_.front().text != keyword) return false;
  words_.pop_front();
  return true;
}

void ScriptLine::expectEnd() const {
  if (!atEnd()) throw DriverError("nothing should follow, but " + words_.front().text + " does");
}

}  // namespace zelvo
