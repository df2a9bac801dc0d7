/*
 * Converts pictures between their stored JSON and the files that the rest of the code works with.
 * Reading sorts the entries into files and other values, and `toJson` joins them again. A file
 * made on the device carries its place in `local_`, while an uploaded one is known by its address
 * and gets a place from `copyIn`.
 */
#include "document/image_state.h"

#include "base/json.h"
#include "base/text.h"
#include "document/enum_names.h"

namespace zelvo {
namespace {

// Must be in the order of the `Directory` values, as the names are looked up by position.
constexpr EnumNames<Directory::Resource> directoryNames{"documents", "temporary", "resource"};

}  // namespace

ImageFile::ImageFile(const Filetable& local) : local_(local) {
  setMember("filename", local.filename);
  setMember("baseDir", std::string(directoryNames[local.baseDir]));
  setMember("type", "image");
  setMember("width", local.width);
}

ImageFile::ImageFile(const std::string& url, const std::string& filename) {
  setMember("url", url);
  setMember("filename", filename);
}

std::optional<Filetable> ImageFile::copyIn(const ImageOwner& owner) const {
  const std::string name = member("filename").text();
  // The name can come from a stored document, so it must not lead out of the owner's folder. Names
  // such as "Manifest.json" are refused in any case of letters, so that a picture can't take the
  // place of a manifest there.
  if (!isPlainName(name) || toLower(name).starts_with("manifest.")) return std::nullopt;
  return Filetable{Directory::Documents, owner.folder + "/" + name};
}

ImageState::ImageState(const Filetable& local) : source(local) {
  setTag(classTag);
  setTemp(true);
}

ImageState::ImageState(const Json& stored) : StoredObject(stored, {"source", "thumbnails"}) {
  // What isn't a file is kept as it came, for a writer that knows what it meant.
  if (const Json& file = memberAt(stored, "source"); file.is_object()) {
    source.emplace(file);
  } else {
    keepMember("source", stored);
  }
  const Json& files = memberAt(stored, "thumbnails");
  if (!files.is_object()) return;
  for (const auto& [name, file] : files.items()) {
    if (file.is_object()) {
      thumbnails.emplace(name, ImageFile(file));
    } else {
      otherThumbnails[name] = FieldValue::fromJson(file);
    }
  }
}

Json ImageState::toJson() const {
  Json stored = StoredObject::toJson();
  if (source) stored["source"] = source->toJson();
  Json files;
  // The other values go in first, so that a thumbnail added later under the same name replaces
  // what was kept.
  for (const auto& [name, file] : otherThumbnails) files[name] = file.json();
  for (const auto& [name, file] : thumbnails) files[name] = file.toJson();
  stored["thumbnails"] = storedMap(std::move(files));
  return stored;
}

}  // namespace zelvo
