/*
 * Keeps an optional icon as the field's value and runs the panel in which it is chosen. The first
 * tap builds the panel and connects its signals: `clicked` leads to commit(), `released` to
 * answerButton(). Both drop what arrives while the panel is busy, so one closing isn't answered
 * twice.
 */
#include "widgets/fields/icon_field.h"

#include "engine/stage.h"
#include "frame/frame.h"

namespace zelvo {

IconField::IconField(Frame& frame, Options options)
    : CircleField(frame, std::move(options.field), FieldKind::IconField, options.circle),
      panelOptions_(std::move(options.panel)),
      panelListener_(std::move(options.panelListener)) {}

void IconField::setIcon(std::optional<IconData> icon) {
  value_ = std::move(icon);
  value_ ? circle().setIcon(value_->value, value_->iconFont) : circle().removeImage();
}

void IconField::setNavIcon(std::optional<IconData> icon) {
  setIcon(std::move(icon));
  forwardEvent({.phase = InputPhase::Ended});
}

void IconField::openPanel() {
  if (panelListener_) return panelListener_(*this);
  if (!panel_) makePanel();
  present(*panel_);
  // The grid starts with the present value selected, or with none when the field is empty.
  panel_->selectIcon(value_);
}

void IconField::makePanel() {
  panel_ = stage().add<IconFieldPanel>(frame(), panelOptions_);
  panel_->clicked.connect(*this, [this](bool isOpened) {
    if (isOpened && !panel_->isBusy()) commit();
  });
  panel_->released.connect(*this, [this](const std::string& id) { answerButton(id); });
  // The back key closes the panel with no other word. A busy one has been opened again, with the grid.
  panel_->closed.connect(*this, [this] {
    if (!panel_->isBusy()) finish();
  });
}

void IconField::answerButton(const std::string& id) {
  if (panel_->isBusy()) return;
  frame().audioController.play(Sound::Touch);
  if (id == IconFieldPanel::selectButton) {
    panel_->close([this] { activate(); });
  } else {
    panel_->close();
    setNavIcon({});
  }
}

void IconField::commit() {
  // Read before close(), since the panel clears its grid once closed. With the buttons showing,
  // the value stays as it is.
  if (panel_->isSelecting()) setIcon(panel_->getIcon());
  panel_->close();
  finish();
}

}  // namespace zelvo
