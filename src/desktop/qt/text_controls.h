// Text fields and text boxes as real Qt controls on the screen.
#pragma once

#include <memory>

#include "engine/native_controls.h"

namespace zelvo {

class Screen;

std::unique_ptr<TextControl> makeQtTextControl(Screen& screen, const TextControlStyle& style,
                                               TextControl::Listener listener);

}  // namespace zelvo
