#include "desktop/qt/text_controls.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QSyntaxHighlighter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <algorithm>
#include <compare>
#include <functional>
#include <type_traits>

#include "desktop/qt/screen.h"
#include "engine/emoji_sequences.h"
#include "engine/system_fonts.h"

namespace zelvo {
namespace {

/// The room that a QLineEdit always leaves on either side of its text.
constexpr int builtInMargin = 2;
constexpr double pointsPerInch = 72;
constexpr QColor selectionColor(120, 180, 255, 150);
/// The room, in font sizes, that a field leaves above and below its line for the marks of tall and deep
/// scripts: Tibetan stacks, Myanmar's and Arabic's marks above, Khmer's subscripts. Qt clips a field's text
/// to the field, where a drawn text shows them whole.
constexpr double markRoom = 0.75;

/// Where a field puts its one line, whichever way the text runs: Qt would otherwise mirror a left or right
/// alignment for right-to-left text, and move it away from where the field draws it while it has no keyboard.
Qt::Alignment alignmentOf(Align align) {
  const Qt::Alignment side = align == Align::Left     ? Qt::AlignLeft
                             : align == Align::Center ? Qt::AlignHCenter
                                                      : Qt::AlignRight;
  return side | Qt::AlignAbsolute;
}

/// A box's paragraphs, and a field's line, set to the left start where they run from, as a drawn text's do: a
/// right-to-left one at the right.
Qt::Alignment paragraphAlignmentOf(Align align) {
  return align == Align::Left ? Qt::AlignLeft : alignmentOf(align);
}

Qt::InputMethodHints hintsOf(InputType type) {
  switch (type) {
    case InputType::Default: return Qt::ImhNone;
    case InputType::Email: return Qt::ImhEmailCharactersOnly;
    case InputType::Number: return Qt::ImhFormattedNumbersOnly;
    case InputType::Phone: return Qt::ImhDialableCharactersOnly;
    case InputType::Url: return Qt::ImhUrlCharactersOnly;
  }
  return Qt::ImhNone;
}

std::u16string_view unitsOf(const QString& text) {
  return {reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())};
}

/// The text as a field lays it out: an emoji sequence that would be set in the run of an Indic word, where no
/// face draws it, begins a run of its own after an invisible break, as in a drawn text.
QString withEmojiRuns(const QString& text) {
  const std::vector<std::size_t> breaks = emojiRunBreaksOf(unitsOf(text));
  QString laidOut = text;
  for (auto at = breaks.rbegin(); at != breaks.rend(); ++at) {
    laidOut.insert(static_cast<qsizetype>(*at), QChar(emojiRunBreak));
  }
  return laidOut;
}

/// Whether one of those breaks stands at `at` in a text laid out so, or one left behind by an emoji since
/// removed: not one that a Mongolian word may hold, which follows one of its letters.
bool isEmojiRunBreakAt(const QString& laidOut, qsizetype at) {
  return at >= 0 && at < laidOut.size() && laidOut[at] == QChar(emojiRunBreak) &&
         (at == 0 || laidOut[at - 1].script() != QChar::Script_Mongolian);
}

/// Where those breaks stand in a text laid out so.
std::vector<qsizetype> emojiRunBreaksIn(const QString& laidOut) {
  std::vector<qsizetype> breaks;
  for (qsizetype at = laidOut.indexOf(QChar(emojiRunBreak)); at >= 0;
       at = laidOut.indexOf(QChar(emojiRunBreak), at + 1)) {
    if (isEmojiRunBreakAt(laidOut, at)) breaks.push_back(at);
  }
  return breaks;
}

/// Where a key that deletes a character should act from, in a line laid out with those breaks: over the
/// break beside the cursor, which would only come back, to the character that shows beyond it.
qsizetype deletingFrom(const QKeyEvent& key, const QString& line, qsizetype cursor) {
  if (key.matches(QKeySequence::Delete)) return isEmojiRunBreakAt(line, cursor) ? cursor + 1 : cursor;
  // Qt's standard keys hold Backspace only on some systems.
  const bool backspace = key.key() == Qt::Key_Backspace && key.modifiers() == Qt::NoModifier;
  if (backspace || key.matches(QKeySequence::Backspace)) {
    return isEmojiRunBreakAt(line, cursor - 1) ? cursor - 1 : cursor;
  }
  return cursor;
}

/// The text as typed.
QString withoutEmojiRuns(const QString& laidOut) {
  const std::vector<qsizetype> breaks = emojiRunBreaksIn(laidOut);
  QString text = laidOut;
  for (auto at = breaks.rbegin(); at != breaks.rend(); ++at) text.remove(*at, 1);
  return text;
}

/// An edit that puts one of those breaks in or takes it out.
struct BreakEdit {
  /// In the line as it is.
  qsizetype at = 0;
  bool inserts = false;

  friend auto operator<=>(const BreakEdit&, const BreakEdit&) = default;
};

/// What puts the breaks of `withEmojiRuns` into a line laid out with them where they are missing, and takes
/// out those that no emoji needs any more. From the end, so that each edit leaves the places of those before
/// it.
std::vector<BreakEdit> breakEditsOf(const QString& shown) {
  const std::vector<qsizetype> shownBreaks = emojiRunBreaksIn(shown);
  const QString typed = withoutEmojiRuns(shown);
  if (withEmojiRuns(typed) == shown) return {};
  const std::vector<std::size_t> wanted = emojiRunBreaksOf(unitsOf(typed));
  // The typed character before which each break stands.
  std::vector<std::size_t> shownBefore;
  for (std::size_t index = 0; index < shownBreaks.size(); ++index) {
    shownBefore.push_back(static_cast<std::size_t>(shownBreaks[index]) - index);
  }
  std::vector<BreakEdit> edits;
  for (std::size_t index = 0; index < shownBreaks.size(); ++index) {
    const bool again = index > 0 && shownBefore[index - 1] == shownBefore[index];
    if (again || !std::ranges::binary_search(wanted, shownBefore[index])) {
      edits.push_back({.at = shownBreaks[index], .inserts = false});
    }
  }
  for (const std::size_t before : wanted) {
    if (std::ranges::binary_search(shownBefore, before)) continue;
    const auto earlier = std::ranges::lower_bound(shownBefore, before) - shownBefore.begin();
    edits.push_back({.at = static_cast<qsizetype>(before) + earlier, .inserts = true});
  }
  std::ranges::sort(edits, std::greater<>());
  return edits;
}

/// `withEmojiRuns` of each line, as a box lays its paragraphs out one by one.
QString withEmojiRunsInEachLine(const QString& text) {
  QStringList lines = text.split(QChar('\n'));
  for (QString& line : lines) line = withEmojiRuns(line);
  return lines.join(QChar('\n'));
}

/// Qt's own editors, telling when the user touches them. On a computer's keyboard, Tab moves on as a phone
/// keyboard's next key does, and Shift+Tab goes back to the field before.
template <class Editor>
class Touchable final : public Editor {
 public:
  Touchable(Screen& screen, const TextControl::Listener& listener)
      : Editor(&screen), screen_(screen), listener_(listener) {}

  /// Clicks this far from the top and the bottom go to what lies under the control.
  void setPassingBand(int band) { band_ = band; }

  /// Tells whether the text has the breaks before its emoji where they should be, which an undo or a redo
  /// may pass on the way.
  void setSettled(std::function<bool()> settled) { settled_ = std::move(settled); }

  /// An undo or a redo is under way.
  bool isSteppingHistory() const { return stepping_; }

 protected:
  void mousePressEvent(QMouseEvent* event) override {
    passing_ = event->position().y() < band_ || event->position().y() >= Editor::height() - band_;
    if (passing_) return screen_.passMouse(*event, Editor::mapToParent(event->position()));
    listener_.wantsFocus();
    Editor::mousePressEvent(event);
  }

  void mouseDoubleClickEvent(QMouseEvent* event) override {
    if (passing_) return screen_.passMouse(*event, Editor::mapToParent(event->position()));
    Editor::mouseDoubleClickEvent(event);
  }

  void mouseMoveEvent(QMouseEvent* event) override {
    if (passing_) return screen_.passMouse(*event, Editor::mapToParent(event->position()));
    Editor::mouseMoveEvent(event);
  }

  void mouseReleaseEvent(QMouseEvent* event) override {
    if (std::exchange(passing_, false))
      return screen_.passMouse(*event, Editor::mapToParent(event->position()));
    Editor::mouseReleaseEvent(event);
  }

  void keyPressEvent(QKeyEvent* event) override {
    const auto modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (event->key() == Qt::Key_Tab && modifiers == Qt::NoModifier) return listener_.submitted();
    if (event->key() == Qt::Key_Backtab || (event->key() == Qt::Key_Tab && modifiers == Qt::ShiftModifier)) {
      return listener_.steppedBack();
    }
    if (!Editor::isReadOnly() && (event->matches(QKeySequence::Undo) || event->matches(QKeySequence::Redo))) {
      return stepHistory(event->matches(QKeySequence::Undo) ? Step::Back : Step::Forth);
    }
    if constexpr (std::is_base_of_v<QLineEdit, Editor>) {
      if (!Editor::hasSelectedText()) {
        Editor::setCursorPosition(
            static_cast<int>(deletingFrom(*event, Editor::text(), Editor::cursorPosition())));
      }
    } else {
      if (QTextCursor cursor = Editor::textCursor(); !cursor.hasSelection()) {
        const auto from = deletingFrom(*event, cursor.block().text(), cursor.positionInBlock());
        cursor.setPosition(cursor.block().position() + static_cast<int>(from));
        Editor::setTextCursor(cursor);
      }
    }
    const auto [line, at] = lineAndCursor();
    Editor::keyPressEvent(event);
    stepOverBreak(line, at);
  }

  /// The line that holds the cursor, and where the cursor stands in it.
  std::pair<QString, qsizetype> lineAndCursor() const {
    if constexpr (std::is_base_of_v<QLineEdit, Editor>) {
      return {Editor::text(), Editor::cursorPosition()};
    } else {
      const QTextCursor cursor = Editor::textCursor();
      return {cursor.block().text(), cursor.positionInBlock()};
    }
  }

  /// The cursor doesn't stay between a break and its emoji, where the next key would seem to do nothing: a
  /// move onto that place goes on over the break the way it came, a selection with it.
  void stepOverBreak(const QString& line, qsizetype from) {
    const auto [now, at] = lineAndCursor();
    if (now != line || at == from || !isEmojiRunBreakAt(now, at - 1)) return;
    if constexpr (std::is_base_of_v<QLineEdit, Editor>) {
      const bool selecting = Editor::hasSelectedText();
      at > from ? Editor::cursorForward(selecting) : Editor::cursorBackward(selecting);
    } else {
      QTextCursor cursor = Editor::textCursor();
      cursor.movePosition(at > from ? QTextCursor::NextCharacter : QTextCursor::PreviousCharacter,
                          cursor.hasSelection() ? QTextCursor::KeepAnchor : QTextCursor::MoveAnchor);
      Editor::setTextCursor(cursor);
    }
  }

  void inputMethodEvent(QInputMethodEvent* event) override {
    composing_ = !event->preeditString().isEmpty();
    Editor::inputMethodEvent(event);
  }

  /// Qt's menu, whose Undo and Redo step as the keys do. It closes of itself, with no loop of its own.
  void contextMenuEvent(QContextMenuEvent* event) override {
    QMenu* menu = nullptr;
    if constexpr (std::is_base_of_v<QLineEdit, Editor>) {
      menu = Editor::createStandardContextMenu();
    } else {
      menu = Editor::createStandardContextMenu(event->pos());
    }
    for (const auto& [name, step] : {std::pair{"edit-undo", Step::Back}, {"edit-redo", Step::Forth}}) {
      if (auto* action = menu->findChild<QAction*>(name)) {
        QObject::disconnect(action, &QAction::triggered, nullptr, nullptr);
        QObject::connect(action, &QAction::triggered, this, [this, step] { stepHistory(step); });
      }
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
  }

 public:
  /// An input method is composing text that it hasn't given yet.
  bool isComposing() const { return composing_; }

 private:
  enum class Step { Back, Forth };

  bool canStep(Step step) const {
    if constexpr (std::is_base_of_v<QLineEdit, Editor>) {
      return step == Step::Back ? Editor::isUndoAvailable() : Editor::isRedoAvailable();
    } else {
      return step == Step::Back ? Editor::document()->isUndoAvailable()
                                : Editor::document()->isRedoAvailable();
    }
  }

  /// An edit and the breaks that it called for may come undone in more than one of Qt's steps: this goes on
  /// to where they are right again, or to the end of the history. Each step takes at least one of its
  /// records.
  void stepHistory(Step step) {
    const QScopedValueRollback<bool> stepping(stepping_, true);
    while (canStep(step)) {
      step == Step::Back ? Editor::undo() : Editor::redo();
      if (!settled_ || settled_()) break;
    }
  }

  Screen& screen_;
  TextControl::Listener listener_;
  std::function<bool()> settled_;
  int band_ = 0;
  bool passing_ = false;
  bool composing_ = false;
  bool stepping_ = false;
};

/// What a field and a box have in common.
template <class Editor>
class EditorControl : public TextControl {
 public:
  EditorControl(Screen& screen, const TextControlStyle& style, const Listener& listener)
      : editor_(*new Touchable<Editor>(screen, listener)), screen_(screen), style_(style) {
    const QColor color =
        QColor::fromRgbF(style.color.red, style.color.green, style.color.blue, style.color.alpha);
    QPalette palette = editor_.palette();
    palette.setColor(QPalette::Base, Qt::transparent);
    palette.setColor(QPalette::Text, color);
    palette.setColor(QPalette::Highlight, selectionColor);
    palette.setColor(QPalette::HighlightedText, color);
    editor_.setPalette(palette);
    editor_.setAttribute(Qt::WA_NoMousePropagation);
    editor_.setInputMethodHints(hintsOf(style.inputType));
    editor_.setReadOnly(!style.editable);
    editor_.hide();
    // The faces of a script may come only once a text needs them, and a font that was made before them
    // would never take them up: Qt keeps what it found for a font, and takes an equal one for no change.
    fontsAdded_ = QObject::connect(qGuiApp, &QGuiApplication::fontDatabaseChanged, &editor_, [this] {
      editor_.setFont(QFont());
      restyle();
    });
  }

  ~EditorControl() override {
    QObject::disconnect(fontsAdded_);
    editor_.setSettled({});
    // It may be in the middle of reporting the very event that has removed it.
    editor_.clearFocus();
    editor_.hide();
    editor_.deleteLater();
  }

  void place(std::optional<Rect> box) override {
    if (const double size = style_.fontSize * screen_.unit(); size != std::exchange(pixelSize_, size)) {
      restyle();
    }
    box_ = box;
    screen_.place(editor_, box ? std::optional(grown(*box)) : std::nullopt);
    // Qt takes the focus from a widget that is hidden.
    if (box && focused_ && !screen_.focusWidget()) editor_.setFocus();
  }

  void setFocused(bool focused) override {
    focused_ = focused;
    focused ? editor_.setFocus() : editor_.clearFocus();
  }

  void selectAll() override { editor_.selectAll(); }

 protected:
  double pixelSize() const { return pixelSize_; }
  const TextControlStyle& style() const { return style_; }
  Screen& screen() const { return screen_; }
  /// The box that the control takes for that of its text.
  virtual Rect grown(const Rect& box) const { return box; }
  /// Lays the control again over the box that it was given last.
  void replace() {
    if (box_) screen_.place(editor_, grown(*box_));
  }

  virtual void restyle() {
    awaitFonts();
    // Whatever is typed is laid out.
    awaitThaiBreaks();
    QStringList families;
    for (const std::string& family : style_.face.families) families << QString::fromStdString(family);
    QFont font(families);
    font.setWeight(static_cast<QFont::Weight>(style_.face.weight));
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    // Only a size in points may have a fraction.
    font.setPointSizeF(pixelSize_ * pointsPerInch / editor_.logicalDpiY());
    editor_.setFont(font);
  }

  Touchable<Editor>& editor_;

 private:
  QMetaObject::Connection fontsAdded_;
  Screen& screen_;
  TextControlStyle style_;
  std::optional<Rect> box_;
  double pixelSize_ = 0;
  bool focused_ = false;
};

class FieldControl final : public EditorControl<QLineEdit> {
 public:
  FieldControl(Screen& screen, const TextControlStyle& style, const Listener& listener)
      : EditorControl(screen, style, listener) {
    editor_.setFrame(false);
    editor_.setTextMargins(-builtInMargin, 0,
                           style.align == Align::Right ? 1 - builtInMargin : -builtInMargin, 0);
    editor_.setAlignment(paragraphAlignmentOf(style.align) | Qt::AlignVCenter);
    if (style.secure) {
      editor_.setEchoMode(QLineEdit::Password);
      editor_.setStyleSheet(
          QString("lineedit-password-character: 8226; border: none; background: transparent; color: %1")
              .arg(editor_.palette().color(QPalette::Text).name(QColor::HexArgb)));
    } else {
      // A listener of the edit may remove this control, which Qt then goes on to tell of the change.
      QObject::connect(&editor_, &QLineEdit::textChanged, &alive_, [this] {
        formatEmoji();
        followBaseline();
      });
      // Before the listener reads the text.
      QObject::connect(&editor_, &QLineEdit::textEdited, &alive_, [this] { breakEmojiRuns(); });
      editor_.setSettled([this] { return breakEditsOf(editor_.text()).empty(); });
      QObject::connect(QGuiApplication::clipboard(), &QClipboard::changed, &alive_,
                       [this](QClipboard::Mode mode) { leaveBreaksOutOf(mode); });
    }
    QObject::connect(&editor_, &QLineEdit::textEdited, listener.edited);
    QObject::connect(&editor_, &QLineEdit::returnPressed, listener.submitted);
  }

  std::string text() const override { return withoutEmojiRuns(editor_.text()).toStdString(); }

  void setText(const std::string& text) override {
    const qsizetype fromEnd = editor_.text().size() - editor_.cursorPosition();
    const QString typed = QString::fromStdString(text);
    editor_.setText(style().secure ? typed : withEmojiRuns(typed));
    editor_.setCursorPosition(std::max<int>(editor_.text().size() - fromEnd, 0));
  }

 private:
  /// Puts the breaks of `withEmojiRuns` where the edited text needs them, the cursor staying among the same
  /// characters.
  void breakEmojiRuns() {
    if (editor_.isComposing() || editor_.isSteppingHistory()) return;
    const std::vector<BreakEdit> edits = breakEditsOf(editor_.text());
    if (edits.empty()) return;
    const int cursor = editor_.cursorPosition();
    int moved = cursor;
    for (const auto& [at, inserts] : edits) {
      if (at < cursor) moved += inserts ? 1 : -1;
    }
    {
      // Through the line edit's own history, so that an undo takes the breaks out with their edit; and
      // quietly, since the edit is being told of already.
      const QSignalBlocker quiet(editor_);
      for (const auto& [at, inserts] : edits) {
        if (inserts) {
          editor_.setCursorPosition(static_cast<int>(at));
          editor_.insert(QString(QChar(emojiRunBreak)));
        } else {
          editor_.setSelection(static_cast<int>(at), 1);
          editor_.del();
        }
      }
      editor_.setCursorPosition(moved);
    }
    formatEmoji();
    followBaseline();
  }

  /// What the field copies, by a key, its menu or a selection, holds none of the breaks: a line edit copies
  /// its text as it lays it out.
  void leaveBreaksOutOf(QClipboard::Mode mode) {
    QClipboard& clipboard = *QGuiApplication::clipboard();
    const QString copied = clipboard.text(mode);
    if (!editor_.hasFocus() || copied != editor_.selectedText()) return;
    if (const QString typed = withoutEmojiRuns(copied); typed != copied) clipboard.setText(typed, mode);
  }

  /// Taller than the line by the room for marks, on the same centre: the line stays where it was.
  Rect grown(const Rect& box) const override {
    const double room = markRoom * style().fontSize;
    editor_.setPassingBand(static_cast<int>(room * screen().unit()));
    return {box.x, box.y - room + lift_ / screen().unit(), box.width, box.height + 2 * room};
  }

  void restyle() override {
    EditorControl::restyle();
    followBaseline();
  }

  /// A line edit centres the box of its text's ink where that is taller than its font's line, as Qt
  /// measures it: in the faces that the font falls back on, with none of the emoji's formats. A drawn text
  /// keeps the baseline of its first family, so a fallback that reaches further than the font, as Arabic's
  /// and Tibetan's do, or the Mongolian face that has the break before an emoji after an Indic word, would
  /// raise the line. The control moves down by as much.
  void followBaseline() {
    const QFontMetrics metrics = editor_.fontMetrics();
    const QString text = editor_.text();
    const int inked = text.isEmpty() ? 0 : metrics.boundingRect(text).height();
    const double lift = std::max(inked - metrics.height(), 0) / 2.0;
    if (lift != std::exchange(lift_, lift)) replace();
  }

  /// Each emoji sequence in the colour font alone, as a drawn text sets it: split between fonts, a keycap
  /// would show as its digit and an empty frame, a rainbow flag as a white flag and a rainbow. A line edit
  /// takes formats for its text only from an input method's event, whose ranges start from the cursor.
  void formatEmoji() {
    if (editor_.isComposing() || style().face.colorFamily.empty()) return;
    const QString text = editor_.text();
    QTextCharFormat color;
    color.setFontFamilies(QStringList{QString::fromStdString(style().face.colorFamily)});
    color.setFontStyleStrategy(QFont::NoFontMerging);
    QList<QInputMethodEvent::Attribute> formats;
    const int cursor = editor_.cursorPosition();
    for (const EmojiSequence& sequence : emojiRangesOf(unitsOf(text))) {
      const auto from = static_cast<int>(sequence.from);
      const auto length = static_cast<int>(sequence.length);
      formats.append({QInputMethodEvent::TextFormat, from - cursor, length, color});
    }
    if (formats.isEmpty() && !formatted_) return;
    formatted_ = !formats.isEmpty();
    QInputMethodEvent event({}, formats);
    QCoreApplication::sendEvent(&editor_, &event);
  }

  /// Ends with the control, and with it what the control hears of its editor, which lives a little longer.
  QObject alive_;
  /// How far the line edit raises its line, in the widget's pixels.
  double lift_ = 0;
  bool formatted_ = false;
};

/// Keeps its line spacing. Qt's own paste would bring another, and on an empty line Qt's return key would
/// reset the spacing instead of making a new line.
class PlainTextEdit : public QTextEdit {
 public:
  using QTextEdit::QTextEdit;

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    if (isReadOnly() || !event->matches(QKeySequence::InsertParagraphSeparator)) {
      return QTextEdit::keyPressEvent(event);
    }
    insertPlainText("\n");
    ensureCursorVisible();
  }

  void insertFromMimeData(const QMimeData* source) override {
    if (!isReadOnly()) insertPlainText(source->text());
  }

  /// What is copied holds none of the breaks that the box lays its emoji out with.
  QMimeData* createMimeDataFromSelection() const override {
    auto* data = new QMimeData;
    data->setText(withoutEmojiRuns(textCursor().selection().toPlainText()));
    return data;
  }
};

/// Each emoji sequence of a box in the colour font alone, as in a field, through the formats that a block's
/// layout takes over the document's. One still in the run of an Indic word, while an input method composes
/// it, is left to Qt, which would set the colour face in no run of that word's script.
class EmojiFormats final : public QSyntaxHighlighter {
 public:
  EmojiFormats(QTextDocument& document, const std::string& colorFamily) : QSyntaxHighlighter(&document) {
    color_.setFontFamilies(QStringList{QString::fromStdString(colorFamily)});
    color_.setFontStyleStrategy(QFont::NoFontMerging);
  }

 protected:
  void highlightBlock(const QString& text) override {
    const std::u16string_view units = unitsOf(text);
    const std::vector<std::size_t> inIndicRuns = emojiRunBreaksOf(units);
    for (const EmojiSequence& range : emojiRangesOf(units)) {
      if (std::ranges::binary_search(inIndicRuns, range.from)) continue;
      setFormat(static_cast<int>(range.from), static_cast<int>(range.length), color_);
    }
  }

 private:
  QTextCharFormat color_;
};

class BoxControl final : public EditorControl<PlainTextEdit> {
 public:
  BoxControl(Screen& screen, const TextControlStyle& style, const Listener& listener)
      : EditorControl(screen, style, listener), alignment_(paragraphAlignmentOf(style.align)) {
    editor_.setFrameShape(QFrame::NoFrame);
    editor_.setAcceptRichText(false);
    editor_.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    editor_.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    editor_.document()->setDocumentMargin(0);
    if (!style.face.colorFamily.empty()) new EmojiFormats(*editor_.document(), style.face.colorFamily);
    editor_.setSettled([this] { return isLaidOut(); });
    // Once the edit is over, and before the box is drawn again or the listener reads the text.
    QObject::connect(editor_.document(), &QTextDocument::contentsChanged, &alive_,
                     [this] { breakEmojiRuns(); });
    // The document is still being changed when it says so, and a listener may change it again.
    QObject::connect(&editor_, &QTextEdit::textChanged, &editor_, listener.edited, Qt::QueuedConnection);
  }

  std::string text() const override { return withoutEmojiRuns(editor_.toPlainText()).toStdString(); }

  void setText(const std::string& text) override {
    const qsizetype fromEnd = editor_.toPlainText().size() - editor_.textCursor().position();
    editor_.setPlainText(withEmojiRunsInEachLine(QString::fromStdString(text)));
    formatLines();
    QTextCursor cursor = editor_.textCursor();
    cursor.setPosition(std::max<int>(editor_.toPlainText().size() - fromEnd, 0));
    editor_.setTextCursor(cursor);
  }

 private:
  void restyle() override {
    EditorControl::restyle();
    // Only for another size: a new format for the lines takes the undo history away, and the faces of a
    // script that a text has just taken in restyle the box too.
    if (pixelSize() != std::exchange(formattedSize_, pixelSize())) formatLines();
  }

  /// Lays each paragraph out as a field lays its line: an emoji sequence in the run of an Indic word after a
  /// break of its own. The breaks go in and out with the edit that calls for them, in the same step of the
  /// undo history, so that an undo or a redo leaves them right; the cursor stays among the same characters.
  bool isLaidOut() const {
    for (QTextBlock block = editor_.document()->begin(); block.isValid(); block = block.next()) {
      if (!breakEditsOf(block.text()).empty()) return false;
    }
    return true;
  }

  void breakEmojiRuns() {
    if (breaking_ || editor_.isComposing() || editor_.isSteppingHistory()) return;
    const QScopedValueRollback<bool> breaking(breaking_, true);
    QTextCursor edit(editor_.document());
    bool editing = false;
    for (QTextBlock block = editor_.document()->begin(); block.isValid(); block = block.next()) {
      const std::vector<BreakEdit> edits = breakEditsOf(block.text());
      if (edits.empty()) continue;
      if (!std::exchange(editing, true)) edit.joinPreviousEditBlock();
      for (const auto& [at, inserts] : edits) {
        edit.setPosition(block.position() + static_cast<int>(at));
        if (inserts) {
          edit.insertText(QString(QChar(emojiRunBreak)));
        } else {
          edit.deleteChar();
        }
      }
    }
    if (editing) edit.endEditBlock();
  }

  void formatLines() {
    QTextBlockFormat format;
    format.setAlignment(alignment_);
    format.setLineHeight(pixelSize() * Typesetter::lineSpacing, QTextBlockFormat::FixedHeight);
    QTextCursor everything(editor_.document());
    everything.select(QTextCursor::Document);
    everything.mergeBlockFormat(format);
    editor_.document()->clearUndoRedoStacks();
  }

  /// Ends with the control, and with it what the control hears of its document, which lives a little longer.
  QObject alive_;
  Qt::Alignment alignment_;
  double formattedSize_ = 0;
  bool breaking_ = false;
};

}  // namespace

std::unique_ptr<TextControl> makeQtTextControl(Screen& screen, const TextControlStyle& style,
                                               TextControl::Listener listener) {
  if (style.multiline) return std::make_unique<BoxControl>(screen, style, listener);
  return std::make_unique<FieldControl>(screen, style, listener);
}

}  // namespace zelvo
