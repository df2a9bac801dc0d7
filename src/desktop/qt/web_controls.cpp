/*
 * Shows a web page as a native widget on the screen, through a module that is loaded at run time
 * and fills in a pane of callbacks. Places, loads and emoji pictures go down through that pane,
 * while the page's events and its busy state come back through the listener. Each control keeps
 * its own share of two counts on the screen, of web views and of loading pages, which
 * RemoteControl reads.
 */
#include "desktop/qt/web_controls.h"

#include "base/module.h"
#include "desktop/qt/screen.h"
#include "desktop/qt/web_pane.h"

namespace zelvo {
namespace {

/// A page is laid out as on a phone 400 points wide, however large the window is.
constexpr double unitsPerPagePixel = 1.6;

// The cast checks nothing: the module's function must keep exactly the signature of MakeWebPane.
MakeWebPane& loadModule() {
  return *reinterpret_cast<MakeWebPane*>(moduleEntry("libzelvo_web.so", makeWebPaneName));
}

class PaneControl final : public WebControl {
 public:
  PaneControl(Screen& screen, Listener listener, WebSurroundings surroundings)
      : screen_(screen), language_(std::move(surroundings.language)) {
    const auto busy = [this](bool busy) { setLoading(busy); };
    loadModule()(screen,
                 {.report = scope_.lifetime().guard(std::move(listener)),
                  .openOutside = std::move(surroundings.openOutside),
                  .busy = scope_.lifetime().guard(busy),
                  .word = std::move(surroundings.word)},
                 pane_);
    // Otherwise mouse events that the view ignores would go on to the screen, its parent.
    pane_.widget->setAttribute(Qt::WA_NoMousePropagation);
    pane_.widget->hide();
    ++screen_.webViews;
  }

  ~PaneControl() override {
    // Gives back this control's share of the count when it goes in the middle of a load.
    setLoading(false);
    --screen_.webViews;
    pane_.widget->hide();
    pane_.widget->deleteLater();
  }

  void place(std::optional<Rect> box) override {
    // At 0.5 widget pixels to a unit the zoom is 0.8, so a view 640 units wide is 320 pixels and
    // lays its page out 400 wide.
    const double zoom = screen_.unit() * unitsPerPagePixel;
    if (zoom != std::exchange(zoom_, zoom)) pane_.setZoom(zoom);
    screen_.place(*pane_.widget, box);
  }
  void load(const std::string& url) override { open(QUrl(QString::fromStdString(url))); }
  void loadFile(const Path& file) override { open(QUrl::fromLocalFile(QString::fromStdString(file))); }
  void drawEmojiWith(EmojiArtist artist) override {
    pane_.drawEmojiWith([artist = std::move(artist)](const QString& sequence, int height) {
      const QList<uint> codePoints = sequence.toUcs4();
      return QByteArray::fromStdString(artist(std::u32string(codePoints.begin(), codePoints.end()), height));
    });
  }

 private:
  void open(const QUrl& url) {
    // Counts as loading at once, before the engine reports a start, so that a caller who asks
    // straight after sees it. An invalid address doesn't count.
    setLoading(url.isValid());
    pane_.load(url, QString::fromStdString(language_()));
  }

  // Adds 1, 0 or -1: a second busy(true) in a row changes nothing, so one control counts for one
  // page at most.
  void setLoading(bool loading) { screen_.loadingPages += loading - std::exchange(loading_, loading); }

  Screen& screen_;
  std::function<std::string()> language_;
  WebPane pane_;
  double zoom_ = 1;
  bool loading_ = false;
  // Declared last and so destroyed first, before the members that the guarded callbacks use.
  Scope scope_;
};

}  // namespace

std::unique_ptr<WebControl> makeQtWebControl(Screen& screen, WebControl::Listener listener,
                                             WebSurroundings surroundings) {
  return std::make_unique<PaneControl>(screen, std::move(listener), std::move(surroundings));
}

}  // namespace zelvo
