#include "server/page_files.h"

#include <stdexcept>

#include "base/files.h"
#include "base/folders.h"
#include "base/text.h"

namespace zelvo::server {
namespace {

constexpr std::string_view leafletPrefix = "leaflet/";

Path pagesFolder() {
  return resourceFolder() / "server" / "pages";
}

std::optional<Path> pathOf(std::string_view name) {
  if (name == "glyphs.json") return resourceFolder() / "assets" / name;
  if (name == "icons.woff2") return ZELVO_ICON_FONT;
  if (name.starts_with(leafletPrefix)) return safeJoin(ZELVO_LEAFLET, name.substr(leafletPrefix.size()));
  return safeJoin(pagesFolder(), name);
}

/// One pass over the file, so a mark inside a value stays as it is.
std::string fill(std::string_view file, const std::map<std::string, std::string>& markup) {
  const auto source = readFile(pagesFolder() / file);
  if (!source) throw std::runtime_error("a page is missing: " + std::string(file));
  std::string filled;
  std::string_view rest = *source;
  while (true) {
    const auto open = rest.find("{{");
    const auto close = rest.find("}}", open);
    if (close == std::string_view::npos) return filled.append(rest);
    filled.append(rest.substr(0, open));
    filled.append(markup.at(std::string(rest.substr(open + 2, close - open - 2))));
    rest.remove_prefix(close + 2);
  }
}

}  // namespace

std::optional<Response> staticFile(std::string_view name) {
  const auto path = pathOf(name);
  auto bytes = path ? readFile(*path) : std::nullopt;
  if (!bytes) return std::nullopt;
  return Response{.contentType = contentTypeOf(name), .body = std::move(*bytes)};
}

Response render(const Page& page) {
  // In JSON a "<" can only stand inside a string, and without one nothing can end the script element.
  std::map<std::string, std::string> markup = {{"title", htmlEscape(page.title)},
                                               {"data", replaceAll(page.data, "<", "\\u003c")}};
  for (const auto& [name, text] : page.texts) markup[name] = htmlEscape(text);

  std::string html = fill(page.file, markup);
  if (page.file.starts_with("site/")) {
    markup["content"] = html;
    html = fill("frame.html", markup);
  }
  return {.status = page.status, .contentType = contentTypeOf(".html"), .body = std::move(html)};
}

}  // namespace zelvo::server
