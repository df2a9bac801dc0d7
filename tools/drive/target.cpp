/*
 * Decides whether an item on the screen is what a script names: ids must be equal, while texts are
 * compared after plain() has been applied to both sides.
 */
#include "drive/target.h"

#include <fmt/core.h>

#include "base/text.h"

namespace zelvo {
namespace {

// Empty words are dropped, so "Two\n  words" becomes "TWO WORDS".
std::string plain(const std::string& text) {
  std::string result;
  for (const std::string& word : split(replaceAll(toUpper(text), "\n", " "), ' ')) {
    if (!word.empty()) result += word + ' ';
  }
  return trim(result);
}

}  // namespace

// A text that itself begins with "#" has to be made with text().
Target::Target(const std::string& name)
    : Target(name.starts_with('#') ? Target(Kind::Id, name.substr(1)) : text(name)) {}

Target Target::text(const std::string& text) {
  return {Kind::Text, text};
}

Target Target::containing(const std::string& part) {
  return {Kind::Part, part};
}

std::optional<Point> Target::point() const {
  return kind_ == Kind::Point ? std::optional(point_) : std::nullopt;
}

bool Target::matches(const ScreenItem& item) const {
  if (kind_ == Kind::Id) return item.id == name_;
  // Points are resolved by the caller through point(). Items without text are ruled out here, or
  // an empty part would match them.
  if (kind_ == Kind::Point || item.text.empty()) return false;
  const std::string text = plain(item.text);
  return kind_ == Kind::Text ? text == plain(name_) : text.find(plain(name_)) != std::string::npos;
}

std::string Target::describe() const {
  switch (kind_) {
    case Kind::Text: return fmt::format("\"{}\"", name_);
    case Kind::Part: return fmt::format("~\"{}\"", name_);
    case Kind::Id: return "#" + name_;
    case Kind::Point: return fmt::format("{} {}", point_.x, point_.y);
  }
  return {};
}

}  // namespace zelvo
