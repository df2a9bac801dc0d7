// Stored pictures. Each gets a random name and never changes, so its address can't be guessed and a
// publication keeps its pictures whatever is uploaded later.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/files.h"
#include "server/imaging.h"

namespace zelvo::server {

class Database;

/// The widths at which a picture is served besides its own, so that a phone needn't load a whole photo to
/// show it across its screen. The built app asks for these.
inline constexpr std::array servedWidths{480, 960, 1440, 2160};

class Pictures {
 public:
  Pictures(Database& database, Path folder) : database_(database), folder_(std::move(folder)) {}

  /// Answers the picture's name. `app` is empty for a picture of the account itself.
  std::string add(const std::string& account, const std::string& app, std::string_view file,
                  PictureFormat format);
  bool belongsTo(const std::string& name, const std::string& account);
  std::vector<std::string> namesOf(const std::string& app);

  // These touch files only, and need no lock.
  std::optional<std::string> read(std::string_view name) const;
  /// The picture at `width`, one of `servedWidths`, or the picture itself when it is no wider. A narrowed
  /// copy is made the first time it is asked for, and kept.
  std::optional<std::string> read(std::string_view name, int width) const;
  void removeFiles(const std::vector<std::string>& names) const;

 private:
  Path narrowedCopy(std::string_view name, int width) const;

  Database& database_;
  Path folder_;
};

}  // namespace zelvo::server
