// The tests that typed input must pass, and the normalisers that tidy it first. Lengths count bytes.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "base/json_fwd.h"

namespace zelvo {
namespace validators {

bool minLength(std::string_view text, std::size_t bytes);
bool maxLength(std::string_view text, std::size_t bytes);
bool emailFormat(std::string_view text);
/// With `expected`, the text must be a web address; without, it must not even begin like one.
bool urlFormat(std::string_view text, bool expected = true);
bool noBlanks(std::string_view text);
bool tableNotEmpty(const Json& value);
/// A decimal number with an optional fraction and exponent, or a hexadecimal one after "0x".
bool isNumber(std::string_view text);
bool alphanumeric(std::string_view text);
/// Whether commas divide the text into `count` words.
bool tags(std::string_view text, int count);

/// `text` with all but its digits, dots and commas removed.
std::string numberWithDotAndComma(std::string_view text);

/// Rewrites a text before it is tested. It gives nothing when it finds nothing to give.
using Normaliser = std::optional<std::string> (*)(std::string_view text);

std::optional<std::string> addHttp(std::string_view text);
std::optional<std::string> getYoutubeIdfromUrl(std::string_view text);
std::optional<std::string> getVimeoIdfromUrl(std::string_view text);
std::optional<std::string> getFlickrIdfromUrl(std::string_view text);
std::optional<std::string> removeBlanks(std::string_view text);
std::optional<std::string> removeHashAndAt(std::string_view text);

}  // namespace validators

enum class Constraint { MinLength, MaxLength, EmailFormat, UrlFormat, NoBlanks, TableNotEmpty };

/// The tests of one field: `Constraints{.minLength = 5, .emailFormat = true}`.
struct Constraints {
  std::optional<std::size_t> minLength;
  std::optional<std::size_t> maxLength;
  bool emailFormat = false;
  std::optional<bool> urlFormat;
  bool noBlanks = false;
  bool tableNotEmpty = false;

  /// Nothing when `text` passes every test.
  std::optional<Constraint> firstFailure(std::string_view text) const;
  /// The same for a value of any type. One that isn't text fails every test of text.
  std::optional<Constraint> firstFailureOfValue(const Json& value) const;
};

}  // namespace zelvo
