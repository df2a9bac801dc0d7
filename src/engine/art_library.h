// The app's own pictures and masks. They are asked for by their usual names ("assets/images/chevron.png"),
// found as the SVG file of the same stem, read once and parsed when first drawn.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "base/files.h"
#include "base/signal.h"

namespace zelvo {

class Artwork;

class ArtLibrary {
 public:
  explicit ArtLibrary(Path folder) : folder_(std::move(folder)) {}

  bool has(const std::string& name) { return load(name) != nullptr; }
  /// Null, with a report on `missing`, when there is no such picture.
  std::shared_ptr<const Artwork> find(const std::string& name);

  Signal<const std::string&> missing;

 private:
  std::shared_ptr<const Artwork> load(const std::string& name);

  Path folder_;
  std::map<std::string, std::shared_ptr<const Artwork>> loaded_;
};

}  // namespace zelvo
