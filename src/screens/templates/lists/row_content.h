// The content of one row of the list editor, and the steps from which the renderers put it together. Its
// origin is the row's top-left corner. Texts shrink to fit between what stands at their two sides.
#pragma once

#include <optional>
#include <string>

#include "document/field_key.h"
#include "engine/bitmap.h"
#include "engine/group.h"
#include "screens/templates/lists/description_block.h"
#include "screens/templates/lists/list_render_utility.h"

namespace zelvo {

struct RowContentOptions {
  const ListRecord& record;
  double height = 0;
  /// How far the texts stay from the right edge.
  double rightMargin = 0;
  bool isEntryRow = false;
};

class RowContent : public Group {
 public:
  using Options = RowContentOptions;

  RowContent(const RowContext& context, const Options& options);

  /// The kind's picture, icon or checkbox, if it has one. The texts move aside for it, so it comes first.
  void addDecoration();
  /// The event's time, and a bar between it and the texts.
  void addTime();
  /// Puts the tag into `parent`, and keeps the texts clear of it.
  void addPriceTag(Group& parent);

  void addTitle();
  void addDescription();
  /// The description block where the record has a description, and otherwise the title.
  void addTitleOrDescription() { hasDescription() ? addDescription() : addTitle(); }
  void addName();

 private:
  std::string textOf(FieldKey field) const;
  bool hasDescription() const { return !textOf(FieldKey::Description).empty(); }
  bool isSection() const;
  double textWidth() const { return textRight_ - textLeft_; }
  void moveTextsTo(double left);

  void addPicture();
  void placePicture(const std::optional<Bitmap>& picture);
  void addIcon();
  void addCheckbox();
  Text& addLine(const std::string& text, const char* font);
  /// Anchors `text` by its right edge at `right`.
  static void endAt(Text& text, double right);
  DescriptionBlock& addBlock(DescriptionBlockOptions options);

  const RowContext& context_;
  /// Only for the steps, which all run while the row is being drawn.
  const ListRecord& record_;
  double height_;
  Color textColor_;
  /// For the smaller texts, such as the time, which need a stronger contrast.
  Color smallTextColor_;
  Group& textGroup_ = add<Group>();
  /// Where the texts end up, once a picture has arrived.
  double textLeft_ = 0;
  double textRight_;
};

/// What the description block of a record shows, which also decides the height of its row.
DescriptionBlockOptions descriptionOf(const RowContext& context, const ListRecord& record);

}  // namespace zelvo
