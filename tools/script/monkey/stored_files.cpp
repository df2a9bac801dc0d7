/*
 * Walks a folder with all its subfolders and tries to load every regular file in the way its name
 * calls for, throwing at the first that fails.
 */
#include "script/monkey/stored_files.h"

#include "base/data_table.h"
#include "base/json.h"
#include "document/manifest.h"
#include "drive/driver.h"
#include "engine/bitmap.h"

namespace zelvo {
namespace {

/// The codec fills in what a cut JPEG lacks, so its end marker has to be there too.
bool endsLikeJpeg(const Path& file) {
  const auto bytes = readFile(file);
  return bytes && bytes->ends_with("\xFF\xD9");
}

bool loads(const Path& file) {
  const std::string extension = file.extension();
  // The name alone condemns such a file, whatever it contains.
  if (extension.starts_with(".damaged")) return false;
  if (extension == ".jpg" && !endsLikeJpeg(file)) return false;
  if (extension == ".png" || extension == ".jpg") return Bitmap::load(file).has_value();
  if (file.filename() == Manifest::fileName) return Manifest::load(file).has_value();
  if (file.filename() == "appslist.txt") {
    return DataTable(file, DataTable::Form::Plain, ImmediateFiles::instance(), DataTable::Holds::Array)
        .load()
        .has_value();
  }
  // Any other file counts as a data table. The default form is tried first and the scrambled one
  // only if that fails, so a file passes if either reads it.
  return DataTable(file).load() || DataTable(file, DataTable::Form::Scrambled).load();
}

}  // namespace

void checkStoredFiles(const Path& documents) {
  for (const auto& entry : std::filesystem::recursive_directory_iterator(documents)) {
    if (entry.is_regular_file() && !loads(entry)) throw DriverError(entry.path().string() + " doesn't load");
  }
}

}  // namespace zelvo
