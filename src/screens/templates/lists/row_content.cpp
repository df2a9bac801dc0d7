/*
 * Builds a list row in steps that share two bounds, textLeft_ and textRight_. A decoration or a
 * time pushes the left bound inwards and a price tag the right one, while the title, description
 * and name steps size their texts by the width left between them. So the steps that take room have
 * to run before those that add texts. The texts sit in a group of their own, which can still slide
 * aside when a picture arrives after the row is drawn.
 */
#include "screens/templates/lists/row_content.h"

#include <algorithm>

#include "base/text.h"
#include "document/date_wheels.h"
#include "document/list_record.h"
#include "document/template_entry.h"
#include "engine/image.h"
#include "engine/shapes.h"
#include "frame/frame.h"
#include "frame/texts.h"
#include "screens/templates/lists/row_pictures.h"

namespace zelvo {
namespace {

constexpr double titleSize = 35;
/// The grey of the row that asks for a new one, darkened as far as its large text needs on white.
constexpr Color entryRowGrey = Color::grey255(175);
// Also the least distance the texts keep from the right edge, whatever margin the options ask for.
constexpr double textMargin = 24;
/// The card's edge takes some room, so a section row has everything further to the right.
constexpr double sectionTextMargin = 34;
constexpr double sectionIndent = 15;

constexpr Size pictureSize{108, 108};
// Leaves a rim of 4 on every side of a 108 picture. The default picture has no rim and takes the
// full 116.
constexpr Size framedPictureSize{116, 116};
constexpr double pictureX = 70;
// Added to the text margin, not measured from the row's edge: texts start at 24 + 130 = 154, clear
// of a framed picture that ends at 70 + 58 = 128.
constexpr double pictureRoom = 130;
constexpr double sectionPictureRoom = 140;

constexpr const char* placeholderGlyph = "\uE823";
constexpr double iconSize = 40;
constexpr double iconX = 44;
constexpr double emptyIconAlpha = 0.45;
constexpr double textAfterIcon = 84;
constexpr Size checkboxSize{80, 80};

constexpr const char* lastNameFont = "HelveticaNeue-Bold";
constexpr double nameGap = 8;

constexpr double descriptionListLeft = 10;
constexpr const char* largeTitleFont = "HelveticaNeue-UltraLight";
constexpr double largeTitleSize = 80;
constexpr double largeTitleLift = 20;

constexpr double timeSize = 28;
constexpr double timeRight = 160;
constexpr double timeBarX = 180;
constexpr double timeBarWidth = 4;
constexpr double timeBarInset = 4;
// The time ends at 160, the bar covers 178 to 182, and the texts follow from here.
constexpr double textAfterTime = 200;

constexpr double productDescriptionWidth = 310;
/// Of the row's height.
constexpr double productBlockMiddle = 0.55;
constexpr double priceSize = 24;
constexpr double priceRight = contentWidth - 50;
constexpr double pricePadding = 20;
constexpr double priceTagHeight = 56;
constexpr double priceTagGap = 10;

}  // namespace

DescriptionBlockOptions descriptionOf(const RowContext& context, const ListRecord& record) {
  const auto shown = [&](FieldKey field) {
    const FieldValue value = record.getAttributeOrSample(field, context.locale);
    return value ? value.text(context.locale.decimalSign()) : "empty";
  };
  return {.title = shown(FieldKey::Title),
          .description = shown(FieldKey::Description),
          .shortened = context.entry.style == TemplateStyle::Description1};
}

// The text bounds are set here, before any step runs. A right margin of 0 still leaves 24, and one
// of 60 is taken as it is.
RowContent::RowContent(const RowContext& context, const Options& options)
    : Group(context.frame.stage),
      context_(context),
      record_(options.record),
      height_(options.height),
      textColor_(options.isEntryRow ? legibleOn(entryRowGrey, colors::white, leastForLargeText)
                                    : colors::black),
      smallTextColor_(options.isEntryRow ? legibleOn(entryRowGrey, colors::white, leastForSmallText)
                                         : colors::black),
      textRight_(contentWidth - std::max(options.rightMargin, textMargin)) {
  // The group's origin lies at half the row's height, so a line or block left at y 0 is centred
  // vertically.
  textGroup_.setY(height_ / 2);
  moveTextsTo(isSection() ? sectionTextMargin : textMargin);
}

// Falls back on the sample, so hasDescription() is also true for a record whose description is
// only a sample.
std::string RowContent::textOf(FieldKey field) const {
  return record_.getAttributeOrSample(field, context_.locale).text(context_.locale.decimalSign());
}

bool RowContent::isSection() const {
  return context_.entry.onRowRender == RowRenderer::Section;
}

// Keeps the bound and the group's position in step. Only addPicture() changes the bound alone.
void RowContent::moveTextsTo(double left) {
  textLeft_ = left;
  textGroup_.setX(left);
}

// A row gets one decoration at most: a picture goes before an icon, and an icon before a checkbox.
void RowContent::addDecoration() {
  if (context_.entry.field(FieldKey::Image)) return addPicture();
  if (context_.entry.field(FieldKey::Icon)) return addIcon();
  if (context_.entry.checkbox) addCheckbox();
}

void RowContent::addPicture() {
  // The room is reserved at once, though the group moves only in placePicture(). Texts added while
  // the picture is still being fetched are thus already sized for their final width.
  textLeft_ += isSection() ? sectionPictureRoom : pictureRoom;
  const auto image = record_.getImage();
  if (!image) return placePicture({});
  // The callback holds `this`, so the row itself is passed as the lifetime of the request.
  context_.pictures.fetch(*image, *this, [this](const auto& picture) { placePicture(picture); });
}

// May run after the row has been drawn, so it must not read record_, and context_ has to be alive
// still. Without a picture it shows the default image.
void RowContent::placePicture(const std::optional<Bitmap>& picture) {
  // The field is dereferenced unchecked, which relies on addDecoration() having found it.
  const bool isRound = context_.entry.field(FieldKey::Image)->imageStyle == ImageStyle::Circle;
  const Point center{pictureX + (isSection() ? sectionIndent : 0), height_ / 2};
  const Size size = picture ? pictureSize : framedPictureSize;
  add<Image>({.file = "assets/images/defaultAppIcon.png",
              .bitmap = picture,
              .size = size,
              .at = center,
              .id = picture ? "picture" : "default_picture"})
      .setMask(
          Mask{.picture = isRound ? "assets/masks/mask-iconRound.png" : "assets/masks/mask-iconSquare.png",
               .size = size});
  // Added after the picture, so that the frame lies over it.
  if (context_.entry.onRowRender == RowRenderer::Contacts) {
    add<Image>(
        {.file = isRound ? "assets/images/contactImageFrame.png" : "assets/images/leftPanelAppIcon.png",
         .size = framedPictureSize,
         .at = center});
  }
  // The bound already has its value, and this brings the group to it.
  moveTextsTo(textLeft_);
}

void RowContent::addIcon() {
  const IconData icon = record_.getAttributeOrSample(FieldKey::Icon, context_.locale)
                            .asIcon()
                            .value_or(IconData{placeholderGlyph, FONT6, /*isEmpty=*/true});
  // A section row shifts icon and texts alike: the icon's centre from 44 to 59, the texts from 84
  // to 99.
  const double indent = isSection() ? sectionIndent : 0;
  // Faint while the row has none, but no fainter than a mark may be.
  const Color ink = readableOnWhite(context_.appColor);
  add<Text>({.text = icon.value,
             .font = icon.iconFont,
             .size = iconSize,
             .at = {iconX + indent, height_ / 2},
             .fill = icon.isEmpty ? fadedOn(ink, colors::white, emptyIconAlpha, leastForMarks) : ink});
  moveTextsTo(textAfterIcon + indent);
}

void RowContent::addCheckbox() {
  add<Image>({.file = "assets/images/checkbox.png",
              .size = checkboxSize,
              .at = {iconX, height_ / 2},
              .fill = readableOnWhite(context_.appColor)});
  moveTextsTo(textAfterIcon);
}

// The Time field counts only while the record has no TimeText of its own. Otherwise the TimeText
// is shown, or its sample.
void RowContent::addTime() {
  FieldValue time = record_.getAttribute(FieldKey::Time);
  if (!time || record_.getAttribute(FieldKey::TimeText)) {
    time = record_.getAttributeOrSample(FieldKey::TimeText, context_.locale);
  }
  // A number is formatted as a time of day label, and anything else is shown as written.
  auto& label = add<Text>({.text = time.asNumber() ? dateWheels::timeLabel({*time.asNumber()}) : time.text(),
                           .font = FONT1,
                           .size = timeSize,
                           .at = {timeRight, height_ / 2},
                           .anchor = anchors::right,
                           .fill = smallTextColor_});
  // Fitted into 160 - 24 = 136, so that a long text keeps the margin on its left.
  stringFontSize(label, timeRight - textMargin);
  add<Rectangle>({.size = {timeBarWidth, height_ - 2 * timeBarInset},
                  .at = {timeBarX, height_ / 2},
                  .fill = context_.appColor});
  moveTextsTo(textAfterTime);
}

// textRight_ is taken from the tag's bounds in `parent`, so `parent` must share the row's
// horizontal origin. A price 60 wide gets a tag of 100, from contentWidth - 130 to contentWidth -
// 30, and the texts then end at contentWidth - 140.
void RowContent::addPriceTag(Group& parent) {
  auto& price = parent.add<Text>({.text = textOf(FieldKey::Price),
                                  .font = FONT5,
                                  .size = priceSize,
                                  .at = {priceRight, height_ / 2},
                                  .anchor = anchors::right,
                                  .fill = inkOn(context_.appColor)});
  auto& tag = parent.add<Rectangle>({.size = {price.width() + 2 * pricePadding, priceTagHeight},
                                     .at = price.bounds().center(),
                                     .fill = context_.appColor});
  // The tag needs the measured price and is therefore added later, which would leave it covering
  // the text.
  price.toFront();
  textRight_ = tag.bounds().left() - priceTagGap;
}

// The line comes at full size and unfitted. Shrinking it is up to the caller.
Text& RowContent::addLine(const std::string& text, const char* font) {
  return textGroup_.add<Text>(
      {.text = text, .font = font, .size = titleSize, .anchor = anchors::left, .fill = textColor_});
}

void RowContent::addTitle() {
  // A title is cut to the template's length, but the hint that stands in for a missing one may take the
  // whole row: in some languages it is longer in bytes than any title may be.
  const FieldValue title = record_.getAttribute(FieldKey::Title);
  const std::string shown =
      title ? trimToLimit(title.text(), context_.entry.maxTitleLength) : textOf(FieldKey::Title);
  Text& line = addLine(shown, FONT1);
  // Positions inside the group start at textLeft_, so the right bound is textWidth() there, not
  // textRight_.
  stringFontSize(line, textWidth());
  // As the built app shows it, a title that runs right to left starts at the right.
  if (runsRightToLeft(shown)) endAt(line, textWidth());
}

DescriptionBlock& RowContent::addBlock(DescriptionBlockOptions options) {
  options.titleColor = textColor_;
  // The block's texts begin at textLeft within it, so that much is taken off the available width.
  // A narrower width that was asked for is kept.
  options.descriptionWidth = std::min(options.descriptionWidth, textWidth() - DescriptionBlock::textLeft);
  auto& block = textGroup_.add<DescriptionBlock>(std::move(options));
  block.setAnchor(anchors::left);
  return block;
}

void RowContent::addDescription() {
  const TemplateEntry& entry = context_.entry;
  const bool isProduct = entry.onRowRender == RowRenderer::Product;
  DescriptionBlockOptions options = descriptionOf(context_, record_);
  if (isProduct) options.descriptionWidth = productDescriptionWidth;
  // Has to come before the block is made, because the block's width is taken from the bounds. It
  // replaces any room a decoration has reserved.
  if (entry.onRowRender == RowRenderer::Description) moveTextsTo(descriptionListLeft);

  DescriptionBlock& block = addBlock(std::move(options));
  // Shifts the block by 0.05 of the height: in a row 200 high, 10 below the middle.
  if (isProduct) block.setY((productBlockMiddle - 0.5) * height_);
  if (entry.style == TemplateStyle::Description2) {
    block.title().setFont(largeTitleFont);
    block.title().setFontSize(largeTitleSize);
    block.title().setY(-largeTitleLift);
  }
  // Comes after the change of font and size, so that the large title is fitted as well.
  stringFontSize(block.title(), textWidth() - DescriptionBlock::textLeft);
}

// With a description the first name is the title of a block, otherwise a plain line. The last name
// is always a separate text in bold.
void RowContent::addName() {
  const std::string first = textOf(FieldKey::Name);
  Text& name =
      hasDescription()
          ? addBlock({.title = first, .description = textOf(FieldKey::Description), .titleSize = titleSize})
                .title()
          : addLine(first, FONT1);
  Text& lastName = addLine(textOf(FieldKey::LastName), lastNameFont);
  // Moves the last name in beside the first, since the positions below are only comparable within
  // one parent.
  name.parent()->insert(lastName);

  // The two shrink alike, so that they still read as one name.
  const double share = (textWidth() - name.x() - nameGap) / (name.width() + lastName.width());
  // With a width of 400, a first name at 0 and names 300 and 260 wide, the share is 392 / 560 =
  // 0.7, and size 35 becomes 24.5. The gap keeps its size.
  if (share < 1) {
    for (Text* part : {&name, &lastName}) part->setFontSize(part->fontSize() * share);
  }
  // Both names are judged together, so they can't end up running in different directions.
  if (!runsRightToLeft(first + " " + lastName.text())) {
    lastName.setX(name.bounds().right() + nameGap);
    return;
  }
  // Read from the right, the first name comes first there, and the last name to its left.
  if (!hasDescription()) endAt(name, textWidth());
  endAt(lastName, name.bounds().left() - nameGap);
}

void RowContent::endAt(Text& text, double right) {
  text.setAnchor(anchors::right);
  text.setX(right);
}

}  // namespace zelvo
