// The module that holds the web engine; see web_pane.h.

#include <QPointer>
#include <QTimer>
#include <QWebEngineLoadingInfo>
#include <QWebEngineNewWindowRequest>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineView>

#include "desktop/qt/web/emoji_pictures.h"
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

/// The page that stands for one that can't be reached. It is shown from a data address, which the app never
/// hears of; its button goes to the address again as a link.
constexpr const char* unreachablePage = R"(<!DOCTYPE html>
<html lang="%1"><head><meta charset="utf-8"><meta name="viewport" content="width=device-width, initial-scale=1">
<style>
body { margin: 0; padding: 72px 28px; font: 16px/1.45 Roboto, "WenQuanYi Micro Hei", sans-serif; color: #333; background: white; }
h1 { margin: 0 0 12px; font-size: 22px; font-weight: 600; color: #222; }
p { margin: 0 0 12px; }
.address { color: #888; font-size: 13px; overflow-wrap: anywhere; }
a { display: inline-block; margin-top: 20px; padding: 12px 22px; border-radius: 22px; background: #c0206e;
    color: white; text-decoration: none; font-weight: 600; }
</style></head>
<body><h1>%2</h1><p>%3</p><p class="address">%4</p><a href="%5">%6</a></body></html>)";

/// Failures of the network rather than of the page, which says for itself what went wrong.
bool isUnreachable(const QWebEngineLoadingInfo& info) {
  switch (info.errorDomain()) {
    case QWebEngineLoadingInfo::ConnectionErrorDomain:
    case QWebEngineLoadingInfo::CertificateErrorDomain:
    case QWebEngineLoadingInfo::DnsErrorDomain:
    case QWebEngineLoadingInfo::HttpErrorDomain:
    case QWebEngineLoadingInfo::FtpErrorDomain: return true;
    default: return false;
  }
}

bool isStandIn(const QUrl& url) {
  return url.scheme() == QLatin1String("data");
}

class Page final : public QWebEnginePage {
 public:
  Page(QObject& parent, WebPaneListener listener) : QWebEnginePage(&parent), listener_(std::move(listener)) {
    settings()->setAttribute(QWebEngineSettings::ErrorPageEnabled, false);
    connect(this, &QWebEnginePage::urlChanged, this, [this](const QUrl& url) {
      // A change of the fragment alone asks nobody's leave.
      if (isStandIn(url)) return;
      if (std::exchange(lastUrl_, url) != url) report(WebEvent::Kind::Other, url);
    });
    connect(this, &QWebEnginePage::loadingChanged, this, [this](const QWebEngineLoadingInfo& info) {
      ++load_;
      const bool standIn = isStandIn(info.url());
      switch (info.status()) {
        case QWebEngineLoadingInfo::LoadStartedStatus: listener_.busy(true); break;
        case QWebEngineLoadingInfo::LoadSucceededStatus:
          if (!standIn) report(WebEvent::Kind::Loaded, url());
          awaitPaint(load_, paintPollLimit);
          break;
        case QWebEngineLoadingInfo::LoadFailedStatus:
          if (standIn) return listener_.busy(false);
          report(WebEvent::Kind::Failed, info.url());
          if (isUnreachable(info)) return showUnreachable(info.url());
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
    if (!isMainFrame || isStandIn(url)) return true;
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

  void showUnreachable(const QUrl& url) {
    const auto word = [this](std::string_view key) {
      return QString::fromStdString(listener_.word(key)).toHtmlEscaped();
    };
    const QString address = url.toDisplayString().toHtmlEscaped();
    setHtml(QString::fromUtf8(unreachablePage)
                .arg(profile()->httpAcceptLanguage().section(',', 0, 0).toHtmlEscaped(),
                     word("page_unreachable"), word("page_unreachable_text"), address,
                     url.toString(QUrl::FullyEncoded).toHtmlEscaped(), word("try_again")));
  }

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
  // The engine takes in its schemes as it starts, with the first view.
  static const bool schemesRegistered = (registerEmojiPictureScheme(), true);
  Q_UNUSED(schemesRegistered);
  auto* view = new QWebEngineView(&parent);
  view->setPage(new Page(*view, listener));
  view->settings()->setAttribute(QWebEngineSettings::ShowScrollBars, false);
  view->setContextMenuPolicy(Qt::NoContextMenu);
  result = {view,
            [view](const QUrl& url, const QString& language) {
              // Every view shares the one profile, and each load asks in the app's language of the moment.
              view->page()->profile()->setHttpAcceptLanguage(language);
              view->load(url);
            },
            [view](double factor) { view->setZoomFactor(factor); },
            [view](EmojiPainter painter) { drawEmojiOf(*view->page(), std::move(painter)); }};
}

}  // namespace zelvo
