#include "screens/templates/editor_factory.h"

#include <map>

#include "document/template_entry.h"
#include "screens/editor/template_editor.h"
#include "screens/templates/actions/dial_editor.h"
#include "screens/templates/actions/email_editor.h"
#include "screens/templates/actions/payment_editor.h"
#include "screens/templates/actions/sms_editor.h"
#include "screens/templates/blocks/content_block_editor.h"
#include "screens/templates/lists/list_editor.h"

namespace zelvo {
namespace {

template <class Editor>
std::unique_ptr<TemplateEditor> make(const EditorContext& context) {
  return std::make_unique<Editor>(context);
}

const std::map<EditorModule, EditorFactory> editors{
    {EditorModule::ActionDial, make<DialEditor>},   {EditorModule::ActionSms, make<SmsEditor>},
    {EditorModule::ActionEmail, make<EmailEditor>}, {EditorModule::ActionPaypal, make<PaymentEditor>},
    {EditorModule::List, make<ListEditor>},         {EditorModule::ContentBlock, make<ContentBlockEditor>},
};

}  // namespace

std::unique_ptr<TemplateEditor> makeEditor(const EditorContext& context) {
  return editors.at(context.entry.module)(context);
}

}  // namespace zelvo
