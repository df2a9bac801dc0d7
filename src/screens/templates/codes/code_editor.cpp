/*
 * Keeps the attributes of a code and fetches its picture when the screen is submitted. The stored
 * address of the picture doubles as the sign that it is up to date, so subclasses must make their
 * edits through change.
 */
#include "screens/templates/codes/code_editor.h"

#include "account/account.h"
#include "account/apps_list.h"
#include "account/backend_communication_controller.h"
#include "account/user_data.h"
#include "document/template_data.h"
#include "screens/stack/services.h"

namespace zelvo {

CodeEditor::CodeEditor(const EditorContext& context, Operation operation)
    : TemplateEditor(context, {.userInputLayer = true}), operation_(operation) {}

std::string CodeEditor::stored(FieldKey field) const {
  return content()->getAttribute(field).text();
}

void CodeEditor::change(FieldKey field, const std::string& value) {
  const auto code = content<TemplateData>();
  // With the old address left in place, isReadyToSubmit would go straight on with a picture of the
  // former value.
  code->putAttribute(FieldKey::Url, {});
  reportComplete(code->putAttribute(field, value).complete());
}

void CodeEditor::isReadyToSubmit(Callback proceed) {
  if (!stored(FieldKey::Url).empty()) return proceed();
  createCloudImage(std::move(proceed));
}

void CodeEditor::createCloudImage(Callback done) {
  Account& account = services().account;
  const App* app = account.APPSLIST.getApp();
  const auto params =
      app ? account.userData.getCredentials(joined({{"userappguid", app->getUserAppGuid()}}, codeParams()))
          : std::nullopt;
  // The template is taken when the request goes out, not when the reply comes. A reply without an
  // address clears the attribute, so the next Done asks again.
  const auto takeReply = [&account, code = content<TemplateData>(), done](const BackendReply& reply) {
    const auto url = reply.text("ImageURL");
    code->putAttribute(FieldKey::Url, url);
    const bool wasAnswered = reply.outcome() != BackendReply::Outcome::Failure;
    if (!url) account.errorFired.emit(wasAnswered ? reply.errorCode() : errorCodes::noConnection);
    done();
  };
  account.API.send(operation_, params, *this, takeReply, {.showsGear = true});
}

}  // namespace zelvo
