// The app's three base directories, and the record that names a picture file in one of them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/files.h"

namespace zelvo {

enum class Directory { Documents, Temporary, Resource };

struct Filetable {
  Directory baseDir = Directory::Temporary;
  std::string filename;
  /// The width in pixels that the picture was, or is to be, scaled to.
  std::optional<int> width;

  friend bool operator==(const Filetable&, const Filetable&) = default;
};

/// The folder that holds assets/.
Path resourceFolder();
/// The same for the assets that the build makes.
Path builtResourceFolder();

struct Folders {
  Path documents;
  Path temporary;
  Path resource;

  /// The folders of a data folder, made if they are missing.
  static Folders inside(const Path& dataFolder);

  const Path& operator[](Directory directory) const;
  /// Nothing when the name would leave the directory.
  std::optional<Path> pathOf(std::string_view name, Directory directory) const;
  std::optional<Path> pathOf(const Filetable& file) const { return pathOf(file.filename, file.baseDir); }
  bool fileExists(std::string_view name, Directory directory = Directory::Resource) const;
};

}  // namespace zelvo
