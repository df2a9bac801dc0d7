// One picture of the gallery's grid, placed by its centre. It can rock, be lifted and slide all at once.
#pragma once

#include <optional>

#include "base/folders.h"
#include "engine/group.h"
#include "engine/transition.h"

namespace zelvo {

class GalleryThumbnail : public Group {
 public:
  static constexpr Size size{156, 156};

  using Group::Group;

  void show(const std::optional<Filetable>& file);
  void setShaking(bool shaking);

  void lift();
  void putDown();
  /// Until it has shrunk back all the way.
  bool isLifted() const { return xScale() != 1; }

  void jumpTo(Point position);
  void slideTo(Point position);

 private:
  void scaleTo(double scale);

  Scope swing_{lifetime()};
  Transition scaling_;
  Transition slide_;
};

}  // namespace zelvo
