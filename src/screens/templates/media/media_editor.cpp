/*
 * Shows two player images with a text field between them, and keeps the field and the VideoId
 * attribute in step. The stored id is put into the field before the scene enters, and each edit is
 * written back at once, together with a report on completeness.
 */
#include "screens/templates/media/media_editor.h"

#include "document/template_data.h"
#include "engine/image.h"
#include "frame/frame.h"
#include "frame/tutorial.h"
#include "screens/templates/web/address_field.h"
#include "widgets/fields/text_field.h"

namespace zelvo {
namespace {

constexpr Size barSize{Metrics::W, 160};
/// So that no seam shows under the controls.
constexpr double controlsOverhang = 2;
constexpr double fieldY = 13;
constexpr Color hintColor = Color::grey255(182);

}  // namespace

// addPlayer() runs while field_ is still being initialised, so it must not use field_ itself.
MediaEditor::MediaEditor(const EditorContext& context)
    : TemplateEditor(context, {.backgroundColor = colors::black}), field_(addPlayer()) {
  field_.userInput.connect(*this, [this](const FieldEvent& event) {
    // Other phases of the input bring no edit to store.
    if (event.phase != InputPhase::Editing) return;
    reportComplete(content<TemplateData>()->putAttribute(FieldKey::VideoId, event.value).complete());
  });
}

TextField& MediaEditor::addPlayer() {
  UILayer().add<Image>(
      {.file = "assets/images/videoPlayerDummyTop.png", .size = barSize, .anchor = anchors::topLeft});
  UILayer().add<Image>({.file = "assets/images/videoPlayerDummyControl.png",
                        .size = barSize,
                        .at = {0, sceneHeight() + controlsOverhang},
                        .anchor = anchors::bottomLeft});
  FieldLook look = addressFieldLook();
  look.hintFontColor = hintColor;
  look.placeholderAlign = Align::Center;
  return addAddressField(UILayer(), frame(),
                         {.id = "address", .hintText = frame().trans("video_id"), .look = look}, fieldY);
}

void MediaEditor::willEnterScene(const SceneTransition&) {
  field_.setText(content()->getAttribute(FieldKey::VideoId).text());
}

void MediaEditor::enterScene(const SceneTransition&) {
  reportCompleteness();
  // The tutorial belongs to level 0 only, so deeper editors open without it.
  if (level() == 0) frame().tutorial.playTutorial(*this, "VideoPlayer");
}

// The field gives up its focus first, and is handed `proceed` to carry on with.
void MediaEditor::isSceneReady(Callback proceed) {
  field_.looseFocus(*this, std::move(proceed));
}

}  // namespace zelvo
