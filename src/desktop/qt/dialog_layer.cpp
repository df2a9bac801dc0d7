/*
 * Queues dialogs and shows the front one as a card built from Qt widgets, over a dimmed screen.
 * Each request has a scope, and it leaves the queue when that scope ends, whether through an
 * answer or because the caller's lifetime is over. If it was the one showing, the next takes its
 * place, or the layer hides and gives the keyboard focus back. Sizes are fixed in pixels when a
 * card is built, so a resize builds the card anew.
 */
#include "desktop/qt/dialog_layer.h"

#include <QBoxLayout>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QStyle>

#include "desktop/qt/screen.h"

namespace zelvo {
namespace {

// In content units.
constexpr double cardWidth = 540;
constexpr double cardRadius = 20;
constexpr double padding = 34;
constexpr double gap = 16;
constexpr double titleSize = 32;
constexpr double textSize = 27;
constexpr double buttonPadding = 26;
// Limits only the part that scrolls, as a share of the layer's height; the buttons below it come
// on top of that.
constexpr double tallestShare = 0.62;
/// Longer labels than this don't fit side by side.
constexpr qsizetype longestPairedLabel = 15;

constexpr QColor dimColor(8, 18, 34, 150);
/// Over the dimming, a shade rises to the card and covers the screen below it, so that no row behind shows
/// sliced by the card's edges.
constexpr QColor shadeColor(0, 0, 0, 230);
/// How far above the card the shade fades in.
constexpr double shadeReach = 90;

constexpr const char* looks = R"(
  QWidget { font-family: Roboto, "Noto Color Emoji", "WenQuanYi Micro Hei"; font-size: %1px; color: #3a4352; background: transparent; }
  #card { background: white; border-radius: %2px; }
  #alert_title { font-size: %3px; font-weight: 500; color: #161c26; }
  QPushButton { border: none; border-top: 1px solid #dde2ea; padding: %4px 0; color: #c0206e; font-weight: 500; outline: none; }
  QPushButton:hover { color: #96104f; }
  QPushButton:pressed { color: #e07aab; }
  QPushButton[divided="true"] { border-left: 1px solid #dde2ea; }
  QPushButton[choice="true"] { color: #161c26; font-weight: 400; text-align: left; }
  QScrollBar { width: 6px; }
  QScrollBar::handle { background: #c5ccd6; border-radius: 3px; }
  QScrollBar::add-line, QScrollBar::sub-line { height: 0; }
)";

QLabel* buildLabel(const std::string& text, const char* name) {
  auto* label = new QLabel(QString::fromStdString(text));
  label->setObjectName(name);
  label->setTextFormat(Qt::PlainText);
  label->setWordWrap(true);
  label->setAlignment(Qt::AlignHCenter);
  return label;
}

// Qt reads a single ampersand in a button's text as the mark of a shortcut key, so "A & B" has to
// be passed as "A && B" to show as written.
QString buttonText(const std::string& label) {
  return QString::fromStdString(label).replace("&", "&&");
}

/// A label wraps only between words, and an address is one long word.
QString breakable(QString text) {
  constexpr qsizetype longestWord = 24;
  constexpr QChar zeroWidthSpace(0x200B);
  // Counts ASCII characters since the last space or non-ASCII character. A break doesn't reset the
  // count, so a word of 26 letters gets one before its 25th and another before its 26th. The i++
  // steps past the inserted space; without it the same letter would come up again and the loop
  // would never end.
  for (qsizetype i = 0, run = 0; i < text.size(); ++i) {
    run = text[i].isSpace() || text[i].unicode() > 0x7F ? 0 : run + 1;
    if (run > longestWord) text.insert(i++, zeroWidthSpace);
  }
  return text;
}

}  // namespace

DialogLayer::DialogLayer(Screen& screen) : QWidget(&screen), screen_(screen) {
  // Keeps clicks beside the card from passing on to the screen, which would take them as touches.
  setAttribute(Qt::WA_NoMousePropagation);
  hide();
}

DialogLayer::~DialogLayer() {
  // Disarms the guarded callbacks first, so that the scopes which end along with requests_ neither
  // erase from it nor build another card.
  scope_.end();
}

// With a lifetime that is already over, the dialog is dropped and `answered` is never called; the
// same goes for one whose lifetime ends while it waits or shows.
void DialogLayer::enqueue(Lifetime lifetime, Dialog dialog, std::function<void(int answer)> answered) {
  if (!lifetime.alive()) return;
  const auto request = requests_.insert(requests_.end(), {std::move(dialog), std::move(answered),
                                                          std::make_unique<Scope>(std::move(lifetime))});
  // The callback holds on to an iterator, which stays valid in a std::list while other requests
  // come and go. The comparison has to precede the erase, which invalidates it.
  request->scope->lifetime().onEnd(scope_.lifetime().guard([this, request] {
    const bool wasShowing = request == requests_.begin();
    requests_.erase(request);
    if (wasShowing) showFirst();
  }));
  // Only the first of a run of dialogs notes the focus; by the time a later one arrives, the layer
  // itself has taken it.
  if (requests_.size() > 1) return;
  focusBefore_ = screen_.focusWidget();
  showFirst();
}

bool DialogLayer::dismiss() {
  if (requests_.empty()) return false;
  answer(0);
  return true;
}

// Needs a request at the front. The callback is copied out because ending the scope erases the
// request that holds it. By the time it runs, the next dialog is up or the layer is hidden, so a
// dialog that it enqueues goes to the back of the queue.
void DialogLayer::answer(int position) {
  const auto answered = requests_.front().answered;
  requests_.front().scope->end();
  answered(position);
}

void DialogLayer::showFirst() {
  if (card_) {
    // One of its buttons may be what has called this.
    card_->hide();
    std::exchange(card_, nullptr)->deleteLater();
  }
  setVisible(!requests_.empty());
  if (requests_.empty()) {
    // The QPointer is null if that widget has been deleted in the meantime.
    if (focusBefore_) focusBefore_->setFocus();
    return;
  }
  card_ = buildCard(requests_.front().dialog);
  card_->setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter,
                                         {pixels(cardWidth), card_->sizeHint().height()}, rect()));
  card_->show();
  update();
  setFocus();
}

// Title, message and choices go into a scrolling body, while the buttons stay in view beneath it.
QWidget* DialogLayer::buildCard(const Dialog& dialog) {
  auto* card = new QWidget(this);
  card->setObjectName("card");
  card->setStyleSheet(QString(looks)
                          .arg(pixels(textSize))
                          .arg(pixels(cardRadius))
                          .arg(pixels(titleSize))
                          .arg(pixels(buttonPadding)));

  auto* body = new QWidget;
  auto* lines = new QVBoxLayout(body);
  lines->setContentsMargins(pixels(padding), 0, pixels(padding), 0);
  lines->setSpacing(0);
  if (!dialog.title.empty()) lines->addWidget(buildLabel(dialog.title, "alert_title"));
  lines->addSpacing(pixels(gap));
  if (!dialog.message.empty()) {
    QLabel* message = buildLabel(dialog.message, "alert_message");
    message->setText(breakable(message->text()));
    if (dialog.copy) message->setAlignment(Qt::AlignLeft);
    lines->addWidget(message);
    lines->addSpacing(pixels(padding));
  }
  for (int position = 0; const std::string& choice : dialog.choices) {
    QPushButton* button = buildAnswer(choice, ++position);
    button->setProperty("choice", true);
    lines->addWidget(button);
  }

  auto* scroller = new QScrollArea(card);
  scroller->setFrameShape(QFrame::NoFrame);
  scroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  scroller->setWidgetResizable(true);
  scroller->setWidget(body);
  // Gives the labels the style sheet's fonts before they are measured. It comes after setWidget(),
  // since the sheet reaches the body through the card.
  body->ensurePolished();
  // A text that fits has no scroll bar: one that the scroll area put up anyway would narrow the text, which
  // then takes a line more and is cut at the buttons.
  const int wanted = lines->totalHeightForWidth(pixels(cardWidth)) + 1;
  // In a layer 1000 pixels high the limit is 620: a body that wants 500 gets just that and no
  // scroll bar, and one that wants 700 scrolls within 620.
  const int tallest = qRound(height() * tallestShare);
  scroller->setVerticalScrollBarPolicy(wanted <= tallest ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
  scroller->setFixedHeight(std::min(wanted, tallest));

  auto* column = new QVBoxLayout(card);
  column->setContentsMargins(0, pixels(padding), 0, 0);
  column->setSpacing(0);
  column->addWidget(scroller);
  column->addLayout(buildButtons(dialog));
  return card;
}

QBoxLayout* DialogLayer::buildButtons(const Dialog& dialog) {
  QList<QPushButton*> buttons;
  if (dialog.copy) {
    auto* copy = new QPushButton(buttonText(dialog.copy->label));
    // The lambda has its own copy of the dialog, since the card can outlast the request. Copying
    // has no position and leaves the dialog open.
    connect(copy, &QPushButton::clicked, [copy, dialog] {
      const std::string& text = dialog.copy->text.empty() ? dialog.message : dialog.copy->text;
      QGuiApplication::clipboard()->setText(QString::fromStdString(text));
      copy->setText(buttonText(dialog.copy->doneLabel));
    });
    buttons << copy;
  }
  // Counts on from the choices: after two choices, the first button answers 3.
  for (int position = std::ssize(dialog.choices); const std::string& label : dialog.buttons) {
    buttons << buildAnswer(label, ++position);
  }

  const auto isShort = [](const QPushButton* button) { return button->text().size() <= longestPairedLabel; };
  // The copy button counts too. Two labels of at most 15 characters stand side by side; one of 16
  // is enough to stack both.
  const bool paired = buttons.size() == 2 && std::ranges::all_of(buttons, isShort);
  if (paired) buttons.back()->setProperty("divided", true);
  auto* layout = new QBoxLayout(paired ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
  for (QPushButton* button : buttons) layout->addWidget(button, 1);
  return layout;
}

QPushButton* DialogLayer::buildAnswer(const std::string& label, int position) {
  auto* button = new QPushButton(buttonText(label));
  button->setObjectName(QString("alert_%1").arg(position));
  button->setCursor(Qt::PointingHandCursor);
  connect(button, &QPushButton::clicked, this, [this, button, position] {
    // The dialog may have been closed while the button was held down.
    if (button->isVisible()) answer(position);
  });
  return button;
}

int DialogLayer::pixels(double units) const {
  return qRound(units * screen_.unit());
}

// With the card's top at 300 and a unit of 0.5, the shade fades in from 255 to 300, then covers
// the full width down to the bottom. The card, a child widget, is painted over it.
void DialogLayer::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), dimColor);
  if (!card_) return;
  const int top = card_->geometry().top();
  const int reach = pixels(shadeReach);
  QLinearGradient rising(0, top - reach, 0, top);
  rising.setColorAt(0, Qt::transparent);
  rising.setColorAt(1, shadeColor);
  painter.fillRect(QRect(0, top - reach, width(), reach), rising);
  painter.fillRect(QRect(0, top, width(), height() - top), shadeColor);
}

void DialogLayer::resizeEvent(QResizeEvent*) {
  // Rebuilding starts the same dialog afresh, so its scroll position and a changed copy label are
  // lost. Without a card there is nothing to rebuild, and showFirst() would only move the focus.
  if (card_) showFirst();
}

}  // namespace zelvo
