/*
 * Holds the table from tags to field rules and builds the objects that follow it. An object
 * doesn't keep its rules: it looks them up by its current tag whenever they are needed. The tag
 * must therefore be set before defaults are filled in, and changing it changes the rules.
 */
#include "document/template_data.h"

#include <algorithm>

#include "document/field_rule.h"

namespace zelvo {
namespace {

using enum FieldKey;
using validators::Normaliser;

// One row of the table: tags that share the same rules.
struct RuleSet {
  std::vector<std::string_view> tags;
  FieldRules rules;
};

constexpr Constraints emailAddress{.minLength = 5, .emailFormat = true};
constexpr Constraints webAddress{.urlFormat = true};
constexpr Constraints videoId{.minLength = 6, .noBlanks = true};

// Shorthand for a field that must be filled. Fields written as bare braces in the table below,
// such as Cc or Body, are left without this flag.
FieldRule required(FieldKey key, Constraints constraints, std::vector<Normaliser> prepareData = {}) {
  return {.key = key, .constraints = constraints, .prepareData = std::move(prepareData), .required = true};
}

// The table is built on the first call and lives until the program ends, so the pointer stays
// valid and may be handed on as a reference. A tag belongs in one set only, because the search
// stops at the first match.
const FieldRules* rulesOf(std::string_view tag) {
  static const std::vector<RuleSet> ruleSets = {
      {{"Action_Dial", "Action_SMS"}, {required(Number, {.minLength = 2})}},
      {{"Action_Email"},
       {required(To, emailAddress), {Cc, emailAddress}, {Subject, {.minLength = 1}}, {Body}}},
      {{"Action_Website", "Action_WebsiteExternal", "Action_PDF", "Action_Survey", "Action_Event",
        "Action_Shopify", "Action_Typeform", "Action_Issuu", "Action_Setmore", "Action_Slido",
        "Action_Calendly", "Action_Calendarwiz", "Url_Feed_Template_Data"},
       {required(Url, webAddress, {validators::addHttp})}},
      {{"Action_MapLocation", "Action_Route", "Map_Location", "Map_Route", "Map_MultiLocation"},
       {required(Parameters, {.tableNotEmpty = true})}},
      {{"Account_Feed_Template_Data", "Feed_Twitter"},
       {required(Account, {.minLength = 2, .urlFormat = false})}},
      {{"Feed_Flickr"},
       {required(UserId, {.minLength = 4, .noBlanks = true}, {validators::getFlickrIdfromUrl})}},
      {{"Media_Template_Data"}, {required(VideoId, videoId)}},
      {{"Media_YouTube"}, {required(VideoId, videoId, {validators::getYoutubeIdfromUrl})}},
      {{"Media_Vimeo"}, {required(VideoId, videoId, {validators::getVimeoIdfromUrl})}},
      {{"Other_BarCode"},
       {required(Code, {.minLength = 4}),
        {.key = CodeType, .required = true, .defaultValue = "code128"},
        {Url}}},
      {{"Other_QRCode"}, {required(Code, webAddress, {validators::addHttp}), {Url}}},
      {{"Action_Donation", "Action_Payment"},
       {required(To, emailAddress),
        required(Title, {.minLength = 1, .maxLength = 20}),
        required(Price, {.minLength = 1, .maxLength = 12}),
        {Currency, {.minLength = 1, .maxLength = 3}},
        required(Description, {.minLength = 1, .maxLength = 26})}},
  };
  for (const auto& [tags, rules] : ruleSets) {
    if (std::ranges::count(tags, tag) > 0) return &rules;
  }
  return nullptr;
}

}  // namespace

bool TemplateData::hasRules(std::string_view tag) {
  return rulesOf(tag) != nullptr;
}

TemplateData::TemplateData(std::string_view tag) {
  // The tag comes first: setDefaults() finds the rules through it.
  setTag(tag);
  setDefaults();
}

// The given tag is already resolved and replaces the stored one, so rules() finds its set even if
// the object was stored under an alias.
TemplateData::TemplateData(std::string_view tag, const Json& stored) : TemplateContent(stored, {}) {
  setTag(tag);
}

void TemplateData::setDefaults() {
  for (const FieldRule& rule : TemplateData::rules()) {
    // A value that is already there is kept, so a repeated call overwrites nothing. A new
    // "Other_BarCode" gets the code type "code128" here.
    if (!getAttribute(rule.key)) setMember(keyOf(rule.key), rule.defaultValue);
  }
}

const FieldRules& TemplateData::rules() const {
  const FieldRules* rules = rulesOf(tag());
  // A tag outside the table falls back to the base class's rules, so the caller still gets a valid
  // reference.
  return rules ? *rules : TemplateContent::rules();
}

}  // namespace zelvo
