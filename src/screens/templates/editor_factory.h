// Makes the editor that a template of the registry names.
#pragma once

#include <memory>

namespace zelvo {

class TemplateEditor;
struct EditorContext;

std::unique_ptr<TemplateEditor> makeEditor(const EditorContext& context);

}  // namespace zelvo
