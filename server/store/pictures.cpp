#include "server/store/pictures.h"

#include <stdexcept>

#include "server/secrets.h"
#include "server/store/database.h"

namespace zelvo::server {

std::string Pictures::add(const std::string& account, const std::string& app, std::string_view file,
                          PictureFormat format) {
  std::string name = randomKey() + (format == PictureFormat::Png ? ".png" : ".jpg");
  if (!writeFile(folder_ / name, file)) throw std::runtime_error("a picture can't be written");
  database_.run("INSERT INTO pictures (name, account, app) VALUES (?, ?, NULLIF(?, ''))", name, account, app);
  return name;
}

bool Pictures::belongsTo(const std::string& name, const std::string& account) {
  return database_.query("SELECT 1 FROM pictures WHERE name = ? AND account = ?", name, account)
      .executeStep();
}

std::vector<std::string> Pictures::namesOf(const std::string& app) {
  std::vector<std::string> names;
  for (auto rows = database_.query("SELECT name FROM pictures WHERE app = ?", app); rows.executeStep();) {
    names.push_back(rows.getColumn(0).getString());
  }
  return names;
}

std::optional<std::string> Pictures::read(std::string_view name) const {
  return isPlainName(name) ? readFile(folder_ / name) : std::nullopt;
}

void Pictures::removeFiles(const std::vector<std::string>& names) const {
  for (const std::string& name : names) removePath(folder_ / name);
}

}  // namespace zelvo::server
