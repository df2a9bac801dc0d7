/*
 * Builds requests and passes them to a network object from a separately loaded module. The
 * constructor starts loading on another thread, and the first send or probe makes the object
 * through network(). A download is a send whose reply is checked before it reaches the disk.
 */
#include "engine/http.h"

#include <QUuid>

#include <fmt/core.h>

#include "base/module.h"
#include "base/text.h"
#include "engine/bitmap.h"
#include "engine/http_network.h"

namespace zelvo {

HttpRequest HttpRequest::multipart(std::string url, const FilePart& part) {
  const std::string boundary = QUuid::createUuid().toString(QUuid::Id128).toStdString();
  const auto quoted = [](const std::string& name) {
    // A raw quote or line break would end the quoted name early, so a"b.png is sent as a%22b.png.
    return replaceAll(replaceAll(replaceAll(name, "\"", "%22"), "\r", "%0D"), "\n", "%0A");
  };
  return {.method = Method::Post,
          .url = std::move(url),
          .headers = {{"Content-Type", "multipart/form-data; boundary=" + boundary}},
          .body = fmt::format("--{0}\r\nContent-Disposition: form-data; name=\"{1}\"; filename=\"{2}\"\r\n"
                              "Content-Type: {3}\r\n\r\n{4}\r\n--{0}--\r\n",
                              boundary, quoted(part.name), quoted(part.filename), part.mimeType, part.bytes)};
}

Http::Http(Loop& loop, Reach reach)
    : loop_(loop), reach_(reach), module_(std::async(std::launch::async, [] {
        return reinterpret_cast<MakeHttpNetwork*>(moduleEntry("libzelvo_http.so", makeHttpNetworkName));
      })) {}

Http::~Http() = default;

HttpNetwork& Http::network() {
  // The object is made once and then reused. If loading threw, get() throws the same exception
  // again at the next request. The callbacks hold the loop by reference, so it must outlive them.
  if (!network_) {
    // A request made before the module has loaded waits for it here.
    module_.get()(
        {.after = [&loop = loop_](Lifetime lifetime, Duration delay,
                                  Callback callback) { loop.after(lifetime, delay, std::move(callback)); },
         .dispatch = [&loop = loop_](const Callback& event) { loop.dispatch(event); }},
        reach_, network_);
  }
  return *network_;
}

int Http::pendingCount() const {
  // Doesn't go through network(), which could block until the module has loaded. Before the first
  // request there is nothing to count.
  return network_ ? network_->pendingCount() : 0;
}

void Http::send(Lifetime lifetime, const HttpRequest& request, std::function<void(const HttpReply&)> done) {
  network().send(std::move(lifetime), request, std::move(done));
}

void Http::download(Lifetime lifetime, const std::string& url, Path file,
                    std::function<void(bool saved)> done) {
  send(std::move(lifetime), {.url = url},
       [this, file = std::move(file), done = std::move(done)](const HttpReply& reply) {
         const bool isPicture = reply.isSuccess() && Bitmap::isPicture(reply.body);
         const WriteResult written = isPicture ? writeFile(file, reply.body) : WriteResult::Failed;
         // Emitted only when a good picture couldn't be written. A 404 or a web page just passes
         // false to `done`.
         if (isPicture && !written) writeFailed.emit(written);
         callIfSet(done, static_cast<bool>(written));
       });
}

void Http::probe(Lifetime lifetime, const std::string& host, int port, Duration limit,
                 std::function<void(bool reached)> done) {
  network().probe(std::move(lifetime), host, port, limit, std::move(done));
}

}  // namespace zelvo
