/*
 * Checks the mails that the backend writes by reading them back with a separate mail reader. Two
 * tests build a message themselves and pass it through a file in the scratch folder, and a third
 * takes the one that a password reset leaves in the outbox. The raw bytes are checked as well as
 * the parsed fields, since a tolerant reader could hide a bad line end. The last test needs no
 * backend, only an address.
 */
#include <algorithm>

#include <gmock/gmock.h>

#include "base/files.h"
#include "base/text.h"
#include "server/backend_fixture.h"
#include "server/mail_message.h"
#include "server/page_files.h"
#include "support/mail_reader.h"

namespace zelvo::server {
namespace {

using testing::IsEmpty;
using testing::MatchesRegex;

bool isAscii(std::string_view text) {
  // Where char is signed, a byte such as 0xE6 is -26 and would pass as below 0x80 without the
  // cast.
  return std::ranges::all_of(text, [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

class ServerMail : public BackendTest {
 protected:
  ReadMail readBack(const MailMessage& message) const {
    const Path file = folder / "message.eml";
    // Each call uses the same file name, so a message must be read before the next is written.
    EXPECT_TRUE(writeFile(file, writtenMail(message)));
    return readMail(file);
  }
};

TEST_F(ServerMail, AResetMailReadsBackWholeInEveryLanguage) {
  for (const char* language : {"en", "es", "fr", "de", "it", "pt", "sv", "cn", "ru"}) {
    SCOPED_TRACE(language);
    const std::string subject = pageWord(language, "mail.reset_subject");
    const std::string text = replaceAll(pageWord(language, "mail.reset_text"), "{link}",
                                        "http://127.0.0.1:8206/password/reset?token=0a1b2c");
    const ReadMail mail = readBack({.from = "Zelvo <no-reply@[127.0.0.1]>",
                                    .to = "maker@example.org",
                                    .subject = subject,
                                    .text = text,
                                    .time = 1798627351,
                                    .id = "0a1b2c@[127.0.0.1]"});
    EXPECT_THAT(mail.defects, IsEmpty());
    EXPECT_EQ(mail.subject, subject);
    // The reader gives the text with a final line feed: "abc" is expected as "abc\n", and "abc\n"
    // as it is.
    EXPECT_EQ(mail.text, text.ends_with('\n') ? text : text + "\n");
    EXPECT_EQ(mail.contentType, "text/plain");
    EXPECT_EQ(mail.charset, "utf-8");
  }
}

TEST_F(ServerMail, ALongSubjectIsFoldedIntoWordsOfWholeCharacters) {
  // 72 three-byte characters and a four-byte one make a subject for several encoded words, whose limit in
  // bytes doesn't fall between characters.
  std::string subject = "Zelvo ";
  // The whole comes to 6 + 24 * 9 + 4 + 4 = 230 bytes, too much for one line.
  for (int i = 0; i < 24; ++i) subject += "新密码";
  subject += "😀 end";
  const MailMessage message{.from = "Zelvo <no-reply@apps.example.org>",
                            .to = "maker@example.org",
                            .subject = subject,
                            .text = "One line.\nAnother.",
                            .time = 0,
                            .id = "1@apps.example.org"};
  const std::string written = writtenMail(message);
  const std::string head = written.substr(0, written.find("\r\n\r\n"));
  for (std::string line : split(head, '\n')) {
    // Splitting at the line feed leaves the CR, which doesn't count towards the 76.
    if (line.ends_with('\r')) line.pop_back();
    // A line that holds encoded words may be no longer than 76 characters.
    EXPECT_LE(line.size(), 76U) << line;
    EXPECT_TRUE(isAscii(line)) << line;
  }
  EXPECT_EQ(readBack(message).subject, subject);
}

TEST_F(ServerMail, TheOutboxHoldsAMailThatTheStandardsAllow) {
  // Called for the mail it causes; the link itself isn't needed.
  resetLink();
  const Path file = newestMailIn(options.dataFolder / "outbox");
  const std::string written = readFile(file).value();
  // Every line ends in CRLF, and no byte outside ASCII stands in the mail.
  EXPECT_EQ(replaceAll(written, "\r\n", "").find('\n'), std::string::npos);
  // With the pairs gone, any CR or LF left stood alone: "a\r\nb\r" leaves "ab\r".
  EXPECT_EQ(replaceAll(written, "\r\n", "").find('\r'), std::string::npos);
  EXPECT_TRUE(isAscii(written));

  const ReadMail mail = readMail(file);
  EXPECT_THAT(mail.defects, IsEmpty());
  EXPECT_EQ(mail.mimeVersion, "1.0");
  EXPECT_EQ(mail.transferEncoding, "base64");
  EXPECT_EQ(mail.from, "Zelvo <no-reply@[127.0.0.1]>");
  EXPECT_THAT(mail.messageId, MatchesRegex("<[0-9a-f]+@\\[127\\.0\\.0\\.1\\]>"));
  EXPECT_THAT(mail.date, MatchesRegex("[A-Z][a-z][a-z], [0-9]+ [A-Z][a-z][a-z] 20[0-9][0-9] .* [+-]0000"));
  EXPECT_EQ(mail.subject, pageWord("en", "mail.reset_subject"));
}

TEST(MailDomain, IsTheHostOfThePublicAddress) {
  EXPECT_EQ(mailDomainOf("https://apps.example.org/base"), "apps.example.org");
  EXPECT_EQ(mailDomainOf("http://127.0.0.1:8206"), "[127.0.0.1]");
  // The port goes, and an IPv6 address gets a tag inside its brackets, so "IPv6:" and "::1" make
  // three colons in a row.
  EXPECT_EQ(mailDomainOf("http://[::1]:8206"), "[IPv6:::1]");
}

}  // namespace
}  // namespace zelvo::server
