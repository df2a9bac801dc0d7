// Everything that a browser or a web view opens: built apps, their pictures, and the site's own pages.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "server/http.h"
#include "server/published_editions.h"
#include "server/store/store.h"

namespace zelvo::server {

struct App;
struct Edition;

class Site {
 public:
  Site(Store& store, std::string tileUrl) : store_(store), tileUrl_(std::move(tileUrl)) {}

  /// A page that fails is logged, and told in the visitor's language.
  Response answer(const Request& request) const;

 private:
  enum class Audience { Maker, Public };

  // Each answers nothing when there is no such page.
  std::optional<Response> route(const Request& request) const;
  std::optional<Response> preview(std::string_view path) const;
  std::optional<Response> published(std::string_view path, Method method) const;
  /// At `width`, one of the served widths, or whole with 0.
  std::optional<Response> picture(std::string_view name, Caching caching, int width = 0) const;
  std::optional<Response> statistics(const Form& form, std::string_view language) const;

  Response builtApp(const Edition& edition, Audience audience) const;
  Response services(const Form& form, std::string_view language) const;
  Response passwordReset(const Form& form, std::string_view language) const;

  Store& store_;
  std::string tileUrl_;
  mutable PublishedEditions published_;
};

}  // namespace zelvo::server
