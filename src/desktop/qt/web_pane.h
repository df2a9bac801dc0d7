// The seam to the web engine, which lives in a module of its own because linking it would double the
// program's start time and memory.
#pragma once

#include <QByteArray>
#include <QUrl>
#include <QWidget>
#include <functional>

#include "engine/native_controls.h"

namespace zelvo {

struct WebPaneListener {
  WebControl::Listener report;
  /// The page wants an address opened in a window of its own.
  std::function<void(const std::string& url)> openOutside;
  /// The page is busy from the start of a load, its own links' too, until it has painted what it loaded or
  /// has failed. Touches that come earlier may be lost, so whoever drives the phone waits for this.
  std::function<void(bool busy)> busy;
  /// The texts of the page that stands for one that can't be reached, by translation key.
  std::function<std::string(std::string_view key)> word;
};

/// Draws an emoji sequence as a PNG picture this many pixels high: empty when the text isn't one sequence.
using EmojiPainter = std::function<QByteArray(const QString& sequence, int height)>;

struct WebPane {
  /// Owned by its parent.
  QWidget* widget = nullptr;
  /// Asks the page in a language, given as a standard tag.
  std::function<void(const QUrl&, const QString& language)> load;
  std::function<void(double factor)> setZoom;
  /// Has the page show each emoji sequence that the web engine draws in parts as the painter's picture.
  std::function<void(EmojiPainter)> drawEmojiWith;
};

/// The module's one entry point, and the name that it is found by.
using MakeWebPane = void(QWidget& parent, const WebPaneListener& listener, WebPane& result);
inline constexpr const char* makeWebPaneName = "zelvoMakeWebPane";

}  // namespace zelvo
