// A column of copies of one picture, and the texture that the bottom panels are made of.
#pragma once

#include <string>

#include "base/color.h"
#include "engine/group.h"

namespace zelvo {

inline constexpr const char* panelTile = "assets/images/SplashScreenPanelTile.png";
inline constexpr Size panelTileSize{640, 20};
/// The tile's colour, against which what lies on a panel must stand out.
inline constexpr Color panelTileColor = Color::rgb255(230, 235, 240);

/// Its origin is its top-left corner.
class KWOImageTile : public Group {
 public:
  KWOImageTile(Stage& stage, std::string file, Size tile, double totalHeight);

  /// Adds copies until the column is at least this high.
  void cover(double totalHeight);

 private:
  std::string file_;
  Size tile_;
};

}  // namespace zelvo
