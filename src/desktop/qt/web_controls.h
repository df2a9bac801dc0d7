// Web views on the screen. The first one loads the web engine.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/native_controls.h"

namespace zelvo {

class Screen;

/// What a web view asks of the platform. It lives no longer than the platform.
struct WebSurroundings {
  std::function<void(const std::string& url)> openOutside;
  /// The tag that pages are asked for, at the time of each load.
  std::function<std::string()> language;
  /// The words of the page that stands for one that can't be reached.
  std::function<std::string(std::string_view key)> word;
};

std::unique_ptr<WebControl> makeQtWebControl(Screen& screen, WebControl::Listener listener,
                                             WebSurroundings surroundings);

}  // namespace zelvo
