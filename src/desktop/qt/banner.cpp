/*
 * Shows one message at a time on a label over the screen; a new one takes the place of the old,
 * callback included, and starts the showing time afresh.
 */
#include "desktop/qt/banner.h"

#include "desktop/qt/screen.h"

namespace zelvo {
namespace {

constexpr Duration showTime = 8s;
// In content units.
constexpr double sideMargin = 20;
constexpr double topMargin = 48;
constexpr double padding = 24;
constexpr double textSize = 27;

constexpr const char* looks = R"(
  background: #fbfcfe; color: #161c26; border: 1px solid #c5ccd6; border-radius: %1px; padding: %1px;
  font-family: Roboto, "Noto Color Emoji", "WenQuanYi Micro Hei"; font-size: %2px;
)";

}  // namespace

Banner::Banner(Screen& screen, Loop& loop) : QLabel(&screen), screen_(screen), loop_(loop) {
  setObjectName("banner");
  setAttribute(Qt::WA_NoMousePropagation);
  setTextFormat(Qt::PlainText);
  setWordWrap(true);
  hide();
}

void Banner::announce(const QString& message, Callback opened) {
  opened_ = std::move(opened);
  setText(message);
  show();
  // Has to follow show(), since fitToScreen() does nothing while the banner is hidden.
  fitToScreen();
  loop_.after(showing_.restart(), showTime, [this] { hide(); });
}

void Banner::fitToScreen() {
  if (isHidden()) return;
  const auto pixels = [this](double units) { return qRound(units * screen_.unit()); };
  // The first arg() fills both %1, the radius and the padding. At a unit of 0.5 they become 12px
  // and the text 14px, rounded from 13.5. The height below depends on this style.
  setStyleSheet(QString(looks).arg(pixels(padding)).arg(pixels(textSize)));
  const int fullWidth = screen_.width() - 2 * pixels(sideMargin);
  setGeometry(pixels(sideMargin), pixels(topMargin), fullWidth, heightForWidth(fullWidth));
}

void Banner::mouseReleaseEvent(QMouseEvent*) {
  hide();
  // Emptying opened_ before the call lets the callback announce another banner without losing that
  // one's callback.
  loop_.dispatch([this] { callIfSet(std::exchange(opened_, {})); });
}

}  // namespace zelvo
