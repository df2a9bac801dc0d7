#include "frame/tutorial_screens.h"

namespace zelvo {
namespace {

/// The editors of web pages and feeds, each with an example of its address. Each is a step too.
constexpr std::pair<const char*, const char*> addressEditors[] = {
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

/// The builder still covers the drawer's right edge.
constexpr Rect uncoveredPart{0, 0, 0.82, 1};
constexpr Rect middleStyle{0.24, 0, 0.52, 1};
constexpr Rect thumbnailStrip{0, 0.5, 1, 0.5};

}  // namespace

const std::map<std::string, TutorialScreen>& tutorialScreens() {
  static const auto screens = [] {
    constexpr auto round = TutorialScreen::Spot::Round;
    std::map<std::string, TutorialScreen> table{
        {"Main0", {"Welcome", "create", round}},
        {"Main1", {"Touch", "", round}},
        {"Main2", {"Touch", "app_1"}},
        {"Main3", {"Slide", "app_1"}},
        {"Main4", {"Slide", "app_1"}},
        {"Main5", {"Touch", "create", round}},
        {"Main6", {.label = "View", .control = "drawer_screens_&_actions", .part = uncoveredPart}},
        {"Main8", {"Touch", "panel"}},
        {"GeneralInfo", {"Enter", "appName"}},
        {"ColorScheme1", {"Choose", "color_wheel", round}},
        {"ColorScheme2", {"Touch", "color_center", round}},
        {"Icon", {"Choose", "select_icon"}},
        {"Splash", {"Choose", "select_background"}},
        {"Background", {"Choose", "select_background"}},
        {"MenuType", {"Slide", "swipe_menu"}},
        {"MenuType2", {.label = "Choose", .control = "swipe_menu", .part = middleStyle}},
        {"MenuConfiguration", {"Touch", "slot_1"}},
        {"MenuBack", {"Touch", "home_back"}},
        {"Publish", {"Touch", "home_options"}},
        {"WizardBack", {"Touch", "back"}},
        {"SpecificationScreen", {"Enter", "label"}},
        {"VideoPlayer", {"Enter", "address"}},
        {"AddRecord", {"Touch", "new_record"}},
        {"SaveRecord", {"Touch", "save"}},
        {"Slider", {.label = "Slide", .control = "template_picker", .part = thumbnailStrip}},
        {"NewSMS", {"Enter", "number"}},
        {"NewEmail", {"Enter", "to"}},
    };
    for (const auto& [name, example] : addressEditors) {
      table[name] = {.label = "Enter", .control = "address", .example = example};
    }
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
        {"NewSMS", {"NewSMS"}},
        {"NewEmail", {"NewEmail"}},
        {"preview", {}},
    };
    for (const auto& [name, example] : addressEditors) table[name] = {name};
    return table;
  }();
  return steps;
}

}  // namespace zelvo
