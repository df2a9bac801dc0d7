// The module that holds the web engine; see web_pane.h.

#include <QPointer>
#include <QTimer>
#include <QWebEngineLoadingInfo>
#include <QWebEngineNewWindowRequest>
#include <QWebEnginePage>
#include <QWebEngineSettings>
#include <QWebEngineView>

#include "desktop/qt/web_pane.h"

namespace zelvo {
namespace {

/// How often a page that has loaded is asked whether it has painted yet, and for how long: a page that is
/// hidden never paints.
constexpr int paintPollMs = 15;
constexpr int paintPollLimit = 100;

std::string textOf(const QUrl& url) {
  return url.toString(QUrl::FullyEncoded).toStdString();
}

class Page final : public QWebEnginePage {
 public:
  Page(QObject& parent, WebPaneListener listener) : QWebEnginePage(&parent), listener_(std::move(listener)) {
    connect(this, &QWebEnginePage::urlChanged, this, [this](const QUrl& url) {
      // A change of the fragment alone asks nobody's leave.
      if (std::exchange(lastUrl_, url) != url) report(WebEvent::Kind::Other, url);
    });
    connect(this, &QWebEnginePage::loadingChanged, this, [this](const QWebEngineLoadingInfo& info) {
      ++load_;
      switch (info.status()) {
        case QWebEngineLoadingInfo::LoadStartedStatus: listener_.busy(true); break;
        case QWebEngineLoadingInfo::LoadSucceededStatus:
          report(WebEvent::Kind::Loaded, url());
          awaitPaint(load_, paintPollLimit);
          break;
        case QWebEngineLoadingInfo::LoadFailedStatus:
          report(WebEvent::Kind::Failed, info.url());
          listener_.busy(false);
          break;
        case QWebEngineLoadingInfo::LoadStoppedStatus: listener_.busy(false); break;
      }
    });
    connect(this, &QWebEnginePage::newWindowRequested, this,
            [this](const QWebEngineNewWindowRequest& request) {
              if (request.isUserInitiated()) listener_.openOutside(textOf(request.requestedUrl()));
            });
  }

 protected:
  bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override {
    if (!isMainFrame) return true;
    if (!QStringList{"http", "https", "file", "about"}.contains(url.scheme())) {
      if (type == NavigationTypeLinkClicked) listener_.openOutside(textOf(url));
      return false;
    }
    lastUrl_ = url;
    report(type == NavigationTypeLinkClicked     ? WebEvent::Kind::Link
           : type == NavigationTypeFormSubmitted ? WebEvent::Kind::Form
                                                 : WebEvent::Kind::Other,
           url);
    return true;
  }

  // Qt's own dialogs would run a nested event loop, and a page's console is not our output.
  void javaScriptAlert(const QUrl&, const QString&) override {}
  bool javaScriptConfirm(const QUrl&, const QString&) override { return false; }
  bool javaScriptPrompt(const QUrl&, const QString&, const QString&, QString*) override { return false; }
  QStringList chooseFiles(FileSelectionMode, const QStringList&, const QStringList&) override { return {}; }
  void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString&, int, const QString&) override {
  }

 private:
  void report(WebEvent::Kind kind, const QUrl& url) const { listener_.report({kind, textOf(url)}); }

  /// The web engine ignores input until a page's first paint, which the page's own paint timing tells.
  void awaitPaint(int load, int triesLeft) {
    const QPointer<Page> self(this);
    runJavaScript("performance.getEntriesByType('paint').length",
                  [self, load, triesLeft](const QVariant& paints) {
                    if (!self || self->load_ != load) return;
                    if (paints.toInt() > 0 || triesLeft == 0) return self->listener_.busy(false);
                    QTimer::singleShot(paintPollMs, self, [self, load, triesLeft] {
                      if (self && self->load_ == load) self->awaitPaint(load, triesLeft - 1);
                    });
                  });
  }

  WebPaneListener listener_;
  QUrl lastUrl_;
  /// Counts the changes of loading, so that a late answer about an earlier load is ignored.
  int load_ = 0;
};

}  // namespace

extern "C" Q_DECL_EXPORT MakeWebPane zelvoMakeWebPane;

void zelvoMakeWebPane(QWidget& parent, const WebPaneListener& listener, WebPane& result) {
  auto* view = new QWebEngineView(&parent);
  view->setPage(new Page(*view, listener));
  view->settings()->setAttribute(QWebEngineSettings::ShowScrollBars, false);
  view->setContextMenuPolicy(Qt::NoContextMenu);
  result = {view, [view](const QUrl& url) { view->load(url); },
            [view](double factor) { view->setZoomFactor(factor); }};
}

}  // namespace zelvo
