// A link to one screen, from a slot of the home menu, a row of a list or a button. It holds the screen's
// content, so a copy of a link is a copy of every screen below it.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "document/icon_data.h"
#include "document/template_category.h"
#include "document/template_content.h"

namespace zelvo {

struct LabelAndIcon {
  std::string label;
  /// Its glyph is empty when the link has none.
  IconData icon;

  friend bool operator==(const LabelAndIcon&, const LabelAndIcon&) = default;
};

class Link : public StoredObject {
 public:
  Link();
  explicit Link(const Json& stored);
  /// Nothing when `stored` isn't a link: an object tagged "Link", or one that names a template and no class.
  static std::optional<Link> read(const Json& stored);
  Link(const Link& other);
  Link(Link&&) = default;
  Link& operator=(const Link& other) { return *this = Link(other); }
  Link& operator=(Link&&) = default;

  /// A label that another writer stored as a number is that number's text.
  std::optional<std::string> label() const;
  /// An empty label is refused, and the link is then left without one.
  bool setLabel(const std::string& label);

  /// `fallbackFont` stands in when the link names no font.
  std::optional<IconData> icon(const char* fallbackFont = IconData::defaultFont) const;
  void setIcon(const std::optional<IconData>& icon);
  /// For the home menu. A link that names no font is given the app's own from then on.
  LabelAndIcon getLabelAndIcon();

  /// Nothing also when the stored category is unknown.
  std::optional<TemplateCategory> category() const;
  void setCategory(std::optional<TemplateCategory> category);

  /// A document from elsewhere may name a template that the registry lacks.
  std::optional<std::string> templateId() const { return member("template").asText(); }
  void setTemplateId(const std::optional<std::string>& id) { setMember("template", id); }

  /// Null when there is no content of that class: `link.getValue<ListTemplate>()`.
  template <class Content = TemplateContent>
  std::shared_ptr<Content> getValue() {
    return std::dynamic_pointer_cast<Content>(value_);
  }
  template <class Content = TemplateContent>
  const Content* getValue() const {
    return dynamic_cast<const Content*>(value_.get());
  }
  void setValue(std::unique_ptr<TemplateContent> value);

  bool ready() const { return label() && templateId(); }
  bool isEmpty() const { return !templateId(); }
  int getNumberOfPendingImages() const { return value_ ? value_->getNumberOfPendingImages() : 0; }

  Json toJson() const override;
  bool matches(const Json& stored) const override;

 private:
  /// Shared only with the editors, which may outlive it. Two links never share their content.
  std::shared_ptr<TemplateContent> value_;
};

}  // namespace zelvo
