// The files of server/pages and the installed ones that they use, as they are or with values filled in.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "server/http.h"

namespace zelvo::server {

/// What answers "/static/" followed by `name`, if there is such a file.
std::optional<Response> staticFile(std::string_view name);

struct Page {
  /// A whole page under server/pages, or one of "site/", which is set into the site's frame.
  std::string_view file;
  std::string_view title;
  /// The JSON text for the page's script.
  std::string data = "null";
  /// Plain texts for the page's other "{{name}}" marks.
  std::map<std::string, std::string> texts;
  Status status = Status::Ok;
};

/// Escapes every value for its place, so none is ever taken for markup or for another mark.
Response render(const Page& page);

}  // namespace zelvo::server
