#include "screens/overlays/settings_overlay.h"

#include <algorithm>
#include <array>

#include "account/account.h"
#include "account/apps_list.h"
#include "account/user_data.h"
#include "base/validators.h"
#include "engine/shapes.h"
#include "engine/stage.h"
#include "frame/frame.h"
#include "frame/overlay_controller.h"
#include "frame/settings.h"
#include "frame/texts.h"
#include "frame/translations.h"
#include "screens/overlays/branding_logo.h"
#include "widgets/fields/text_field.h"
#include "widgets/panels/app_language_picker.h"

namespace zelvo {
namespace {

constexpr double cardRadius = 30;
constexpr double rowHeight = 78;
/// Between the figures and the e-mail row, and between the language row and the version's.
constexpr double sectionGap = 15;
/// From the top of the e-mail row to that of the language row.
constexpr double languageDrop = 80;
/// Of the three figures, the e-mail row, the language row and the version row, from the top of the rows.
constexpr std::array rowTops{0.0,
                             rowHeight,
                             2 * rowHeight,
                             3 * rowHeight + sectionGap,
                             3 * rowHeight + sectionGap + languageDrop,
                             4 * rowHeight + 2 * sectionGap + languageDrop};
/// All but the version row have a line along their bottom.
constexpr std::size_t underlinedRows = rowTops.size() - 1;
constexpr double rowsHeight = rowTops.back() + rowHeight;
constexpr double margin = 30;
constexpr double labelSize = 32;
constexpr Color labelColor = Color::grey255(45);
constexpr double lineHeight = 2;
constexpr Color lineColor = Color::rgb255(218, 222, 229);
constexpr double fieldShare = 0.75;
constexpr double fieldFontSize = 30;
constexpr Color fieldColor = Color::rgb255(15, 121, 254);
constexpr std::size_t longestEmail = 40;
constexpr double logoY = TOPNAVBAR + 30;
constexpr double logoRoom = 200;

double rowsTop(const Frame& frame) {
  return frame.isWhiteLabel() ? logoRoom : 0;
}

}  // namespace

void SettingsOverlay::show(Account& account, const Options& options) {
  account.frame.overlays.showOverlay<SettingsOverlay>(account, options);
}

SettingsOverlay::SettingsOverlay(Frame& frame, Account& account, const Options& options)
    : Overlay_Scene(frame, {.reference = options.reference,
                            .height = std::max(options.height, rowsTop(frame) + rowsHeight),
                            .cornerRadius = cardRadius,
                            .bgColor = colors::white}),
      account_(account),
      options_(options) {
  const std::vector<App*> apps = account.APPSLIST.apps();
  long long views = 0;
  for (const App* app : apps) views += app->getTotalViews();
  addFigure("apps_created", std::to_string(apps.size()));
  addFigure("apps_published", std::to_string(std::ranges::count_if(apps, &App::isPublished)));
  addFigure("views", std::to_string(views));
  addEmailRow();
  addLanguageRow();
  addFigure("version_text", version);
  relabel();
  if (frame.isWhiteLabel()) view().add<BrandingLogo>(account, *this).setPosition({sceneWidth() / 2, logoY});
}

Rect SettingsOverlay::addRow(const char* key) {
  const std::size_t index = labels_.size();
  const Rect row{margin, rowsTop(frame()) + rowTops.at(index), sceneWidth() - 2 * margin, rowHeight};
  if (index < underlinedRows) {
    view().add<Rectangle>({.size = {row.width, lineHeight},
                           .at = row.at(anchors::bottom),
                           .anchor = anchors::bottom,
                           .fill = lineColor});
  }
  labels_.push_back({key, view().add<Text>({.font = FONT9,
                                            .size = labelSize,
                                            .at = row.at(anchors::left),
                                            .anchor = anchors::left,
                                            .fill = labelColor})});
  return row;
}

void SettingsOverlay::addFigure(const char* key, const std::string& figure) {
  const Rect row = addRow(key);
  view().add<Text>({.text = figure,
                    .font = FONT9,
                    .size = labelSize,
                    .at = row.at(anchors::right),
                    .anchor = anchors::right,
                    .fill = labelColor,
                    .id = key});
}

TextField& SettingsOverlay::addField(const char* key, FieldOptions options) {
  const Rect row = addRow(key);
  options.cellWidth = fieldShare * sceneWidth();
  options.cellHeight = rowHeight;
  options.look = FieldLook{.fontStyle = FONT9,
                           .fontSize = fieldFontSize,
                           .fontColor = fieldColor,
                           .placeholderAlign = Align::Right,
                           .marginRight = margin};
  const Point corner{sceneWidth() - options.cellWidth, row.top()};
  auto& field = view().add<TextField>(frame(), std::move(options));
  field.setPosition(corner);
  return field;
}

void SettingsOverlay::addEmailRow() {
  const auto storedAddress = [this] { return account_.userData.getUserEmail().value_or(""); };
  auto& field = addField("email_text", {.id = "account_email",
                                        .placeholderText = storedAddress(),
                                        .charSize = longestEmail,
                                        .inputType = InputType::Email,
                                        .dismissKeyboardOnSubmission = true});
  // A submission ends the editing too, so every entry is looked at exactly once.
  field.userInput.connect(field, [this, &field, storedAddress](const FieldEvent& event) {
    if (event.phase != InputPhase::Ended || event.value == storedAddress()) return;
    if (!validators::emailFormat(event.value)) {
      // The account keeps its address, so the field shows that rather than what was refused.
      field.setText(storedAddress());
      return frame().showTranslatedAlert("alert_205");
    }
    account_.userData.ChangeUserData(event.value, field, [&field, storedAddress](bool changed) {
      if (!changed && !field.isFocus()) field.setText(storedAddress());
    });
  });
}

void SettingsOverlay::addLanguageRow() {
  auto& field =
      addField("language", {.id = "account_language",
                            .placeholderText = appLanguagePicker::getLanguage(frame().translations.lg())});
  field.lock([this, &field] {
    stage().dismissKeyboard();
    appLanguagePicker::create(frame(), field, [this, &field](Language chosen) {
      field.setText(appLanguagePicker::getLanguage(chosen));
      relabel();
      callIfSet(options_.onUpdate);
    });
  });
}

void SettingsOverlay::relabel() {
  for (const Label& label : labels_) label.text.setText(frame().trans(label.key));
}

void SettingsOverlay::willHide() {
  stage().dismissKeyboard();
}

}  // namespace zelvo
