/*
 * Picks the class of a screen's content from a name. Both factories send the name through the
 * alias table and compare the result with three class tags before asking TemplateData for rules.
 * New and stored content therefore follow the same route and differ only in the constructor that
 * is called.
 */
#include "document/template_content.h"

#include <algorithm>

#include "base/json.h"
#include "document/content_block_template.h"
#include "document/image_template.h"
#include "document/list_template.h"
#include "document/template_data.h"

namespace zelvo {
namespace {

struct Aliases {
  std::string_view tag;
  std::vector<std::string_view> names;
};

/// A feed's content is tagged by the kind of input that it needs, not by the service.
std::string_view resolveAlias(std::string_view name) {
  static const Aliases table[] = {
      {ListTemplate::classTag,
       {"List_Simple", "List_Grouped", "List_Events", "List_Contacts", "List_Sorted", "List_Description"}},
      {ContentBlockTemplate::classTag, {"Other_ContentBlock", "Content_Template_Data"}},
      {"Account_Feed_Template_Data",
       {"Feed_FacebookPage", "Feed_FacebookProfile", "Feed_GooglePlus", "Feed_YouTube", "Feed_Vimeo",
        "Feed_Instagram", "Feed_Pinterest", "Feed_Tumblr", "Feed_Twitpic", "Feed_Picasa", "Feed_Blogger",
        "Feed_Soundcloud", "Feed_Mixcloud"}},
      {"Url_Feed_Template_Data", {"Feed_LinkedIn", "Feed_RSS", "Feed_WordPress"}},
  };
  for (const auto& [tag, names] : table) {
    if (std::ranges::count(names, name) > 0) return tag;
  }
  // Any other name passes through unchanged. The result then views the caller's own text, so it
  // must not outlive that text.
  return name;
}

// An empty pack selects the constructors for new objects, a Json the ones that read it.
template <class... Stored>
std::unique_ptr<TemplateContent> construct(std::string_view name, const Stored&... stored) {
  const auto tag = resolveAlias(name);
  if (tag == ImageTemplate::classTag) return std::make_unique<ImageTemplate>(stored...);
  if (tag == ListTemplate::classTag) return std::make_unique<ListTemplate>(stored...);
  if (tag == ContentBlockTemplate::classTag) return std::make_unique<ContentBlockTemplate>(stored...);
  // TemplateData also takes the tag, since one class serves many. "Feed_RSS" arrives here as
  // "Url_Feed_Template_Data" and keeps that tag.
  if (TemplateData::hasRules(tag)) return std::make_unique<TemplateData>(tag, stored...);
  return nullptr;
}

}  // namespace

std::unique_ptr<TemplateContent> TemplateContent::make(std::string_view name) {
  return construct(name);
}

std::unique_ptr<TemplateContent> TemplateContent::read(const Json& stored) {
  return construct(stringAt(stored, tagKey).value_or(""), stored);
}

}  // namespace zelvo
