// The addresses that the backend hands out, and the paths under which the site answers them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "server/store/apps.h"

namespace zelvo::server {

namespace paths {
inline constexpr std::string_view preview = "/preview/";
inline constexpr std::string_view published = "/app/";
inline constexpr std::string_view picture = "/files/";
inline constexpr std::string_view passwordReset = "/account/reset";

// Under a preview address. They belong to the draft, so no published page leads to them.
inline constexpr std::string_view document = "manifest.zip";
inline constexpr std::string_view iconThumbnail = "icon-158x158.png";
inline constexpr std::string_view icon = "icon-512x512.jpg";
}  // namespace paths

class Addresses {
 public:
  explicit Addresses(std::string root) : root_(std::move(root)) {}

  const std::string& root() const { return root_; }
  std::string preview(const App& app) const;
  std::string published(const App& app) const;
  /// One of the files under the app's preview address.
  std::string draftFile(const App& app, std::string_view name) const;
  std::string picture(std::string_view name) const;
  std::string passwordReset(std::string_view token) const;

  /// The reverse of `picture`. Nothing for any other address.
  std::optional<std::string> pictureNameIn(std::string_view address) const;

 private:
  std::string root_;
};

}  // namespace zelvo::server
