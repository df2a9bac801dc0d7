/*
 * Passes an editor's options on to the scene it is built on, and tells the bar, through
 * frame().navBarNext, whether Done may be offered.
 */
#include "screens/editor/template_editor.h"

#include "document/template_entry.h"
#include "frame/frame.h"

namespace zelvo {

TemplateEditor::TemplateEditor(const EditorContext& context, const EditorOptions& options)
    : Kestrum_Scene(context.services, {.id = context.entry.id,
                                       .style = SceneStyle::Template,
                                       .barHeight = context.barHeight,
                                       .backgroundColor = options.backgroundColor,
                                       .useContainer = true,
                                       .userInputLayer = options.userInputLayer,
                                       .scrollEnabled = options.scrollEnabled,
                                       .dismissKeyboardOnTopHit = options.dismissKeyboardOnTopHit,
                                       .fieldReposition = options.fieldReposition}),
      context_(context) {}

void TemplateEditor::reportComplete(bool complete) const {
  // Despite its name, NavBarState::Done makes the bar withdraw Done, and only Ready offers it.
  frame().navBarNext.emit(complete ? NavBarState::Ready : NavBarState::Done);
}

void TemplateEditor::reportCompleteness() const {
  const auto edited = content();
  // With no content, as after Close has dropped it, the screen counts as incomplete.
  reportComplete(edited && edited->ready());
}

}  // namespace zelvo
