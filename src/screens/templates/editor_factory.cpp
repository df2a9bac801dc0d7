/*
 * Turns the module named by a template's entry into a new editor, through a table of functions.
 * The caller owns the result and sees it only as a TemplateEditor.
 */
#include "screens/templates/editor_factory.h"

#include <map>

#include "document/template_entry.h"
#include "screens/editor/template_editor.h"
#include "screens/templates/actions/dial_editor.h"
#include "screens/templates/actions/email_editor.h"
#include "screens/templates/actions/payment_editor.h"
#include "screens/templates/actions/sms_editor.h"
#include "screens/templates/blocks/content_block_editor.h"
#include "screens/templates/codes/bar_code_editor.h"
#include "screens/templates/codes/qr_code_editor.h"
#include "screens/templates/images/images_editor.h"
#include "screens/templates/lists/list_editor.h"
#include "screens/templates/maps/map_editor.h"
#include "screens/templates/media/media_editor.h"
#include "screens/templates/web/web_editor.h"

namespace zelvo {
namespace {

// Gives every editor class a function of one and the same signature, which lets the table hold
// them side by side.
template <class Editor>
std::unique_ptr<TemplateEditor> make(const EditorContext& context) {
  return std::make_unique<Editor>(context);
}

// A module needs a row here before its templates can be opened. Website and Feed share one editor.
// The map is filled during static initialization, so makeEditor mustn't be called from another
// static object's constructor.
const std::map<EditorModule, EditorFactory> editors{
    {EditorModule::ActionDial, make<DialEditor>},   {EditorModule::ActionSms, make<SmsEditor>},
    {EditorModule::ActionEmail, make<EmailEditor>}, {EditorModule::ActionPaypal, make<PaymentEditor>},
    {EditorModule::List, make<ListEditor>},         {EditorModule::ContentBlock, make<ContentBlockEditor>},
    {EditorModule::Website, make<WebEditor>},       {EditorModule::Feed, make<WebEditor>},
    {EditorModule::Map, make<MapEditor>},           {EditorModule::Media, make<MediaEditor>},
    {EditorModule::Images, make<ImagesEditor>},     {EditorModule::QrCode, make<QrCodeEditor>},
    {EditorModule::BarCode, make<BarCodeEditor>},
};

}  // namespace

std::unique_ptr<TemplateEditor> makeEditor(const EditorContext& context) {
  // A module without a row makes at() throw std::out_of_range.
  return editors.at(context.entry.module)(context);
}

}  // namespace zelvo
