/*
 * Joins three groups of templates into one list on first use and answers every lookup by scanning
 * it. The lookups hand out pointers into that list, which stay valid because it is never changed
 * once built. The order of the entries matters as well, since order() passes it on to the picker.
 */
#include "document/template_parameters.h"

#include <algorithm>

#include "document/list_fields.h"
#include "document/list_schemas.h"

namespace zelvo::TemplateParameters {
namespace {

using enum TemplateCategory;
using Module = EditorModule;
using Entries = std::vector<TemplateEntry>;

// Fills the place of `offered` in the rows below. Such a template is left out of order() but is
// still found by entry(), so content that names it can be resolved.
constexpr bool hidden = false;

// The values are positional and follow the members of TemplateEntry: id, category, module, thumb,
// glyph, offered. A member added among those would shift every row; the later ones keep their
// defaults. Except for the image rows, the id is also what makeContent() passes to
// TemplateContent::make(), so a new row needs a rule set or an alias under the same name.
Entries flatTemplates() {
  return {
      {"Action_Dial", Actions, Module::ActionDial, "Actions_Dial", 0xE301},
      {"Action_SMS", Actions, Module::ActionSms, "Actions_SMS", 0xE98F},
      {"Action_Email", Actions, Module::ActionEmail, "Actions_Email", 0xE994},
      {"Action_MapLocation", Actions, Module::Map, "Maps_Location", 0xE676},
      {"Action_Route", Actions, Module::Map, "Maps_Route", 0xE676},
      {"Action_PDF", Actions, Module::Website, "Actions_PDF", 0xEB81},
      {"Action_Website", Actions, Module::Website, "Actions_Website", 0xE96A},
      {"Action_WebsiteExternal", Actions, Module::Website, "Actions_Website", 0xE96A},
      {"Action_Survey", Actions, Module::Website, "Actions_Survey", 0xE9C8},
      {"Action_Event", Actions, Module::Website, "Actions_Event", 0xEA20},
      {"Action_Shopify", Actions, Module::Website, "Actions_Shopify", 0xE9AA},
      {"Action_Typeform", Actions, Module::Website, "Action_Typeform", 0xEB81},
      {"Action_Issuu", Actions, Module::Website, "Action_Issuu", 0xE953},
      {"Action_Setmore", Actions, Module::Website, "Action_Setmore", 0xE2A2},
      {"Action_Slido", Actions, Module::Website, "Action_Slido", 0xE9C1},
      {"Action_Calendly", Actions, Module::Website, "Action_Calendly", 0x1F4C8},
      {"Action_Calendarwiz", Actions, Module::Website, "Action_Calendarwiz", 0x1F4C8},
      {"Action_Donation", Actions, Module::ActionPaypal, "Actions_Donation", 0xE9D4},
      {"Action_Payment", Actions, Module::ActionPaypal, "Actions_Payment", 0xE9D4},

      {"Map_Location", Maps, Module::Map, "Maps_Location", 0xE676},
      {"Map_Route", Maps, Module::Map, "Maps_Route", 0xE676},
      {"Map_MultiLocation", Maps, Module::Map, "Maps_Multi-Location", 0xE9B9},

      {"Media_YouTube", Media, Module::Media, "Media_YouTubePlayer", 0xE8B1},
      {"Media_Vimeo", Media, Module::Media, "Media_VimeoPlayer", 0xE8B1},

      {"Image_Gallery", Images, Module::Images, "Images_Gallery1", 0xE9A3},
      {"Image_Slideshow", Images, Module::Images, "Images_Slideshow", 0xE851},
      {"Image_Zoomable", Images, Module::Images, "Images_Zoomable", 0xE201},
      {"Image_Single", Images, Module::Images, "Images_Single", 0xE956},

      {"Feed_Twitter", Feeds, Module::Feed, "twitter", 0xE90B},
      {"Feed_FacebookPage", Feeds, Module::Feed, "facebook", 0xE908},
      {"Feed_Instagram", Feeds, Module::Feed, "instagram", 0xE90C},
      {"Feed_Pinterest", Feeds, Module::Feed, "pinterest", 0xE907},
      {"Feed_Tumblr", Feeds, Module::Feed, "tumblr", 0xE90A},
      {"Feed_Twitpic", Feeds, Module::Feed, "twitpic", 0xE946},
      {"Feed_Picasa", Feeds, Module::Feed, "picassa", 0xE901},
      {"Feed_Flickr", Feeds, Module::Feed, "flickr", 0xE903},
      {"Feed_WordPress", Feeds, Module::Feed, "wordpress", 0xE905},
      {"Feed_RSS", Feeds, Module::Feed, "rss", 0xE904},
      {"Feed_YouTube", Feeds, Module::Feed, "youtube", 0xE90D},
      {"Feed_Vimeo", Feeds, Module::Feed, "vimeo", 0xE900},
      {"Feed_Soundcloud", Feeds, Module::Feed, "soundcloud", 0xE906},
      {"Feed_Mixcloud", Feeds, Module::Feed, "mixcloud", 0xE906},
      {"Feed_GooglePlus", Feeds, Module::Feed, "googleplus", 0xE902, hidden},
      {"Feed_Blogger", Feeds, Module::Feed, "blogger", 0xEB81, hidden},

      {"Other_QRCode", Others, Module::QrCode, "Others_QRCode", 0xEB8D},
      {"Other_BarCode", Others, Module::BarCode, "Others_BarCode", 0x1F5EE},
  };
}

// The blocks differ only in style, header and number of buttons, so just these are listed and the
// rest of each entry is derived.
Entries contentBlocks() {
  struct Block {
    std::string name;
    TemplateStyle style = TemplateStyle::Default;
    bool header = false;
    int buttons = 0;
  };
  const Block blocks[] = {
      {.name = "ContentBlock1"},
      {.name = "ContentBlock1_Button1", .buttons = 1},
      {.name = "ContentBlock1_Button2", .buttons = 2},
      {.name = "ContentBlock2", .style = TemplateStyle::Rounded},
      {.name = "ContentBlock3", .header = true},
      {.name = "ContentBlock3_Button1", .header = true, .buttons = 1},
      {.name = "ContentBlock3_Button2", .header = true, .buttons = 2},
      {.name = "ContentBlock4", .style = TemplateStyle::Rounded, .header = true},
  };
  Entries entries;
  for (const Block& block : blocks) {
    // The id and the picture take different prefixes: "ContentBlock1_Button2" becomes the id
    // "Other_ContentBlock1_Button2" and the thumb "Others_ContentBlock1_Button2". Only a block
    // with buttons gets a title field. Without one, formFields() returns an empty form and adds no
    // link either.
    entries.push_back({.id = "Other_" + block.name,
                       .category = Others,
                       .module = Module::ContentBlock,
                       .thumb = "Others_" + block.name,
                       .glyph = 0xEB8B,
                       .fields = block.buttons > 0 ? FieldRules{listFields::title()} : FieldRules(),
                       .style = block.style,
                       .header = block.header,
                       .numberOfButtons = block.buttons});
  }
  return entries;
}

}  // namespace

const Entries& all() {
  // A local static is initialised once, even when several threads make the first call, and is
  // ready for other static objects that ask for it during their own initialisation.
  static const Entries entries = [] {
    // Within a category, the picker follows this order: the blocks come before the codes.
    Entries joined;
    // An initializer list gives only const access to its elements, so the entries are copied out
    // of it. This happens once per program.
    for (const Entries& part : {contentBlocks(), flatTemplates(), listSchemas()}) {
      joined.insert(joined.end(), part.begin(), part.end());
    }
    return joined;
  }();
  return entries;
}

const TemplateEntry* entry(std::string_view id) {
  // The match is exact and case-sensitive. Both calls of all() return the same vector, so the
  // iterators can be compared.
  const auto found = std::ranges::find(all(), id, &TemplateEntry::id);
  return found == all().end() ? nullptr : &*found;
}

const TemplateEntry* entry(TemplateCategory category, std::string_view id) {
  const TemplateEntry* found = entry(id);
  // An id from another category counts as absent: Maps with "Action_Route" gives null, although
  // the id alone is found.
  return found && found->category == category ? found : nullptr;
}

// Keeps the registry's order and returns pointers to its entries, not copies. For Feeds,
// "Feed_GooglePlus" and "Feed_Blogger" are passed over.
std::vector<const TemplateEntry*> order(TemplateCategory category) {
  std::vector<const TemplateEntry*> offered;
  for (const TemplateEntry& candidate : all()) {
    if (candidate.category == category && candidate.offered) offered.push_back(&candidate);
  }
  return offered;
}

bool isYouTubeIcon(const IconData& icon) {
  // The icon is taken from the registry, so a new glyph in that row is followed here without a
  // second change. The row "Feed_YouTube" has to stay in flatTemplates() under this id, because
  // the result of the lookup is used directly.
  return icon == entry("Feed_YouTube")->icon();
}

}  // namespace zelvo::TemplateParameters
