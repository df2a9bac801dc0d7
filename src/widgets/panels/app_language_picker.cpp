/*
 * Offers the languages on a one-column sheet and applies the row it closes on. Both ways to a
 * choice, the sheet and the Chinese market's shortcut, run through `choose`, which sets the
 * language before it calls back.
 */
#include "widgets/panels/app_language_picker.h"

#include <algorithm>
#include <array>

#include "frame/frame.h"
#include "frame/settings.h"
#include "frame/translations.h"
#include "widgets/panels/options_panel_picker.h"

namespace zelvo::appLanguagePicker {
namespace {

struct Row {
  Language language;
  const char* name;
};

constexpr std::array rows{
    Row{Language::Chinese, "中文"},     Row{Language::Russian, "Pусский"},
    Row{Language::English, "English"},  Row{Language::Spanish, "Español"},
    Row{Language::German, "Deutsch"},   Row{Language::French, "Français"},
    Row{Language::Italian, "Italiano"}, Row{Language::Portuguese, "Português"},
    Row{Language::Swedish, "Svenska"},
};
static_assert(rows.size() == allLanguages.size());

}  // namespace

void create(Frame& frame, const Lifetime& lifetime, std::function<void(Language)> onChosen) {
  const auto choose = [&frame, onChosen = std::move(onChosen)](Language language) {
    frame.translations.setLanguage(language);
    onChosen(language);
  };
  if (frame.settings.targetChineseMarket) return choose(Language::Chinese);

  PickerSheetOptions sheet{.pickerAlign = WheelColumn::Align::Center, .usedForLanguage = true};
  for (const Row& row : rows) {
    sheet.rows.emplace_back(row.name);
    // Taken after the row is added, so it counts from 1: English, the third row, gives 3.
    if (row.language == frame.translations.lg()) sheet.pickerIndex = static_cast<int>(sheet.rows.size());
  }
  KWOOptionsPanelPicker::show(frame, lifetime, sheet)
      .closing.connect(lifetime, [choose](const WheelValues& values) {
        // The language isn't compared with the one in use, so closing on the same row also calls
        // back.
        choose(rows.at(values.front().index - 1).language);
      });
}

std::string getLanguage(Language language) {
  // Relies on a row for every language; the assertion above compares only the counts, so no
  // language may be listed twice.
  return std::ranges::find(rows, language, &Row::language)->name;
}

}  // namespace zelvo::appLanguagePicker
