#include "base/folders.h"

#include <stdexcept>

namespace zelvo {

Path resourceFolder() {
  return ZELVO_RESOURCES;
}

Path builtResourceFolder() {
  return ZELVO_BUILT_RESOURCES;
}

Folders Folders::inside(const Path& dataFolder) {
  const Path root = std::filesystem::absolute(dataFolder);
  Folders folders{
      .documents = root / "documents", .temporary = root / "temporary", .resource = resourceFolder()};
  makeFolder(folders.documents);
  makeFolder(folders.temporary);
  return folders;
}

const Path& Folders::operator[](Directory directory) const {
  switch (directory) {
    case Directory::Documents: return documents;
    case Directory::Temporary: return temporary;
    case Directory::Resource: return resource;
  }
  throw std::logic_error("unknown directory");
}

std::optional<Path> Folders::pathOf(std::string_view name, Directory directory) const {
  return safeJoin((*this)[directory], name);
}

bool Folders::fileExists(std::string_view name, Directory directory) const {
  const auto path = pathOf(name, directory);
  return path && filePathExists(*path);
}

}  // namespace zelvo
