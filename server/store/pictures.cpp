/*
 * Keeps pictures as files in one folder and their owners as rows of a table. Reading goes by the
 * files alone and asks nothing of the table, so whoever needs to know the owner calls `belongsTo`.
 * Narrowed copies lie in a subfolder, are made from the stored picture on demand, and can be lost
 * without harm.
 */
#include "server/store/pictures.h"

#include <stdexcept>

#include <fmt/format.h>

#include "server/secrets.h"
#include "server/store/database.h"

namespace zelvo::server {

std::string Pictures::add(const std::string& account, const std::string& app, std::string_view file,
                          PictureFormat format) {
  std::string name = randomKey() + (format == PictureFormat::Png ? ".png" : ".jpg");
  // The file comes before the row, so a failed write leaves no row that names a missing picture.
  if (!writeFile(folder_ / name, file)) throw std::runtime_error("a picture can't be written");
  // An empty `app` becomes NULL, which the foreign key allows, where '' would have to be an app's
  // guid.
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

// Width 480 of "a.png" is kept as "480-a.png", so the ending still tells the format.
Path Pictures::narrowedCopy(std::string_view name, int width) const {
  return folder_ / "narrowed" / fmt::format("{}-{}", width, name);
}

std::optional<std::string> Pictures::read(std::string_view name, int width) const {
  if (!isPlainName(name)) return std::nullopt;
  if (auto kept = readFile(narrowedCopy(name, width))) return kept;
  auto picture = read(name);
  if (!picture) return std::nullopt;
  const PictureFormat format = name.ends_with(".png") ? PictureFormat::Png : PictureFormat::Jpeg;
  auto narrowed = narrowPicture(*picture, width, format);
  // Without a narrowed picture the stored one is served, and no copy is kept.
  if (!narrowed) return picture;
  // Two requests may make the same copy at once; each writes it whole, and either is right. One that can't
  // be kept is made again next time.
  const Path copy = narrowedCopy(name, width);
  if (makeFolder(copy.parent_path())) (void)writeFile(copy, *narrowed);
  return narrowed;
}

void Pictures::removeFiles(const std::vector<std::string>& names) const {
  for (const std::string& name : names) {
    removePath(folder_ / name);
    // Copies are looked for at `servedWidths` only, so `read` must be asked for no other width, or
    // its copy would stay behind.
    for (const int width : servedWidths) removePath(narrowedCopy(name, width));
  }
}

}  // namespace zelvo::server
