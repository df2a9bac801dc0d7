// The files of server/pages and the installed ones that they use, as they are or with values filled in.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "server/http.h"

namespace zelvo::server {

/// What answers "/static/" followed by `name`, if there is such a file.
std::optional<Response> staticFile(std::string_view name);

/// The code of the first language that an Accept-Language header asks for and the pages speak, else "en".
/// The codes are the app's own, so Chinese is "cn".
std::string_view pageLanguage(std::string_view acceptLanguage);

/// A text of server/pages/words/ by "section.key", in the language or else in English.
std::string pageWord(std::string_view language, std::string_view key);

struct Page {
  /// A whole page under server/pages, or one of "site/", which is set into the site's frame.
  std::string_view file;
  std::string title;
  /// A code of `pageLanguage`. A page's "{{section.key}}" marks are its words in this language, and
  /// "{{words}}" is the section named after the page's file, as JSON for its script.
  std::string_view language = "en";
  /// The JSON text for the page's script.
  std::string data = "null";
  /// Plain texts for the page's other "{{name}}" marks.
  std::map<std::string, std::string> texts;
  Status status = Status::Ok;
};

/// Escapes every value for its place, so none is ever taken for markup or for another mark.
Response render(const Page& page);

}  // namespace zelvo::server
