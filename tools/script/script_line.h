// One line of a script, taken apart word by word.
#pragma once

#include <deque>
#include <string>
#include <string_view>

namespace zelvo {

class ScriptLine {
 public:
  /// Each of these throws DriverError when the line isn't what was expected.
  explicit ScriptLine(std::string_view line);

  struct Word {
    std::string text;
    /// It stood in double quotes, perhaps after a "~".
    bool quoted = false;
    bool partial = false;
  };

  bool atEnd() const { return words_.empty(); }
  bool nextIsNumber() const;
  Word word();
  std::string text() { return word().text; }
  double number();
  /// Takes the next word if it is this one.
  bool accept(std::string_view keyword);
  void expectEnd() const;

 private:
  std::deque<Word> words_;
};

}  // namespace zelvo
