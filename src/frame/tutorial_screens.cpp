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

using Place = TutorialScreen::Place;
constexpr auto round = TutorialScreen::Spot::Round;

// The words keep clear of the spot in the design. On a screen of another height, where they would run into
// it, the coach mark sets them beside the spot instead.
const TutorialScreen createButton{.image = "Create",
                                  .labelCoordinates = {320, 380},
                                  .messageCoordinates = {320, 500},
                                  .spotCoordinates = {564, 44, 72, 72},
                                  .spot = round,
                                  .control = "create"};
const TutorialScreen firstApp{.image = "AppRow",
                              .labelCoordinates = {320, 380},
                              .messageCoordinates = {320, 500},
                              .spotCoordinates = {2, 120, 636, 200},
                              .control = "app_1"};
const TutorialScreen bottomPanel{.image = "Panel",
                                 .imageReferencePoint = Place::Bottom,
                                 .labelCoordinates = {320, 720},
                                 .messageCoordinates = {320, 1000},
                                 .spotCoordinates = {2, 1063, 636, 43},
                                 .control = "panel"};
const TutorialScreen firstField{.image = "FirstField",
                                .labelCoordinates = {320, 300},
                                .messageCoordinates = {320, 405},
                                .spotCoordinates = {2, 120, 636, 90}};
const TutorialScreen addressField{.image = "Address",
                                  .labelCoordinates = {320, 300},
                                  .messageCoordinates = {320, 405},
                                  .spotCoordinates = {2, 118, 636, 100},
                                  .control = "address"};
const TutorialScreen pictureFrame{.image = "PictureFrame",
                                  .imageReferencePoint = Place::Center,
                                  .labelCoordinates = {320, 880},
                                  .messageCoordinates = {320, 1010},
                                  .spotCoordinates = {147, 328.5, 346, 512},
                                  .control = "select_background"};

TutorialScreen with(TutorialScreen screen, std::string label, std::string control = {}) {
  screen.label = std::move(label);
  if (!control.empty()) screen.control = std::move(control);
  return screen;
}

}  // namespace

const std::map<std::string, TutorialScreen>& tutorialScreens() {
  static const auto screens = [] {
    std::map<std::string, TutorialScreen> table{
        {"Main0", with(createButton, "Welcome")},
        {"Main1",
         {.image = "Main1",
          .label = "Touch",
          .imageReferencePoint = Place::Center,
          .labelCoordinates = {320, 760},
          .messageCoordinates = {320, 900},
          .spotCoordinates = {230, 478.5, 180, 180},
          .spot = round}},
        {"Main2", with(firstApp, "Touch")},
        {"Main3", with(firstApp, "Slide")},
        {"Main4", with(firstApp, "Slide")},
        {"Main5", with(createButton, "Touch")},
        {"Main6",
         {.image = "Drawer",
          .label = "View",
          .labelCoordinates = {320, 700},
          .messageCoordinates = {320, 880},
          .spotCoordinates = {2, 540, 530.8, 99},
          .control = "drawer_screens_&_actions",
          .part = uncoveredPart}},
        {"Main8", with(bottomPanel, "Touch")},
        {"GeneralInfo",
         {.image = "AppName",
          .label = "Enter",
          .labelCoordinates = {320, 300},
          .messageCoordinates = {320, 405},
          .spotCoordinates = {2, 150, 636, 60},
          .control = "appName"}},
        {"ColorScheme1",
         {.image = "ColorWheel",
          .label = "Choose",
          .imageReferencePoint = Place::Center,
          .labelCoordinates = {320, 180},
          .messageCoordinates = {320, 390},
          .spotCoordinates = {37, 499.5, 566, 566},
          .spot = round,
          .control = "color_wheel"}},
        {"ColorScheme2",
         {.image = "ColorCenter",
          .label = "Touch",
          .imageReferencePoint = Place::Center,
          .labelCoordinates = {320, 330},
          .messageCoordinates = {320, 480},
          .spotCoordinates = {200, 662.5, 240, 240},
          .spot = round,
          .control = "color_center"}},
        {"Icon",
         {.image = "IconButton",
          .label = "Choose",
          .imageReferencePoint = Place::Center,
          .labelCoordinates = {320, 450},
          .messageCoordinates = {320, 620},
          .spotCoordinates = {248, 844.5, 144, 144},
          .control = "select_icon"}},
        {"Splash", with(pictureFrame, "Choose")},
        {"Background", with(pictureFrame, "Choose")},
        {"MenuType",
         {.image = "MenuStyles",
          .label = "Slide",
          .imageReferencePoint = Place::Center,
          .labelCoordinates = {320, 880},
          .messageCoordinates = {320, 1010},
          .spotCoordinates = {2, 336.5, 636, 496},
          .control = "swipe_menu"}},
        {"MenuType2",
         {.image = "MiddleStyle",
          .label = "Choose",
          .imageReferencePoint = Place::Center,
          .labelCoordinates = {320, 880},
          .messageCoordinates = {320, 1010},
          .spotCoordinates = {145.6, 328.5, 348.8, 512},
          .control = "swipe_menu",
          .part = middleStyle}},
        {"MenuConfiguration",
         {.image = "FirstSlot",
          .label = "Touch",
          .labelCoordinates = {320, 380},
          .messageCoordinates = {320, 500},
          .spotCoordinates = {29, 138.8, 166, 166.2},
          .control = "slot_1"}},
        {"MenuBack",
         {.image = "HomeBack",
          .label = "Touch",
          .labelCoordinates = {320, 200},
          .messageCoordinates = {320, 290},
          .spotCoordinates = {532, 2, 106, 86},
          .control = "home_back"}},
        {"Publish", with(bottomPanel, "Touch", "home_options")},
        {"WizardBack",
         {.image = "WizardBack",
          .label = "Touch",
          .labelCoordinates = {320, 200},
          .messageCoordinates = {320, 290},
          .spotCoordinates = {2, 32, 83, 96},
          .control = "back"}},
        {"SpecificationScreen",
         {.image = "LinkLabel",
          .label = "Enter",
          .labelCoordinates = {320, 220},
          .messageCoordinates = {320, 310},
          .spotCoordinates = {116, 2, 346, 127},
          .control = "label"}},
        {"VideoPlayer",
         {.image = "VideoAddress",
          .label = "Enter",
          .labelCoordinates = {320, 310},
          .messageCoordinates = {320, 420},
          .spotCoordinates = {2, 133, 636, 100},
          .control = "address"}},
        {"AddRecord",
         {.image = "NewRecord",
          .label = "Touch",
          .labelCoordinates = {320, 380},
          .messageCoordinates = {320, 500},
          .spotCoordinates = {2, 180, 636, 124},
          .control = "new_record"}},
        {"SaveRecord",
         {.image = "SaveRecord",
          .label = "Touch",
          .imageReferencePoint = Place::Bottom,
          .labelCoordinates = {320, 700},
          .messageCoordinates = {320, 960},
          .spotCoordinates = {62, 999, 576, 136},
          .control = "save"}},
        {"Slider",
         {.image = "Thumbnails",
          .label = "Slide",
          .imageReferencePoint = Place::Bottom,
          .labelCoordinates = {320, 150},
          .messageCoordinates = {320, 500},
          .spotCoordinates = {2, 556.5, 636, 578.5},
          .control = "template_picker",
          .part = thumbnailStrip}},
        {"NewSMS", with(firstField, "Enter", "number")},
        {"NewEmail", with(firstField, "Enter", "to")},
    };
    for (const auto& [name, example] : addressEditors) {
      TutorialScreen screen = with(addressField, "Enter");
      screen.example = example;
      table[name] = std::move(screen);
    }
    for (auto& [name, screen] : table) {
      if (screen.message.empty()) screen.message = name;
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
