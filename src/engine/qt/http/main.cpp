// libzelvo_http.so: the HTTP client's transfers, made with Qt Network.
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkProxyFactory>
#include <QNetworkReply>
#include <QTcpSocket>
#include <algorithm>
#include <array>
#include <optional>

#include "engine/http_network.h"
#include "engine/qt/conversions.h"

namespace zelvo {
namespace {

/// The system's resolver may ask a name server about "localhost" (when the hosts file lacks it, say), so the
/// name never reaches it: it stands for 127.0.0.1.
bool isLocalhost(const QString& host) {
  return host.compare("localhost", Qt::CaseInsensitive) == 0 ||
         host.compare("localhost.", Qt::CaseInsensitive) == 0;
}

/// "localhost", 127.0.0.0/8 or ::1: a host that no name server is asked about.
bool isLoopback(const QString& host) {
  return isLocalhost(host) || QHostAddress(host).isLoopback();
}

/// Points a request for "localhost" at 127.0.0.1, while the server and the certificate check still see the
/// name. A server that listens on ::1 alone isn't reached by that name.
void connectDirectly(QNetworkRequest& request, const QUrl& url) {
  if (!isLocalhost(url.host())) return;
  QUrl direct = url;
  direct.setHost(QHostAddress(QHostAddress::LocalHost).toString());
  request.setUrl(direct);
  const QString port = url.port() == -1 ? QString() : ':' + QString::number(url.port());
  request.setRawHeader("Host", (url.host(QUrl::FullyEncoded) + port).toLatin1());
  request.setPeerVerifyName(url.host());
}

constexpr std::array redirectStatuses{301, 302, 303, 307, 308};
/// A chain of redirections longer than this is a loop.
constexpr int redirectionLimit = 10;

/// The system's proxy could never reach a host on this machine.
class DirectOnLoopback final : public QNetworkProxyFactory {
  QList<QNetworkProxy> queryProxy(const QNetworkProxyQuery& query) override {
    if (isLoopback(query.peerHostName())) return {QNetworkProxy::NoProxy};
    return systemProxyForQuery(query);
  }
};

/// One request or probe. It ends once, by its outcome, by its time limit or with its caller's lifetime, and
/// takes its Qt object with it.
class Transfer final : public QObject {
 public:
  Transfer(QObject& owner, const HttpLoop& loop, Lifetime lifetime, int& pending)
      : QObject(&owner), loop_(loop), scope_(std::move(lifetime)), limit_(scope_.lifetime()) {
    ++pending;
    scope_.lifetime().onEnd([this, &pending] {
      --pending;
      deleteLater();
    });
  }

  /// Calls `expired` unless this is called again, or the transfer ends, within `limit`.
  void limitTo(Duration limit, Callback expired) { loop_.after(limit_.restart(), limit, std::move(expired)); }

  void finish(const Callback& report) {
    if (!scope_.alive()) return;
    scope_.end();
    loop_.dispatch(report);
  }

  /// Calls `stalled` once the reply has made no progress for the stall limit, or has grown past the size
  /// limit. Qt's own threads may drop what it connects a reply's signals to, so that holds nothing of ours.
  void follow(QNetworkReply& reply, Callback stalled) {
    stalled_ = std::move(stalled);
    progressed(0);
    connect(&reply, &QNetworkReply::uploadProgress, this, &Transfer::uploaded);
    connect(&reply, &QNetworkReply::downloadProgress, this, &Transfer::progressed);
  }

 private:
  void uploaded() { progressed(0); }

  void progressed(qint64 bytes) {
    const Duration limit = bytes > static_cast<qint64>(Http::replySizeLimit) ? 0ms : Http::stallLimit;
    limitTo(limit, stalled_);
  }

  const HttpLoop& loop_;
  Scope scope_;
  Scope limit_;
  Callback stalled_;
};

/// QUrl rewrites a query's escapes ("%2e" to ".", "%c3" to "%C3") and can't be told not to. The one part of
/// the request line that Qt sends untouched is a custom verb, so that carries the whole line, and what Qt
/// appends to it becomes the value of a header that nobody reads.
QNetworkReply* postVerbatim(QNetworkAccessManager& manager, QNetworkRequest request, const QByteArray& query,
                            const QByteArray& body) {
  request.setUrl(request.url().adjusted(QUrl::RemoveQuery));
  request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
  const QByteArray path = request.url().path(QUrl::FullyEncoded).toLatin1();
  const QByteArray target = (path.isEmpty() ? "/" : path) + '?' + query;
  return manager.sendCustomRequest(request, "POST " + target + " HTTP/1.1\r\nX-Path:", body);
}

/// Redirections are followed here rather than by Qt, so that each address passes the same checks as the
/// first.
QNetworkReply* start(QNetworkAccessManager& manager, const QUrl& url, const HttpRequest& request) {
  QNetworkRequest outgoing(url);
  connectDirectly(outgoing, url);
  outgoing.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
  if (request.method != HttpRequest::Method::Get) {
    outgoing.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
  }
  for (const auto& [name, value] : request.headers) {
    outgoing.setRawHeader(QByteArray::fromStdString(name), QByteArray::fromStdString(value));
  }
  const QByteArray body = QByteArray::fromStdString(request.body);
  if (request.method == HttpRequest::Method::Post) {
    const QByteArray query = QByteArray::fromStdString(request.url.substr(request.url.find('?') + 1));
    const bool rewritten = url.hasQuery() && url.query(QUrl::FullyEncoded).toLatin1() != query;
    const bool fitsInLine =
        std::ranges::all_of(query, [](char byte) { return byte > ' ' && byte <= '~' && byte != '#'; });
    return rewritten && fitsInLine ? postVerbatim(manager, outgoing, query, body)
                                   : manager.post(outgoing, body);
  }
  if (request.method == HttpRequest::Method::Put) return manager.put(outgoing, body);
  return manager.get(outgoing);
}

/// Where a reply sends its request next, if it is a redirection that may be followed: never from https to
/// plain http, and a 303, or a 301 or 302 of a POST, as a GET without its body.
std::optional<HttpRequest> redirection(QNetworkReply& reply, const QUrl& from, const HttpRequest& request) {
  if (reply.error() != QNetworkReply::NoError && reply.error() < QNetworkReply::ContentAccessDenied) {
    return std::nullopt;
  }
  const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  const QByteArray location = reply.rawHeader("Location");
  if (std::ranges::find(redirectStatuses, status) == redirectStatuses.end() || location.isEmpty()) {
    return std::nullopt;
  }
  const QUrl target = from.resolved(QUrl::fromEncoded(location));
  if (from.scheme() == "https" && target.scheme() != "https") return std::nullopt;
  HttpRequest next = request;
  next.url = target.toString(QUrl::FullyEncoded).toStdString();
  if (status == 303 || ((status == 301 || status == 302) && request.method == HttpRequest::Method::Post)) {
    next.method = HttpRequest::Method::Get;
    next.body.clear();
    std::erase_if(next.headers, [](const auto& header) { return header.first == "Content-Type"; });
  }
  return next;
}

HttpReply outcomeOf(QNetworkReply& reply) {
  // Qt numbers the failures of the connection itself below those that an error status stands for.
  const bool broken =
      reply.error() != QNetworkReply::NoError && reply.error() < QNetworkReply::ContentAccessDenied;
  if (broken) return {};
  return {reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), reply.readAll().toStdString()};
}

/// Sends one request of a transfer, and the next one wherever its reply redirects it.
void fetch(QNetworkAccessManager& manager, Reach reach, Transfer& owner, const HttpRequest& request,
           int redirectionsLeft, const std::function<void(const HttpReply&)>& finish) {
  // Qt would also read "file:" addresses, and an address may come from a document.
  const QUrl url(toQt(request.url));
  if ((url.scheme() != "http" && url.scheme() != "https") ||
      (reach == Reach::Loopback && !isLoopback(url.host()))) {
    return owner.limitTo(0ms, [finish] { finish({}); });
  }

  QNetworkReply* reply = start(manager, url, request);
  reply->setParent(&owner);
  owner.follow(*reply, [finish] { finish({}); });
  QObject::connect(
      reply, &QNetworkReply::finished, &owner,
      [&manager, reach, &owner, reply, url, request, redirectionsLeft, finish] {
        reply->deleteLater();
        if (auto next = redirection(*reply, url, request)) {
          if (redirectionsLeft == 0) return finish({});
          return fetch(manager, reach, owner, *next, redirectionsLeft - 1, finish);
        }
        finish(outcomeOf(*reply));
      },
      Qt::QueuedConnection);
}

}  // namespace

class QtNetwork final : public HttpNetwork {
 public:
  QtNetwork(HttpLoop loop, Reach reach) : loop_(std::move(loop)), reach_(reach) {
    manager_.setProxyFactory(new DirectOnLoopback);
  }

  void send(Lifetime lifetime, const HttpRequest& request,
            std::function<void(const HttpReply&)> done) override {
    auto* transfer = new Transfer(transfers_, loop_, std::move(lifetime), pending_);
    // The handlers below are copied, and a completion may hold much: a whole document, say.
    const auto finish =
        [transfer, done = std::make_shared<const std::function<void(const HttpReply&)>>(std::move(done))](
            const HttpReply& outcome) { transfer->finish([&] { callIfSet(*done, outcome); }); };
    fetch(manager_, reach_, *transfer, request, redirectionLimit, finish);
  }

  void probe(Lifetime lifetime, const std::string& host, int port, Duration limit,
             std::function<void(bool reached)> done) override {
    auto* transfer = new Transfer(transfers_, loop_, std::move(lifetime), pending_);
    const auto finish = [transfer, done = std::move(done)](bool reached) {
      return [=] { transfer->finish([&] { done(reached); }); };
    };
    if (reach_ == Reach::Loopback && !isLoopback(toQt(host))) return transfer->limitTo(0ms, finish(false));
    auto* socket = new QTcpSocket(transfer);
    socket->setProxy(QNetworkProxy::NoProxy);
    QObject::connect(socket, &QTcpSocket::connected, transfer, finish(true), Qt::QueuedConnection);
    QObject::connect(socket, &QTcpSocket::errorOccurred, transfer, finish(false), Qt::QueuedConnection);
    transfer->limitTo(limit, finish(false));
    const QString name = toQt(host);
    if (isLocalhost(name)) {
      socket->connectToHost(QHostAddress(QHostAddress::LocalHost), static_cast<quint16>(port));
    } else {
      socket->connectToHost(name, static_cast<quint16>(port));
    }
  }

  int pendingCount() const override { return pending_; }

 private:
  HttpLoop loop_;
  Reach reach_;
  int pending_ = 0;
  QNetworkAccessManager manager_;
  /// Declared last, so that the transfers go before the manager of their replies.
  QObject transfers_;
};

extern "C" Q_DECL_EXPORT MakeHttpNetwork zelvoMakeHttpNetwork;

void zelvoMakeHttpNetwork(HttpLoop loop, Reach reach, std::unique_ptr<HttpNetwork>& result) {
  result = std::make_unique<QtNetwork>(std::move(loop), reach);
}

}  // namespace zelvo
