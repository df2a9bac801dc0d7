// Stored pictures. Each gets a random name and never changes, so its address can't be guessed and a
// publication keeps its pictures whatever is uploaded later.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/files.h"
#include "server/imaging.h"

namespace zelvo::server {

class Database;

class Pictures {
 public:
  Pictures(Database& database, Path folder) : database_(database), folder_(std::move(folder)) {}

  /// Answers the picture's name. `app` is empty for a picture of the account itself.
  std::string add(const std::string& account, const std::string& app, std::string_view file,
                  PictureFormat format);
  bool belongsTo(const std::string& name, const std::string& account);
  std::vector<std::string> namesOf(const std::string& app);

  // These two touch files only, and need no lock.
  std::optional<std::string> read(std::string_view name) const;
  void removeFiles(const std::vector<std::string>& names) const;

 private:
  Database& database_;
  Path folder_;
};

}  // namespace zelvo::server
