// What the document layer needs of the language and the clock. The schemas hold translation keys, so
// whoever shows their texts hands one of these in.
#pragma once

#include <ctime>
#include <string>
#include <string_view>

namespace zelvo {

class DocumentLocale {
 public:
  virtual ~DocumentLocale() = default;

  /// The label of that key in the current language.
  virtual std::string translate(std::string_view key) const = 0;
  virtual std::string formatPlaceholderDate(std::time_t time) const = 0;
  virtual std::time_t now() const = 0;
  /// What divides the whole of a number from its fraction: "." or ",".
  virtual std::string_view decimalSign() const = 0;
};

/// A text that a schema names: a translation key, or with `fixed` the text itself.
struct SchemaText {
  std::string_view key;
  bool fixed = false;

  /// The empty text when there is no key.
  std::string in(const DocumentLocale& locale) const {
    return fixed || key.empty() ? std::string(key) : locale.translate(key);
  }
};

}  // namespace zelvo
