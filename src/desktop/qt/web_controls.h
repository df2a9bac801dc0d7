// Web views on the screen. The first one loads the web engine.
#pragma once

#include <memory>

#include "engine/native_controls.h"

namespace zelvo {

class Screen;

std::unique_ptr<WebControl> makeQtWebControl(Screen& screen, WebControl::Listener listener,
                                             std::function<void(const std::string& url)> openOutside);

}  // namespace zelvo
