// What the image field and the icon field have in common: a circle that shows the value, and a panel that a
// tap opens above everything on the screen. A tap reports Began, and the panel's closing Ended.
#pragma once

#include "frame/image_circle.h"
#include "widgets/fields/input_field.h"

namespace zelvo {

class OptionsPanelView;

class CircleField : public InputField {
 public:
  ImageCircle& circle() const { return circle_; }

 protected:
  /// The circle's frame takes the colour of the hint.
  CircleField(Frame& frame, Options options, FieldKind kind, ImageCircleOptions circle);

  void activate() final;
  virtual void openPanel() = 0;
  /// Raises a panel, which goes when the field does.
  void present(OptionsPanelView& panel);
  /// Reports Ended, once for each tap.
  void finish();

 private:
  ImageCircle& circle_;
  bool isAsking_ = false;
  Weak<OptionsPanelView> panel_;
};

}  // namespace zelvo
