#include "frame/tutorial_screens.h"

namespace zelvo {
namespace {

/// The editors that take one value, with an example of it where it is an address. Each is a step too.
constexpr std::pair<const char*, const char*> valueEditors[] = {
    {"NewSMS", ""},
    {"NewEmail", ""},
    {"NewTwitter", "http://twitter.com/{username}"},
    {"NewFacebookPage", "https://facebook.com/{page_id}"},
    {"NewGooglePlus", "https://plus.google.com/{profile_id}"},
    {"NewInstagram", "https://instagram.com/{username}"},
    {"NewPinterest", "https://pinterest.com/{username}"},
    {"NewTumblr", "https://{username}.tumblr.com/"},
    {"NewTwitpic", "http://twitpic.com/{profile_id}"},
    {"NewPicasa", "http://picasaweb.google.com/{profile_id}"},
    {"NewFlickr", "https://flickr.com/photos/{flickr_id}"},
    {"NewWordPress", "https://wordpress.com/{username}"},
    {"NewRSS", "https://example.com/{feed}"},
    {"NewYouTube", "https://youtube.com/user/{username}"},
    {"NewVimeo", "http://vimeo.com/{user_id}"},
    {"NewSoundcloud", "https://soundcloud.com/{username}"},
    {"NewMixcloud", "https://mixcloud.com/{username}"},
    {"NewPDF", "https://example.com/"},
    {"NewWebsite", "https://example.com"},
    {"NewSurvey", "https://surveymonkey.com/r/{user_id}"},
    {"NewEvent", "https://eventbrite.com/e/{username}"},
    {"NewShopify", "https://{username}.myshopify.com"},
    {"NewTypeform", "https://{username}.typeform.com"},
    {"NewIssuu", "https://issuu.com/{user_id}"},
    {"NewSetmore", "https://setmore.com/{user_id}"},
    {"NewSlido", "https://sli.do/{user_id}"},
    {"NewCalendly", "https://calendly.com/{user_id}"},
    {"NewCalendarwiz", "https://calendarwiz.com/{user_id}"},
};

/// Points at the field under the editor's bar.
TutorialScreen valueEditorScreen(const char* example) {
  return {.label = "Enter",
          .edge = TutorialScreen::Edge::Top,
          .spot = {10, 124, 620, 88},
          .spotRadius = 14,
          .labelAt = {320, 290},
          .messageY = 380,
          .example = example};
}

}  // namespace

const std::map<std::string, TutorialScreen>& tutorialScreens() {
  static const auto screens = [] {
    std::map<std::string, TutorialScreen> table{
        {"Main0", {.label = "Welcome"}},
        {"Main1", {.label = "Touch"}},
        {"Main2", {.label = "Touch"}},
        {"Main3", {.label = "Slide"}},
        {"Main4", {.label = "Slide"}},
        {"Main5", {.label = "Touch"}},
        {"Main6", {.label = "View"}},
        {"Main8", {.label = "Touch"}},
        {"GeneralInfo", {.label = "Enter"}},
        {"ColorScheme1", {.label = "Choose"}},
        {"ColorScheme2", {.label = "Touch"}},
        {"Icon", {.label = "Choose"}},
        {"Splash", {.label = "Choose"}},
        {"Background", {.label = "Choose"}},
        {"MenuType", {.label = "Slide"}},
        {"MenuType2", {.label = "Choose"}},
        {"MenuConfiguration", {.label = "Touch"}},
        {"MenuBack", {.label = "Touch"}},
        {"Publish", {.label = "Touch"}},
        {"WizardBack", {.label = "Touch"}},
        {"SpecificationScreen", {.label = "Enter"}},
        {"VideoPlayer", {.label = "Enter"}},
        {"AddRecord", {.label = "Touch"}},
        {"SaveRecord", {.label = "Touch"}},
        {"Slider", {.label = "Slide"}},
    };
    for (const auto& [name, example] : valueEditors) table[name] = valueEditorScreen(example);
    return table;
  }();
  return screens;
}

const std::map<std::string, std::vector<std::string>>& tutorialSteps() {
  static const auto steps = [] {
    std::map<std::string, std::vector<std::string>> table{
        {"welcome", {"Main0"}},
        {"apps_list", {"Main2", "Main3", "Main4", "Main5"}},
        {"step_1", {"GeneralInfo"}},
        {"step_2", {"ColorScheme1", "ColorScheme2"}},
        {"color", {"ColorScheme1", "ColorScheme2"}},
        {"step_3", {"Icon"}},
        {"icon_and_background_image", {"Icon"}},
        {"splash", {"Splash"}},
        {"background", {"Background"}},
        {"step_4", {"Background"}},
        {"step_5", {"MenuType"}},
        {"menu_style", {"MenuType"}},
        {"step_51", {"MenuType2"}},
        {"step_6", {"MenuConfiguration", "MenuBack"}},
        {"publish", {"Publish"}},
        {"drawer", {"Main6"}},
        {"tabReleased", {"WizardBack"}},
        {"tabReleased2", {"SpecificationScreen"}},
        {"VideoPlayer", {"VideoPlayer"}},
        {"AddRecord", {"AddRecord"}},
        {"SaveRecord", {"SaveRecord"}},
        {"selection", {"Slider"}},
        {"preview", {}},
    };
    for (const auto& [name, example] : valueEditors) table[name] = {name};
    return table;
  }();
  return steps;
}

}  // namespace zelvo
