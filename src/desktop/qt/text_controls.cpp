#include "desktop/qt/text_controls.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QSyntaxHighlighter>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>
#include <algorithm>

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

/// A box's paragraphs set to the left start where they run from, as a drawn text's do: a right-to-left one
/// at the right.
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

/// Where those breaks stand in a text laid out so, and any left behind by an emoji since removed: all but
/// those that a Mongolian word may hold, which follow one of its letters.
std::vector<qsizetype> emojiRunBreaksIn(const QString& laidOut) {
  std::vector<qsizetype> breaks;
  for (qsizetype at = laidOut.indexOf(QChar(emojiRunBreak)); at >= 0;
       at = laidOut.indexOf(QChar(emojiRunBreak), at + 1)) {
    if (at == 0 || laidOut[at - 1].script() != QChar::Script_Mongolian) breaks.push_back(at);
  }
  return breaks;
}

/// The text as typed.
QString withoutEmojiRuns(const QString& laidOut) {
  const std::vector<qsizetype> breaks = emojiRunBreaksIn(laidOut);
  QString text = laidOut;
  for (auto at = breaks.rbegin(); at != breaks.rend(); ++at) text.remove(*at, 1);
  return text;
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
    Editor::keyPressEvent(event);
  }

  void inputMethodEvent(QInputMethodEvent* event) override {
    composing_ = !event->preeditString().isEmpty();
    Editor::inputMethodEvent(event);
  }

 public:
  /// An input method is composing text that it hasn't given yet.
  bool isComposing() const { return composing_; }

 private:
  Screen& screen_;
  TextControl::Listener listener_;
  int band_ = 0;
  bool passing_ = false;
  bool composing_ = false;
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
    editor_.setAlignment(alignmentOf(style.align) | Qt::AlignVCenter);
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
    if (editor_.isComposing()) return;
    const QString shown = editor_.text();
    const std::vector<qsizetype> shownBreaks = emojiRunBreaksIn(shown);
    const QString typed = withoutEmojiRuns(shown);
    const QString laidOut = withEmojiRuns(typed);
    if (laidOut == shown) return;
    const std::vector<std::size_t> breaks = emojiRunBreaksOf(unitsOf(typed));
    const int cursor = editor_.cursorPosition();
    const auto typedCursor =
        cursor - std::ranges::count_if(shownBreaks, [&](qsizetype at) { return at < cursor; });
    const auto breaksBefore = std::ranges::count_if(
        breaks, [&](std::size_t at) { return static_cast<qsizetype>(at) < typedCursor; });
    editor_.setText(laidOut);
    editor_.setCursorPosition(static_cast<int>(typedCursor + breaksBefore));
  }

  /// Taller than the line by the room for marks, on the same centre: the line stays where it was.
  Rect grown(const Rect& box) const override {
    const double room = markRoom * style().fontSize;
    editor_.setPassingBand(static_cast<int>(room * screen().unit()));
    return {box.x, box.y - room - lift_ / screen().unit(), box.width, box.height + 2 * room};
  }

  void restyle() override {
    EditorControl::restyle();
    followBaseline();
  }

  /// A line edit centres its line by the height of the faces that set it, where a drawn text keeps the
  /// baseline of its first family: a fallback that reaches further below than above, as Arabic's and
  /// Tibetan's do, would raise the line. The control moves by as much the other way.
  void followBaseline() {
    const QString text = editor_.displayText();
    double lift = 0;
    if (!text.isEmpty()) {
      QTextLayout layout(text, editor_.font());
      layout.setFormats(formats_);
      layout.beginLayout();
      const QTextLine line = layout.createLine();
      layout.endLayout();
      const QFontMetricsF first(editor_.font());
      lift = std::min(first.height() - line.height(), 0.0) / 2;
    }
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
    formats_.clear();
    const int cursor = editor_.cursorPosition();
    for (const EmojiSequence& sequence : emojiRangesOf(unitsOf(text))) {
      const auto from = static_cast<int>(sequence.from);
      const auto length = static_cast<int>(sequence.length);
      formats.append({QInputMethodEvent::TextFormat, from - cursor, length, color});
      formats_.append({from, length, color});
    }
    if (formats.isEmpty() && !formatted_) return;
    formatted_ = !formats.isEmpty();
    QInputMethodEvent event({}, formats);
    QCoreApplication::sendEvent(&editor_, &event);
  }

  /// Ends with the control, and with it what the control hears of its editor, which lives a little longer.
  QObject alive_;
  /// The emoji sequences' formats, from the start of the text.
  QList<QTextLayout::FormatRange> formats_;
  /// In the widget's pixels.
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
};

/// Each emoji sequence of a box in the colour font alone, as in a field, through the formats that a block's
/// layout takes over the document's. One after an Indic word is left to Qt, which would set the colour face
/// in no run of that word's script: a box can't lay it out with a break of its own.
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
    for (const EmojiSequence& sequence : emojiSequencesOf(units)) {
      if (std::ranges::binary_search(inIndicRuns, sequence.from)) continue;
      setFormat(static_cast<int>(sequence.from), static_cast<int>(sequence.length), color_);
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
    // The document is still being changed when it says so, and a listener may change it again.
    QObject::connect(&editor_, &QTextEdit::textChanged, &editor_, listener.edited, Qt::QueuedConnection);
  }

  std::string text() const override { return editor_.toPlainText().toStdString(); }

  void setText(const std::string& text) override {
    const qsizetype fromEnd = editor_.toPlainText().size() - editor_.textCursor().position();
    editor_.setPlainText(QString::fromStdString(text));
    formatLines();
    QTextCursor cursor = editor_.textCursor();
    cursor.setPosition(std::max<int>(editor_.toPlainText().size() - fromEnd, 0));
    editor_.setTextCursor(cursor);
  }

 private:
  void restyle() override {
    EditorControl::restyle();
    formatLines();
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

  Qt::Alignment alignment_;
};

}  // namespace

std::unique_ptr<TextControl> makeQtTextControl(Screen& screen, const TextControlStyle& style,
                                               TextControl::Listener listener) {
  if (style.multiline) return std::make_unique<BoxControl>(screen, style, listener);
  return std::make_unique<FieldControl>(screen, style, listener);
}

}  // namespace zelvo
