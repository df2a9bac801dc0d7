/*
 * Starts a real backend for each test, registers a maker with one app, and supplies the helpers
 * that the server tests share. Some add the app's id to a call, others read what the backend sends
 * out: mails from the outbox folder and the data inside a page.
 */
#include "server/backend_fixture.h"

#include <QBuffer>
#include <QImage>
#include <stdexcept>

#include "support/mail_reader.h"

namespace zelvo::server {

std::string pictureFile(int width, int height, const char* format, unsigned argb) {
  QImage picture(width, height, QImage::Format_ARGB32);
  // A new QImage has undefined pixels, so it is filled before it is saved.
  picture.fill(argb);
  QBuffer buffer;
  picture.save(&buffer, format);
  return buffer.data().toStdString();
}

BackendTest::BackendTest() {
  restart();
  // Keeps the port that the first start settled on, so later restarts serve the same addresses.
  options.port = backend.port();
  maker = WireClient(backend.url());
  maker.registerUser();
  app = maker.createApp("Bakery");
}

void BackendTest::restart() {
  // Throws because the constructor calls this too, where the ASSERT macros can't be used.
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

Json BackendTest::uploadToApp(std::string_view operation, const std::string& part, const std::string& file,
                              Pairs pairs) const {
  pairs.emplace_back("UserAppGuid", app);
  return maker.upload(operation, pairs, part, file);
}

std::string BackendTest::resetLink() const {
  const Path outbox = options.dataFolder / "outbox";
  // With older mails gone, the newest one is the answer to this request.
  clearFolder(outbox);
  EXPECT_THAT(WireClient(backend.url()).call("PasswordReset", {{"UserEmail", "maker@example.org"}}),
              isGranted());
  const ReadMail mail = readMail(newestMailIn(outbox));
  EXPECT_EQ(mail.to, "maker@example.org");
  const auto start = mail.text.find(backend.url());
  // The link runs from the backend's address to the end of its line, or of the text if no line
  // break follows.
  return mail.text.substr(start, mail.text.find('\n', start) - start);
}

std::string BackendTest::servicesAddress(const WireClient& user, const std::string& token) const {
  return backend.url() + "/appuser/loginfromapp?userguid=" + user.userGuid() + "&userappguid=" + app +
         "&devicetoken=" + token;
}

Json BackendTest::dataOfPage(const std::string& url) {
  // As a browser does, this ends the element at the first closing tag, wherever that stands.
  const std::string page = fetch(url).body;
  // Data begins after the first closing bracket that follows the type. Text that can't be parsed
  // gives a null value.
  const auto start = page.find('>', page.find("application/json")) + 1;
  return parseJson(page.substr(start, page.find("</script", start) - start)).value_or(Json());
}

}  // namespace zelvo::server
