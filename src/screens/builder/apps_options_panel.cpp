#include "screens/builder/apps_options_panel.h"

#include "engine/web_view.h"
#include "frame/frame.h"
#include "frame/settings.h"
#include "frame/tutorial.h"

namespace zelvo {
namespace {

constexpr const char* tutorialButton = "tutorial";
/// How much lower than the screen a page is.
constexpr double pageMargin = 160;

}  // namespace

KSOptionsPanel::KSOptionsPanel(Frame& frame)
    : OptionsPanelButtons(
          frame, {.buttons = {{tutorialButton, "tutorial_mode"}, {"faq", "faq"}}, .preventAutoClose = true}),
      frame_(frame) {
  showTutorialState();
  released.connect(*this, [this](const std::string& id) {
    frame_.audioController.play(Sound::Touch);
    if (id != tutorialButton) return showPage(frame_.settings.faqUrl());
    frame_.tutorial.setOn(!frame_.tutorial.isOn());
    showTutorialState();
  });
  closed.connect(*this, [this] {
    // A panel that closed only to come up again with a page is already on its way.
    if (!isBusy()) closePage();
  });
}

void KSOptionsPanel::showTutorialState() {
  button(1).setHighlighted(frame_.tutorial.isOn());
}

void KSOptionsPanel::showPage(const std::string& url) {
  if (isBusy() || close([this, url] { showPage(url); })) return;
  const double height = frame_.metrics.H - pageMargin;
  setHeight(height);
  setWebViewOn(true);
  setButtonsHidden(true);
  // Made only now, because the first web view of a run is slow to start.
  if (!page_) {
    page_ = view().add<WebView>({.size = {contentWidth, height}, .anchor = anchors::topLeft, .id = "page"});
  }
  page_->request(url);
  open();
}

void KSOptionsPanel::closePage() {
  setHeight();
  setWebViewOn(false);
  setButtonsHidden(false);
  if (page_) page_->remove();
}

}  // namespace zelvo
