#include "server/backend_fixture.h"

#include <cstdio>
#include <memory>
#include <stdexcept>

#include <QBuffer>
#include <QImage>

namespace zelvo::server {

std::string pictureFile(int width, int height, const char* format, unsigned argb) {
  QImage picture(width, height, QImage::Format_ARGB32);
  picture.fill(argb);
  QBuffer buffer;
  picture.save(&buffer, format);
  return buffer.data().toStdString();
}

std::string outputOf(const std::string& command) {
  const std::unique_ptr<FILE, decltype(&pclose)> pipe(popen(command.c_str(), "r"), pclose);
  std::string output;
  for (int byte = 0; (byte = std::fgetc(pipe.get())) != EOF;) output += static_cast<char>(byte);
  return output;
}

BackendTest::BackendTest() {
  restart();
  options.port = backend.port();
  maker = WireClient(backend.url());
  maker.registerUser();
  app = maker.createApp("Bakery");
}

void BackendTest::restart() {
  if (const auto failure = backend.start(options)) throw std::runtime_error(*failure);
}

WireClient BackendTest::stranger() const {
  WireClient client(backend.url());
  client.registerUser("stranger@example.org");
  return client;
}

Json BackendTest::onApp(std::string_view operation, Pairs pairs) const {
  pairs.emplace_back("UserAppGuid", app);
  return maker.call(operation, pairs);
}

Json BackendTest::uploadToApp(std::string_view operation, const std::string& part, const std::string& file, Pairs pairs) const {
  pairs.emplace_back("UserAppGuid", app);
  return maker.upload(operation, pairs, part, file);
}

Json BackendTest::dataOfPage(const std::string& url) {
  // As a browser does, this ends the element at the first closing tag, wherever that stands.
  const std::string page = fetch(url).body;
  const auto start = page.find('>', page.find("application/json")) + 1;
  return parseJson(page.substr(start, page.find("</script", start) - start)).value_or(Json());
}

}  // namespace zelvo::server
