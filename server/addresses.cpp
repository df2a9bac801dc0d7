/*
 * Joins the root, a path prefix and a key, name or token into an address, and takes a picture's
 * address apart again. Each part goes in just as it is given.
 */
#include "server/addresses.h"

#include <fmt/core.h>

namespace zelvo::server {

std::string Addresses::preview(const App& app) const {
  return fmt::format("{}{}{}", root_, paths::preview, app.previewKey);
}

std::string Addresses::published(const App& app) const {
  return fmt::format("{}{}{}", root_, paths::published, app.publicKey);
}

std::string Addresses::draftFile(const App& app, std::string_view name) const {
  return fmt::format("{}/{}", preview(app), name);
}

std::string Addresses::picture(std::string_view name) const {
  return fmt::format("{}{}{}", root_, paths::picture, name);
}

std::string Addresses::passwordReset(std::string_view token) const {
  return fmt::format("{}{}?token={}", root_, paths::passwordReset, token);
}

// The prefix is what `picture` makes of an empty name, so the two directions can't drift apart.
// The bare folder gives an empty name, not nothing.
std::optional<std::string> Addresses::pictureNameIn(std::string_view address) const {
  const std::string folder = picture("");
  if (!address.starts_with(folder)) return std::nullopt;
  return std::string(address.substr(folder.size()));
}

}  // namespace zelvo::server
