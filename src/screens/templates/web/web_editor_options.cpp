#include "screens/templates/web/web_editor_options.h"

#include <map>

#include <fmt/core.h>

#include "base/text.h"
#include "frame/frame.h"
#include "frame/settings.h"

namespace zelvo {
namespace {

struct Website {
  /// What the keys of its tip and of its sign-up button begin with.
  std::string name;
  std::string tutorialStep;
  std::string Settings::*signUpUrl = nullptr;
  /// A hint that is only an example, in place of the scheme from which typing starts.
  std::string Settings::*exampleUrl = nullptr;
};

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

struct Feed {
  std::string tip;
  std::string tutorialStep;
  /// A label key. A feed that is named by its address has none.
  std::string hint;
  FieldKey dataType = FieldKey::Account;
  /// Its names are written with an "@", which isn't part of them.
  bool usesAtSign = false;
};

const std::map<std::string_view, Feed> feeds{
    {"Feed_Twitter", {"twitter_tip", "NewTwitter", "username_or_hashtag", FieldKey::Account, true}},
    {"Feed_FacebookPage", {"facebook_page_tip", "NewFacebookPage", "page_id"}},
    {"Feed_Instagram", {"instagram_tip", "NewInstagram", "username_or_hashtag"}},
    {"Feed_Pinterest", {"pinterest_tip", "NewPinterest", "profile_id"}},
    {"Feed_Tumblr", {"tumblr_tip", "NewTumblr", "profile_id"}},
    {"Feed_Twitpic", {"twitpic_tip", "NewTwitpic", "profile_id"}},
    {"Feed_Picasa", {"picasa_tip", "NewPicasa", "profile_id"}},
    {"Feed_Flickr", {"flickr_tip", "NewFlickr", "user_id", FieldKey::UserId}},
    {"Feed_WordPress", {"wordpress_tip", "NewWordPress", "", FieldKey::Url}},
    {"Feed_RSS", {"rss_tip", "NewRSS", "", FieldKey::Url}},
    {"Feed_YouTube", {"youtube_tip", "NewYouTube", "username"}},
    {"Feed_Vimeo", {"vimeo_tip", "NewVimeo", "username"}},
    {"Feed_Soundcloud", {"soundcloud_tip", "NewSoundcloud", "username"}},
    {"Feed_Mixcloud", {"mixcloud_tip", "NewMixcloud", "username"}},
    {"Feed_GooglePlus", {"google_plus_tip", "NewGooglePlus", "feed_google_hint"}},
    {"Feed_Blogger", {"blogger_tip", "", "profile_id"}},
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

WebEditorOptions feedOptions(const Frame& frame, std::string_view templateId) {
  const Feed& feed = feeds.at(templateId);
  const bool takesAddress = feed.dataType == FieldKey::Url;
  const std::string preview =
      fmt::format("{}/preview/feedtest/{}?{}=", frame.settings.apiUrl, templateId, keyOf(feed.dataType));
  WebEditorOptions options{
      .defaultHtml = feed.tip,
      .keepLabel = takesAddress,
      .hideLabelOnClick = true,
      .align = takesAddress ? Align::Left : Align::Center,
      .dataType = feed.dataType,
      .buildAddress = [preview](const std::string& value) { return preview + urlEscape(value); },
      .removeSpecialCharacters = feed.usesAtSign,
      .tutorialStep = feed.tutorialStep};
  if (!takesAddress) options.addressHint = (feed.usesAtSign ? "@" : "") + frame.trans(feed.hint);
  return options;
}

}  // namespace zelvo
