// The card on which a colour is typed as six hexadecimal digits.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "screens/overlays/kinds/overlay_with_text_field.h"

namespace zelvo {

class TextField;

struct HexColorOptions {
  /// Gets the digits as they were typed, or nothing after "cancel". The back key closes without a call.
  std::function<void(std::optional<std::string> digits)> onComplete;
};

class HexColorOverlay final : public Overlay_WithTextField {
 public:
  using Options = HexColorOptions;

  HexColorOverlay(Frame& frame, const Options& options);

 private:
  TextField& addField();
  void finish(std::optional<std::string> digits);

  Options options_;
  TextField& field_;
};

}  // namespace zelvo
