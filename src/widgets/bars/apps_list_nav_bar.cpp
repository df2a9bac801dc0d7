/*
 * Lays out a centred title between two buttons and passes the caller's callbacks on to them. The
 * title starts empty and setTitle() replaces its text; the buttons stay as the constructor made
 * them.
 */
#include "widgets/bars/apps_list_nav_bar.h"

#include "frame/frame.h"
#include "frame/texts.h"
#include "widgets/buttons/buttons.h"

namespace zelvo {
namespace {

constexpr double middle = TOPNAVBAR / 2;
// The title sits 5 above the middle line on which the buttons are placed.
constexpr Point titleCenter{contentWidth / 2, middle - 5};
constexpr const char* menuGlyph = "\uE219";
constexpr double menuGlyphSize = 44;
constexpr Size menuArea{46, TOPNAVBAR};
constexpr double menuLeft = 15;
constexpr ButtonColors tints{colors::white, Color::grey(0.6)};

}  // namespace

// title_ is a reference, so the text has to be made in the initializer list; the Group base is
// complete by then and can take it as a child. The options come by value, so that the callbacks
// can be moved into the buttons.
KSAppsListNavBar::KSAppsListNavBar(Frame& frame, Options options)
    : Group(frame.stage), title_(navBarText(*this, {.text = ""})) {
  title_.setAnchor(anchors::center);
  // With its anchor at the centre, the title stays centred here whatever length setTitle() gives
  // it.
  title_.setPosition(titleCenter);
  newButtonWithImage(frame, *this,
                     {.image = "assets/images/createAnApp.png",
                      .colors = tints,
                      .size = {TOPNAVBAR, TOPNAVBAR},
                      .button = {.onRelease = std::move(options.onCreate),
                                 .at = {contentWidth, middle},
                                 .anchor = anchors::right,
                                 .id = "create"}});
  newButtonWithIcon(frame, *this,
                    {.text = menuGlyph,
                     .font = FONT10,
                     .fontSize = menuGlyphSize,
                     .colors = tints,
                     .size = menuArea,
                     .button = {.onRelease = std::move(options.onMenu),
                                .at = {menuLeft, middle},
                                .anchor = anchors::left,
                                .id = "menu"}});
}

void KSAppsListNavBar::setTitle(const std::string& title) {
  title_.setText(title);
}

}  // namespace zelvo
