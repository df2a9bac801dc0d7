#include "desktop/qt/text_controls.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QTextBlock>
#include <QTextEdit>

#include "desktop/qt/screen.h"
#include "engine/system_fonts.h"

namespace zelvo {
namespace {

/// The room that a QLineEdit always leaves on either side of its text.
constexpr int builtInMargin = 2;
constexpr double pointsPerInch = 72;
constexpr QColor selectionColor(120, 180, 255, 150);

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

/// Qt's own editors, telling when the user touches them. On a computer's keyboard, Tab moves on as a phone
/// keyboard's next key does, and Shift+Tab goes back to the field before.
template <class Editor>
class Touchable final : public Editor {
 public:
  Touchable(QWidget& parent, const TextControl::Listener& listener) : Editor(&parent), listener_(listener) {}

 protected:
  void mousePressEvent(QMouseEvent* event) override {
    listener_.wantsFocus();
    Editor::mousePressEvent(event);
  }

  void keyPressEvent(QKeyEvent* event) override {
    const auto modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (event->key() == Qt::Key_Tab && modifiers == Qt::NoModifier) return listener_.submitted();
    if (event->key() == Qt::Key_Backtab || (event->key() == Qt::Key_Tab && modifiers == Qt::ShiftModifier)) {
      return listener_.steppedBack();
    }
    Editor::keyPressEvent(event);
  }

 private:
  TextControl::Listener listener_;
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
    screen_.place(editor_, box);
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

  virtual void restyle() {
    awaitFonts();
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

  Editor& editor_;

 private:
  QMetaObject::Connection fontsAdded_;
  Screen& screen_;
  TextControlStyle style_;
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
    }
    QObject::connect(&editor_, &QLineEdit::textEdited, listener.edited);
    QObject::connect(&editor_, &QLineEdit::returnPressed, listener.submitted);
  }

  std::string text() const override { return editor_.text().toStdString(); }

  void setText(const std::string& text) override {
    const qsizetype fromEnd = editor_.text().size() - editor_.cursorPosition();
    editor_.setText(QString::fromStdString(text));
    editor_.setCursorPosition(std::max<int>(editor_.text().size() - fromEnd, 0));
  }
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

class BoxControl final : public EditorControl<PlainTextEdit> {
 public:
  BoxControl(Screen& screen, const TextControlStyle& style, const Listener& listener)
      : EditorControl(screen, style, listener), alignment_(paragraphAlignmentOf(style.align)) {
    editor_.setFrameShape(QFrame::NoFrame);
    editor_.setAcceptRichText(false);
    editor_.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    editor_.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    editor_.document()->setDocumentMargin(0);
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
