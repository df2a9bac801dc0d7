// Plays the frames of an image sheet, which holds them in rows from its top-left corner.
#pragma once

#include <string>

#include "engine/group.h"
#include "engine/image.h"

namespace zelvo {

struct SpriteOptions {
  std::string sheet;
  Size frameSize;
  int frameCount = 1;
  /// For all the frames once.
  Duration time = 500ms;
  Point at;
};

class Sprite : public Group {
 public:
  using Options = SpriteOptions;

  Sprite(Stage& stage, Options options);

  /// Counts from 1.
  int frame() const { return frame_; }
  void setFrame(int frame);
  void setFill(Color tint) { sheet_.setFill(tint); }

  void playOnce(Callback done = {});
  void playForever();
  void pause() { playing_.end(); }

 private:
  int framesSince(Duration start) const;

  Options options_;
  Image& sheet_;
  int frame_ = 1;
  Scope playing_{lifetime()};
};

}  // namespace zelvo
