#include "document/link.h"

#include "base/json.h"

namespace zelvo {

Link::Link() {
  setTag("Link");
}

Link::Link(const Json& stored)
    : StoredObject(stored, {"value"}), value_(TemplateContent::read(memberAt(stored, "value"))) {
  // Content of a class that we don't know is carried along as it came.
  if (!value_) keepMember("value", stored);
}

std::optional<Link> Link::read(const Json& stored) {
  // As the built app reads a link, a writer that tags nothing is taken at its word of a template.
  const Json& tag = memberAt(stored, tagKey);
  const bool isLink = tag == "Link" || (tag.is_null() && stored.contains("template"));
  return stored.is_object() && isLink ? std::optional(Link(stored)) : std::nullopt;
}

Link::Link(const Link& other) : StoredObject(other), value_(other.value_ ? other.value_->clone() : nullptr) {}

std::optional<std::string> Link::label() const {
  const FieldValue stored = member("label");
  return stored.json().is_number() ? stored.json().dump() : stored.asText();
}

bool Link::setLabel(const std::string& label) {
  setMember("label", label.empty() ? FieldValue() : label);
  return !label.empty();
}

std::optional<IconData> Link::icon(const char* fallbackFont) const {
  const auto glyph = member("icon").asText();
  if (!glyph) return std::nullopt;
  return IconData{*glyph, member("iconFont").asText().value_or(fallbackFont)};
}

void Link::setIcon(const std::optional<IconData>& icon) {
  setMember("icon", icon ? icon->value : FieldValue());
  setMember("iconFont", icon ? icon->iconFont : FieldValue());
}

LabelAndIcon Link::getLabelAndIcon() {
  // A font stored as something other than a name is left as it is, and the app's own stands in.
  if (!hasMember("iconFont")) setMember("iconFont", IconData::appFont);
  return {label().value_or(""),
          {member("icon").asText().value_or(""), member("iconFont").asText().value_or(IconData::appFont)}};
}

std::optional<TemplateCategory> Link::category() const {
  return templateCategoryNamed(member("category").text());
}

void Link::setCategory(std::optional<TemplateCategory> category) {
  // A stored name that means the same, such as "Lists_Unlinked" for the lists, stays as it was written.
  if (category && this->category() == category) return;
  setMember("category", category ? std::string(nameOf(*category)) : FieldValue());
}

void Link::setValue(std::unique_ptr<TemplateContent> value) {
  setMember("value", {});
  value_ = std::move(value);
}

Json Link::toJson() const {
  Json stored = StoredObject::toJson();
  if (value_) stored["value"] = value_->toJson();
  return stored;
}

bool Link::matches(const Json& stored) const {
  static constexpr std::string_view written[] = {"value"};
  if (!value_) return membersMatch(stored);
  return membersMatch(stored, written) && value_->matches(stored.at("value"));
}

}  // namespace zelvo
