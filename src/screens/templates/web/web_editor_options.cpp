/*
 * Keeps two tables by template id and turns a row into the options that shape the web editor. A
 * website's value is itself the address to preview, while a feed's value is previewed through the
 * API; feedAddress() gives the feed's public page instead. Rows hold label keys and pointers into
 * the settings, which are looked up in the frame when the options are built. Lookups use at(), so
 * an id that isn't in the table asked throws std::out_of_range.
 */
#include "screens/templates/web/web_editor_options.h"

#include <map>

#include <fmt/core.h>

#include "base/text.h"
#include "frame/frame.h"
#include "frame/settings.h"

namespace zelvo {
namespace {

// One row for each template that takes a web address. Members left out at the end of a row keep
// their defaults, so "Action_PDF" has neither a sign-up page nor an example.
struct Website {
  /// What the keys of its tip and of its sign-up button begin with.
  std::string name;
  // Handed on as it is; it may differ between rows that share a name, as "NewPDF" and "NewWebsite"
  // do under "website".
  std::string tutorialStep;
  // A pointer to a member, because the table is built without a Frame; websiteOptions() applies it
  // to that frame's settings. Null leaves out the sign-up band.
  std::string Settings::*signUpUrl = nullptr;
  /// A hint that is only an example, in place of the scheme from which typing starts.
  std::string Settings::*exampleUrl = nullptr;
};

// The keys are views of string literals, which last for the whole run. A key built at run time
// would leave its view dangling.
const std::map<std::string_view, Website> websites{
    {"Action_Website", {"website", "NewWebsite"}},
    {"Action_WebsiteExternal", {"website", "NewWebsite"}},
    {"Action_PDF", {"website", "NewPDF"}},
    {"Action_Survey", {"surveymonkey", "NewSurvey", &Settings::surveyMonkeySignUpUrl}},
    {"Action_Event", {"eventbrite", "NewEvent", &Settings::eventbriteSignUpUrl}},
    {"Action_Shopify", {"shopify", "NewShopify", &Settings::shopifySignUpUrl, &Settings::shopifyExampleUrl}},
    {"Action_Typeform", {"typeform", "NewTypeform", &Settings::typeformSignUpUrl}},
    {"Action_Issuu", {"issuu", "NewIssuu", &Settings::issuuSignUpUrl}},
    {"Action_Setmore", {"setmore", "NewSetmore", &Settings::setmoreSignUpUrl}},
    {"Action_Slido", {"slido", "NewSlido", &Settings::slidoSignUpUrl}},
    {"Action_Calendly", {"calendly", "NewCalendly", &Settings::calendlySignUpUrl}},
    {"Action_Calendarwiz", {"calendarwiz", "NewCalendarwiz", &Settings::calendarWizSignUpUrl}},
};

// One row for each feed. The last members matter only to feeds named by an account or user id;
// those named by their address stop at the data type.
struct Feed {
  /// As its service writes it.
  std::string_view name;
  std::string tip;
  // Empty where there is no tutorial, as for "Feed_Blogger"; the editor then plays none.
  std::string tutorialStep;
  /// A label key. A feed that is named by its address has none.
  std::string hint;
  FieldKey dataType = FieldKey::Account;
  /// Its names are written with an "@", which isn't part of them.
  bool usesAtSign = false;
  /// Where the service shows the account that a value names, around the escaped value. A feed that is
  /// named by its address has none.
  std::string_view pageBefore;
  // Empty for services whose address ends with the value.
  std::string_view pageAfter;
};

// Feed_FacebookProfile and Feed_LinkedIn are offered by no template, but documents may still hold them.
const std::map<std::string_view, Feed> feeds{
    {"Feed_Twitter",
     {"Twitter", "twitter_tip", "NewTwitter", "username_or_hashtag", FieldKey::Account, true,
      "https://twitter.com/"}},
    {"Feed_FacebookPage",
     {"Facebook", "facebook_page_tip", "NewFacebookPage", "page_id", FieldKey::Account, false,
      "https://www.facebook.com/"}},
    {"Feed_FacebookProfile",
     {"Facebook", "facebook_profile_tip", "", "profile_id", FieldKey::Account, false,
      "https://www.facebook.com/profile.php?id="}},
    {"Feed_Instagram",
     {"Instagram", "instagram_tip", "NewInstagram", "username_or_hashtag", FieldKey::Account, false,
      "https://www.instagram.com/", "/"}},
    {"Feed_Pinterest",
     {"Pinterest", "pinterest_tip", "NewPinterest", "profile_id", FieldKey::Account, false,
      "https://www.pinterest.com/", "/"}},
    {"Feed_Tumblr",
     {"Tumblr", "tumblr_tip", "NewTumblr", "profile_id", FieldKey::Account, false,
      "https://www.tumblr.com/"}},
    {"Feed_Twitpic",
     {"Twitpic", "twitpic_tip", "NewTwitpic", "profile_id", FieldKey::Account, false,
      "https://twitpic.com/photos/"}},
    {"Feed_Picasa",
     {"Picasa", "picasa_tip", "NewPicasa", "profile_id", FieldKey::Account, false,
      "https://picasaweb.google.com/"}},
    {"Feed_Flickr",
     {"Flickr", "flickr_tip", "NewFlickr", "user_id", FieldKey::UserId, false,
      "https://www.flickr.com/photos/", "/"}},
    {"Feed_WordPress", {"WordPress", "wordpress_tip", "NewWordPress", "", FieldKey::Url}},
    {"Feed_RSS", {"RSS", "rss_tip", "NewRSS", "", FieldKey::Url}},
    {"Feed_LinkedIn", {"LinkedIn", "linkedin_tip", "", "", FieldKey::Url}},
    {"Feed_YouTube",
     {"YouTube", "youtube_tip", "NewYouTube", "username", FieldKey::Account, false,
      "https://www.youtube.com/user/"}},
    {"Feed_Vimeo",
     {"Vimeo", "vimeo_tip", "NewVimeo", "username", FieldKey::Account, false, "https://vimeo.com/"}},
    {"Feed_Soundcloud",
     {"SoundCloud", "soundcloud_tip", "NewSoundcloud", "username", FieldKey::Account, false,
      "https://soundcloud.com/"}},
    {"Feed_Mixcloud",
     {"Mixcloud", "mixcloud_tip", "NewMixcloud", "username", FieldKey::Account, false,
      "https://www.mixcloud.com/", "/"}},
    {"Feed_GooglePlus",
     {"Google+", "google_plus_tip", "NewGooglePlus", "feed_google_hint", FieldKey::Account, false,
      "https://plus.google.com/"}},
    {"Feed_Blogger",
     {"Blogger", "blogger_tip", "", "profile_id", FieldKey::Account, false,
      "https://www.blogger.com/profile/"}},
};

}  // namespace

WebEditorOptions websiteOptions(const Frame& frame, std::string_view templateId) {
  const Website& site = websites.at(templateId);
  WebEditorOptions options{
      .defaultHtml = site.name + "_tip", .keepLabel = !site.exampleUrl, .tutorialStep = site.tutorialStep};
  if (site.exampleUrl) options.addressHint = frame.settings.*site.exampleUrl;
  if (site.signUpUrl) options.signUp = {site.name + "_button", frame.settings.*site.signUpUrl};
  return options;
}

// The result points into a literal of the table, so it stays valid after the call.
std::string_view feedDisplayName(std::string_view templateId) {
  return feeds.at(templateId).name;
}

// For "Feed_Flickr" the value "zoo" gives an address that ends in "photos/zoo/", the last slash
// being pageAfter.
std::string feedAddress(std::string_view templateId, const std::string& value) {
  const Feed& feed = feeds.at(templateId);
  // A whole address must not be escaped, or its own colon and slashes would be lost.
  if (feed.dataType == FieldKey::Url) return value;
  // Escaping keeps a "#" or "?" in the value from ending the path early.
  return fmt::format("{}{}{}", feed.pageBefore, urlEscape(value), feed.pageAfter);
}

WebEditorOptions feedOptions(const Frame& frame, std::string_view templateId) {
  const Feed& feed = feeds.at(templateId);
  const bool takesAddress = feed.dataType == FieldKey::Url;
  // All that comes before the value is settled here, once. The lambda below takes a copy, because
  // the options outlive this call.
  const std::string preview =
      fmt::format("{}/preview/feedtest/{}?{}=", frame.settings.apiUrl, templateId, keyOf(feed.dataType));
  // A feed named by its address goes through the API as well: that address is escaped into the
  // query and not requested itself.
  WebEditorOptions options{
      .defaultHtml = feed.tip,
      .keepLabel = takesAddress,
      .hideLabelOnClick = true,
      .align = takesAddress ? Align::Left : Align::Center,
      .dataType = feed.dataType,
      .buildAddress = [preview](const std::string& value) { return preview + urlEscape(value); },
      .removeSpecialCharacters = feed.usesAtSign,
      .tutorialStep = feed.tutorialStep};
  // "Feed_Twitter" gets "@" followed by the translated "username_or_hashtag". A feed that takes an
  // address keeps the default hint.
  if (!takesAddress) options.addressHint = (feed.usesAtSign ? "@" : "") + frame.trans(feed.hint);
  return options;
}

}  // namespace zelvo
