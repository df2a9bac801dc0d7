// A row of a list or a button of a content block: the fields of its template's schema, with an optional
// picture and an optional link to a further screen. A header row holds only the value of its group.
#pragma once

#include <optional>
#include <string>

#include "document/document_locale.h"
#include "document/link.h"
#include "document/ruled_object.h"
#include "document/single_image.h"

namespace zelvo {

struct TemplateEntry;

class ListRecord : public RuledObject {
 public:
  /// An empty row of that template.
  explicit ListRecord(const std::string& templateId = "List_Default");
  /// A header row. Without a group, it shows the schema's sample.
  static ListRecord header(const TemplateEntry& entry, FieldValue group = {});
  static ListRecord read(const Json& stored);

  /// Makes it a row of that template, under its rules.
  void setTemplateId(const std::string& templateId);

  /// The picture is set through `setImage` instead.
  PutResult putAttribute(FieldKey field, const FieldValue& value);
  /// What a row shows: the field's value, or the schema's sample while there is none.
  FieldValue getAttributeOrSample(FieldKey field, const DocumentLocale& locale) const;
  /// The value of the first field of the form; empty while there is none.
  std::string getLabel() const;
  bool isCategory() const { return member(headerKey).asFlag().value_or(false); }
  bool isEmpty() const { return memberCount() <= 1 && !getImage() && !link_; }

  /// Replaces or removes the picture. A new one starts to upload.
  PutResult setImage(ImageBackend& backend, std::optional<ImageData> image);
  std::optional<ImageData> getImage() const { return image_.get(); }

  /// Also replaces a stored link that couldn't be read.
  void setLink(std::optional<Link> link);
  bool hasLink() const { return link_.has_value(); }
  Link* getLink() { return link_ ? &*link_ : nullptr; }
  const Link* getLink() const { return link_ ? &*link_ : nullptr; }

  /// Whether `a` comes before `b` by the sort keys of `rules`. A header comes before its rows.
  static bool sort(const ListRecord& a, const ListRecord& b, const std::vector<FieldRule>& rules);

  int getNumberOfPendingImages() const override;
  Json toJson() const override;
  bool matches(const Json& stored) const override;

 private:
  static constexpr std::string_view headerKey = "is_category";

  ListRecord(const Json& stored, std::initializer_list<std::string_view> children)
      : RuledObject(stored, children) {}

  /// Null when the registry lacks the template that the tag names.
  const TemplateEntry* entry() const;
  const std::vector<FieldRule>& rules() const override;

  SingleImage image_;
  std::optional<Link> link_;
};

}  // namespace zelvo
