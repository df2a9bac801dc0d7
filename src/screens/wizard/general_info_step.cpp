/*
 * Fills a form for a new or an existing app and keeps the manifest in step with it. Edits and
 * choices pass through store(), which also reports whether the user may go on; the app's name is
 * not among them and goes to the account in isSceneReady(), with the category and language. fill()
 * loads the form at each entry and after discardEdits(), which first puts back the values that
 * willEnterScene() copied. Delayed calls and answers are bound to visit_, which ends on the way
 * out.
 */
#include "screens/wizard/general_info_step.h"

#include <array>

#include "account/apps_list.h"
#include "base/text.h"
#include "frame/frame.h"
#include "frame/translations.h"
#include "frame/tutorial.h"
#include "screens/stack/app_categories.h"
#include "screens/stack/app_languages.h"
#include "screens/wizard/app_category_overlay.h"
#include "widgets/fields/blueprint_style_input.h"
#include "widgets/fields/text_box.h"
#include "widgets/fields/text_field.h"
#include "widgets/fields/user_input_view.h"
#include "widgets/panels/options_panel_picker.h"

namespace zelvo {
namespace {

using Attribute = Manifest::Attribute;

// The first three rows start at 30, 133 and 236, before the safe area is added.
constexpr double firstRowTop = 30;
constexpr double rowPitch = 103;
constexpr double descriptionGap = 8;
constexpr double bottomMargin = 50;

/// Every attribute that the step writes.
constexpr std::array storedAttributes{Attribute::IconName,  Attribute::CreatedBy,  Attribute::Description,
                                      Attribute::Category,  Attribute::CategoryId, Attribute::Language,
                                      Attribute::LanguageId};

constexpr std::size_t iconNameLength = 13;
constexpr std::size_t authorLength = 22;
constexpr std::size_t descriptionLength = 390;

constexpr Duration flyInDelay = 400ms;
constexpr Duration tutorialDelay = 150ms;
constexpr const char* tutorialStep = "step_1";

// A new document holds these keys in place of what the user hasn't given, so that a name is enough to go on.
constexpr const char* authorHint = "enter_your_full_name";
constexpr const char* languageHint = "select_a_language";
constexpr const char* descriptionHint = "write_a_brief_description_of_your_app";

}  // namespace

// Members are built in the order of their declaration, and nextRowTop() places each by the number
// of fields already there. The order in the class is therefore the order on the form.
GeneralInfoStep::GeneralInfoStep(Services& services, const WizardStep& row)
    : StepScene(services, row, {.userInputLayer = true}),
      appName_(addRow("Name", "app's_name", {.id = "appName", .charSize = appNameLength})),
      iconName_(addRow("Icon", "icon's_name", {.id = "icon_name", .charSize = iconNameLength})),
      category_(addRow("Category", "choose_a_category", {.id = "category", .unlimittedChar = true})),
      createdBy_(addRow("created_by", authorHint, {.id = "created_by", .charSize = authorLength})),
      language_(addRow("language", languageHint, {.id = "language", .unlimittedChar = true})),
      description_(addDescription()) {
  // These two are filled from lists, so onEdit() has no case for them; applyCategory() and
  // applyLanguage() store what is chosen.
  category_.lock([this] { chooseCategory(); });
  language_.lock([this] { chooseLanguage(); });
  form().userInput.connect(*this, [this](const FieldEvent& event) {
    if (event.phase == InputPhase::Editing) onEdit(event);
  });
}

// Counts the fields that the form already holds, so it must be asked before the new one is added.
double GeneralInfoStep::nextRowTop() const {
  return frame().metrics.halfSafeAreaHeightFactor + firstRowTop + rowPitch * form().fieldCount();
}

TextField& GeneralInfoStep::addRow(const char* label, const char* hint, FieldOptions options) {
  options.labelText = frame().trans(label);
  options.hintText = frame().trans(hint);
  auto& field = blueprintStyleInput::newTextField(form().content(), frame(), std::move(options));
  field.setY(nextRowTop());
  return form().addField(field);
}

InputField& GeneralInfoStep::addDescription() {
  // With five rows above it the box starts at 30 + 5 * 103 + 8 = 553 plus the safe area, and its
  // height takes what is left of the scene down to the margin.
  const double top = nextRowTop() + descriptionGap;
  auto& box = blueprintStyleInput::newTextBox(form().content(), frame(),
                                              {.id = "description",
                                               .labelText = frame().trans("Description"),
                                               .hintText = frame().trans(descriptionHint),
                                               .cellHeight = sceneHeight() - top - bottomMargin,
                                               .charSize = descriptionLength,
                                               .dismissKeyboardOnSubmission = true,
                                               .useHintAsValue = true,
                                               .selectsHintValue = true,
                                               .submitOnReturnKey = true});
  box.setY(top);
  return form().addField(box);
}

void GeneralInfoStep::willEnterScene(const SceneTransition& transition) {
  visit_.restart();
  // Copied before fill() runs, since filling can itself write the language. For a new app the list
  // stays empty, and discardEdits() then has nothing to do.
  committed_.clear();
  if (apps().getApp()) {
    for (const Attribute attribute : storedAttributes) {
      committed_.emplace_back(attribute, manifest().getAttribute(attribute));
    }
  }
  if (transition.isForward() && !transition.isDirect()) {
    // The fields fly in by themselves, so the form mustn't slide with the scene as well.
    UIStaticLayer().insert(form());
    form().setVisible(false);
    // Bound to the visit, so leaving within the 400 ms cancels the flight; willExitScene() makes
    // the form visible in its place.
    loop().after(visit_, flyInDelay, [this] {
      form().setVisible(true);
      form().animateFieldsIn();
    });
  }

  fill();
}

// Everything is cleared first, because fillFromDocument() leaves a field alone where the document
// has nothing to show, and text from the last visit would remain.
void GeneralInfoStep::fill() {
  for (int position = 1; position <= form().fieldCount(); ++position) form().getField(position)->clear();
  categoryId_.reset();
  chosenLanguage_ = nullptr;
  needsDefaultCategory_ = false;
  apps().getApp() ? fillFromDocument() : prepareNewApp();
}

void GeneralInfoStep::discardEdits() {
  if (committed_.empty() || !visit_.alive()) return;
  // The keyboard goes first, so that typing is over before the old values come back.
  form().dismissKeyboard();
  for (const auto& [attribute, value] : committed_) manifest().restoreAttribute(attribute, value);
  fill();
}

void GeneralInfoStep::fillFromDocument() {
  const auto show = [this](InputField& field, Attribute attribute, std::string_view standIn) {
    const std::string value = manifest().getAttribute(attribute).text();
    if (value != standIn) field.setText(value);
  };
  appName_.setText(apps().getApp()->getAppName());
  show(iconName_, Attribute::IconName, {});
  show(createdBy_, Attribute::CreatedBy, authorHint);
  show(description_, Attribute::Description, descriptionHint);

  categoryId_ = manifest().getAttribute(Attribute::CategoryId).asText();
  // An id that the list doesn't know leaves the field empty, but categoryId_ keeps it, and
  // registration passes it on unchanged.
  if (const auto* category = appCategoriesParams::find(categoryId_.value_or(""))) {
    category_.setText(frame().trans(category->label));
  }
  const auto code = manifest().getAttribute(Attribute::LanguageId).asText();
  // No stored code means the interface language, which is then written to the document. An unknown
  // code applies nothing: the field stays empty and chosenLanguage_ null.
  if (const auto* language = code ? appLanguagesParams::find(*code) : &interfaceLanguage()) {
    applyLanguage(*language);
  }
  // Sent last, so that it overrides what the stores of applyLanguage() may have reported.
  frame().navBarNext.emit(NavBarState::Ready);
}

// Leaves the category open: reportReadiness() supplies the default once the name is good enough,
// unless the user has chosen one by then.
void GeneralInfoStep::prepareNewApp() {
  applyLanguage(interfaceLanguage());
  needsDefaultCategory_ = true;
  store(Attribute::CreatedBy, authorHint);
  store(Attribute::Language, languageHint);
  store(Attribute::Description, descriptionHint);
}

void GeneralInfoStep::enterScene(const SceneTransition& transition) {
  // A direct entry skips the delayed flight of willEnterScene(), so the fields fly in here.
  if (transition.isForward() && transition.isDirect()) form().animateFieldsIn();
  if (apps().getApp() || frame().tutorial.getScreenState(tutorialStep)) return;
  loop().after(visit_, tutorialDelay, [this] {
    form().dismissKeyboard();
    // The mark's bright spot is the name field, so the tap that dismisses it was meant for the field.
    frame().tutorial.playTutorial(visit_, tutorialStep, [this] { appName_.setKeyboardFocus(); });
  });
}

void GeneralInfoStep::willExitScene(const SceneTransition& transition) {
  visit_.end();
  UILayer().insert(form());
  // The form may still be hidden, waiting to fly in, and the call that would show it ended with
  // the visit.
  form().setVisible(true);
  if (App* app = apps().getApp(); app && categoryId_ && transition.isForward()) {
    app->setCategoryId(categoryId_);
    apps().save();
  }
}

// Going on waits for the registration: proceed runs only if it succeeds, and otherwise the user
// stays on this step. Without a chosen language the interface's is registered.
void GeneralInfoStep::isSceneReady(Callback proceed) {
  if (!visit_.alive()) return;
  const AppRegistration registration{
      .name = trim(appName_.getText()),
      .category = categoryId_,
      .language = (chosenLanguage_ ? *chosenLanguage_ : interfaceLanguage()).code};
  apps().registerOrUpdateApp(registration, visit_, [this, proceed = std::move(proceed)](bool succeeded) {
    if (succeeded) StepScene::isSceneReady(proceed);
  });
}

void GeneralInfoStep::onEdit(const FieldEvent& event) {
  const InputField* field = &event.input;
  // Comes before the icon's name is stored, because it may change it.
  if (field == &appName_) followName(event.oldText);
  // An edit of the app's name stores the icon's even if that is unchanged, since store() is what
  // reports readiness.
  if (field == &appName_ || field == &iconName_) store(Attribute::IconName, iconName_.getText());
  if (field == &createdBy_) store(Attribute::CreatedBy, event.value);
  if (field == &description_) store(Attribute::Description, event.value);
}

/// The icon's name follows the app's for as long as the two agree.
void GeneralInfoStep::followName(const std::string& oldName) {
  // With both at "Zoo", typing "Zoom" finds the icon's name equal to the old text and changes it
  // too. An icon named "My Zoo" is left alone, and an emptied one follows again.
  const std::string iconName = trim(iconName_.getText());
  if (iconName.empty() || iconName == trim(oldName)) iconName_.setText(appName_.getText());
}

void GeneralInfoStep::store(Attribute attribute, const std::string& value) {
  // A field doesn't count blanks at either end towards its limit, but the document would.
  manifest().putAttribute(attribute, trim(value));
  reportReadiness();
}

void GeneralInfoStep::reportReadiness() {
  // Trimmed, so a name of blanks counts as empty.
  const bool ready = apps().generalInfoReady(trim(appName_.getText()));
  frame().navBarNext.emit(ready ? NavBarState::Ready : NavBarState::Done);
  if (ready && needsDefaultCategory_) applyCategory(appCategoriesParams::getDefault());
}

void GeneralInfoStep::chooseCategory() {
  form().dismissKeyboard();
  // The dereference relies on the overlay handing back ids that find() knows. A pick can arrive
  // twice, on selection and on submission; the second just stores the same values again.
  const auto picked = [this](const std::string& id) { applyCategory(*appCategoriesParams::find(id)); };
  AppCategoryOverlay::showOverlay(frame(),
                                  {.pickerListener = visit_.lifetime().guard(picked), .id = categoryId_});
}

void GeneralInfoStep::applyCategory(const AppCategoryEntry& category) {
  // Cleared before the stores below. Each of them reports readiness, which would call this method
  // again without end while the flag is set.
  needsDefaultCategory_ = false;
  categoryId_ = category.id;
  category_.setText(frame().trans(category.label));
  // Stored as translated now, but fillFromDocument() goes by the id, so the field follows a change
  // of the interface language.
  store(Attribute::Category, category_.getText());
  store(Attribute::CategoryId, category.id);
}

void GeneralInfoStep::chooseLanguage() {
  form().dismissKeyboard();
  const auto languages = appLanguagesParams::getParams();
  const AppLanguageEntry& start = chosenLanguage_ ? *chosenLanguage_ : interfaceLanguage();
  // The wheel counts from 1: the third language lies 2 past the start and gets index 3. The
  // subtraction is valid only because the entry is an element of that same table.
  PickerSheetOptions sheet{.pickerIndex = static_cast<int>(&start - languages.data()) + 1,
                           .pickerAlign = WheelColumn::Align::Center};
  for (const auto& language : languages) sheet.rows.emplace_back(language.name);
  KWOOptionsPanelPicker::show(frame(), visit_, sheet)
      .closing.connect(visit_, [this, languages](const WheelValues& values) {
        // Back from the wheel's count to the table's, so index 3 is element 2.
        applyLanguage(languages[values.front().index - 1]);
      });
}

void GeneralInfoStep::applyLanguage(const AppLanguageEntry& language) {
  // Keeps the entry's address, not a copy, so the entry must be one of the lasting table and not a
  // temporary.
  chosenLanguage_ = &language;
  language_.setText(language.name);
  store(Attribute::Language, language.name);
  store(Attribute::LanguageId, language.code);
}

// The interface may be in a language that the list of app languages lacks; the list's default
// stands in then, so callers get an entry either way.
const AppLanguageEntry& GeneralInfoStep::interfaceLanguage() const {
  const auto* language = appLanguagesParams::find(codeOf(frame().translations.lg()));
  return language ? *language : appLanguagesParams::getDefault();
}

}  // namespace zelvo
