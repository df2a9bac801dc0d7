/*
 * Builds the rules that say how each field of a row is entered, checked, ordered and shown as a
 * sample. Small helpers make one rule each, for required text, optional text or a picker wheel,
 * and the public functions combine them into sets. Two numbers tie a set together: the filling
 * position, which places a field among the inputs, and the sort priority, which ListRecord::sort
 * follows. The functions keep no state and return new rules on each call.
 */
#include "document/list_fields.h"

#include "base/text.h"
#include "document/date_wheels.h"

namespace zelvo::listFields {
namespace {

using enum FieldKey;
using Kind = WidgetParameters::Kind;
using InputType = WidgetParameters::InputType;

// Both the longest title allowed and the size given to its input.
constexpr int titleCharSize = 40;
constexpr SchemaText sampleTitle{"title_here"};
/// As the field's hint has it, with the language's decimal sign: a real row shows the price as it was typed.
constexpr SchemaText samplePrice{"0.00"};
constexpr WidgetParameters titleInput{Kind::TextField, {"title"}, {"name"}, titleCharSize};

// The text is looked up when the sample is asked for, so a rule isn't tied to the language in use
// when it was built.
auto sample(SchemaText text) {
  return [text](const DocumentLocale& locale) { return text.in(locale); };
}

// The minimum length of 1 keeps an empty text from counting as an answer.
FieldRule requiredText(FieldKey key, int position, std::optional<std::size_t> maxLength,
                       const WidgetParameters& input, SchemaText sampleText) {
  return {.key = key,
          .constraints = {.minLength = 1, .maxLength = maxLength},
          .required = true,
          .widgetParameters = input,
          .fillingPosition = position,
          .sampleValue = sample(sampleText)};
}

// Sets no sample, so ListRecord::getAttributeOrSample answers an empty value while the field is
// unset. A caller that wants one adds it, as product() does.
FieldRule optionalText(FieldKey key, int position, Constraints constraints, const WidgetParameters& input) {
  return {.key = key, .constraints = constraints, .widgetParameters = input, .fillingPosition = position};
}

WidgetParameters optionalInput(std::string_view label, InputType type = InputType::Default,
                               std::optional<int> charSize = {}) {
  return {Kind::TextField, {label}, {"optional"}, charSize, type};
}

FieldRule website(int position) {
  FieldRule rule = optionalText(Url, position, {.urlFormat = true}, optionalInput("website", InputType::Url));
  rule.prepareData = {validators::addHttp};
  return rule;
}

// Priority 1 is compared first. ListRecord::sort stops at the first number that no rule has, so
// the priorities of a set must run from 1 without a gap.
FieldRule sortedBy(int priority, FieldRule rule) {
  rule.sortPriority = priority;
  return rule;
}

/// The category of a row that files under the first letter of one of its fields.
FieldRule letterCategory(SchemaText sampleName) {
  // It has no input of its own: ListRecord::putAttribute writes the category when the field named
  // by the schema's groupLetterFrom is stored.
  return {.key = Category,
          .required = true,
          .sortPriority = 1,
          .sampleValue = [sampleName](const DocumentLocale& locale) {
            // Derived as for a real row, so a sample name that reads "Last name" is filed under
            // "L".
            return groupLetter(sampleName.in(locale));
          }};
}

// In sorting, a row without a value counts as 0. The sample is the current time as a number, for
// the date and the time wheel alike.
FieldRule wheel(FieldKey key, int position, std::string_view label, std::string_view hint,
                PickerRule picker) {
  return {.key = key,
          .required = true,
          .widgetParameters = {{Kind::PickerCell, {label}, {hint}}},
          .fillingPosition = position,
          .lowestValue = 0,
          .sampleValue = [](const DocumentLocale& locale) { return locale.now(); },
          .picker = picker};
}

// A value that isn't a number is shown as its own text.
std::string dateLabel(const FieldValue& value, const DocumentLocale& locale) {
  const auto time = value.asNumber();
  return time ? locale.formatPlaceholderDate(*time) : value.text();
}

ColumnData dateWheel(const DocumentLocale& locale, PickerRule::Row row) {
  return dateWheels::dateColumns(locale, [row] { return row(Date).asNumber(); });
}

// The row stores the date itself and the label is only for display, whereas chosenTime stores its
// label.
PickerRule::Choice chosenDate(const WheelValues& values, const DocumentLocale& locale) {
  const FieldValue date = dateWheels::saveDate(values);
  return {date, dateLabel(date, locale)};
}

// Takes a number as well as text, since the sample that wheel() gives is a number.
std::string timeLabel(const FieldValue& value, const DocumentLocale&) {
  const auto time = value.asNumber();
  return time ? dateWheels::timeLabel({*time}) : value.text();
}

ColumnData timeWheel(const DocumentLocale& locale, PickerRule::Row row) {
  // TimeText wins when both keys hold a value. A number is first made into a label and then
  // parsed, so both kinds take the same path.
  return dateWheels::timeColumns(locale, [row, &locale] {
    // A document from elsewhere may hold a time value, under either key.
    return dateWheels::parseTimeLabel(timeLabel(row(TimeText) ? row(TimeText) : row(Time), locale));
  });
}

/// The row stores the label itself, so that it keeps the clock that the user chose.
PickerRule::Choice chosenTime(const WheelValues& values, const DocumentLocale&) {
  const std::string label = dateWheels::timeLabel(dateWheels::saveTime(values));
  return {label, label};
}

// The constraints set no maximum length in either case; `unlimited` reaches only the input.
FieldRules titleAndText(SchemaText sampleText, bool unlimited) {
  const WidgetParameters box{.kind = Kind::TextBox,
                             .labelText = {"description"},
                             .charSize = 150,
                             .submitOnReturnKey = true,
                             .unlimittedChar = unlimited};
  return {title(), requiredText(Description, 2, {}, box, sampleText)};
}

}  // namespace

// "anna" gives "A". Stored categories and samples both use this, so they are grouped alike.
std::string groupLetter(std::string_view name) {
  return firstCharacter(toUpper(name));
}

// Filling position 1 also makes the title the text that ListRecord::getLabel answers.
FieldRule title() {
  return requiredText(Title, 1, titleCharSize, titleInput, sampleTitle);
}

FieldRule icon(int position) {
  return {.key = Icon, .widgetParameters = {{Kind::IconField, {"icon"}}}, .fillingPosition = position};
}

// This rule describes the input only. The picture is set through ListRecord::setImage, as
// putAttribute refuses the Image key.
FieldRule image(int position, ImageStyle style) {
  return {.key = Image,
          .widgetParameters = {{Kind::ImageField, {"image"}}},
          .fillingPosition = position,
          .imageStyle = style};
}

// Rows are ordered by letter and then by title, so "Adam" and "Anna" share the group "A" and the
// title decides between them.
FieldRules sorted() {
  return {sortedBy(2, title()), letterCategory(sampleTitle)};
}

// Here the category is typed by the user, up to 20 characters, and not derived from the title.
FieldRules grouped() {
  const WidgetParameters input{Kind::TextField, {"category"}, {"name"}, titleCharSize};
  return {sortedBy(2, title()), sortedBy(1, requiredText(Category, 2, 20, input, {"category_here"}))};
}

// Ordered by letter, last name and first name: Al Adams, Jo Adams, Al Baker. Each label doubles as
// the field's sample.
FieldRules contact() {
  const auto name = [](FieldKey key, int position, SchemaText label) {
    return requiredText(key, position, 24, {.labelText = label, .charSize = 24}, label);
  };
  return {sortedBy(3, name(Name, 1, {"name"})), sortedBy(2, name(LastName, 2, {"last_name"})),
          letterCategory({"last_name"})};
}

FieldRules product() {
  constexpr SchemaText describe{"product_description"};
  FieldRule text =
      optionalText(Description, 2, {.minLength = 1}, {Kind::TextField, {"description"}, describe, 26});
  text.sampleValue = sample(describe);
  return {sortedBy(
              2, requiredText(Title, 1, 30, {Kind::TextField, {"product"}, {"name"}, 15}, {"product_title"})),
          letterCategory({"product_title"}), text,
          requiredText(Price, 3, 12, {Kind::TextField, {"price"}, {"0.00"}, 12}, samplePrice)};
}

// The sort order differs from the filling order: date first, then title, and the time decides only
// between events that share both.
FieldRules events() {
  return {
      sortedBy(2, requiredText(Title, 1, 30, titleInput, {"event_name"})),
      sortedBy(1, wheel(Date, 2, "date", "choose_date", {dateWheel, chosenDate, dateLabel})),
      sortedBy(3, wheel(TimeText, 3, "time", "choose_time", {timeWheel, chosenTime, timeLabel})),
  };
}

FieldRules description() {
  return titleAndText({"sample_description"}, /*unlimited=*/false);
}

FieldRules questionAndAnswer() {
  return titleAndText({"lorem_ipsum_sample_description"}, /*unlimited=*/true);
}

// Positions start at 3 because contact() takes 1 and 2.
FieldRules contactDetails() {
  return {
      optionalText(Number, 3, {.minLength = 9}, optionalInput("phone_number", InputType::Phone, 15)),
      optionalText(Email, 4, {.minLength = 5, .emailFormat = true}, optionalInput("email", InputType::Email)),
      website(5),
  };
}

// Positions start at 2, after the title. Each field may stay empty; the minimum lengths are for
// what is filled in.
FieldRules projectDetails() {
  constexpr Constraints accountName{.minLength = 2, .urlFormat = false};
  constexpr WidgetParameters box{.kind = Kind::TextBox,
                                 .labelText = {"description"},
                                 .hintText = {"descrive_your_project"},
                                 .submitOnReturnKey = true};
  return {
      optionalText(Description, 2, {.minLength = 1}, box),
      optionalText(Video, 3, {.minLength = 6, .noBlanks = true}, optionalInput("youtube_video_id")),
      website(4),
      optionalText(Facebook, 5, accountName, optionalInput("facebook")),
      optionalText(Twitter, 6, accountName, optionalInput("twitter")),
  };
}

}  // namespace zelvo::listFields
