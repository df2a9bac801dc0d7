/*
 * Turns a message into the text of a mail, headers first and then the body, with nothing but ASCII
 * added for the subject and body whatever their language. Both go through the same base64 step but
 * are split differently: the subject before encoding, at character boundaries, because each
 * encoded word is decoded by itself; the body after encoding, at any place, because its lines are
 * joined before decoding. The domain for message ids is worked out separately, from the backend's
 * public address.
 */
#include "server/mail_message.h"

#include <QByteArray>
#include <QDateTime>
#include <QUrl>
#include <algorithm>
#include <string_view>

#include "base/text.h"

namespace zelvo::server {
namespace {

constexpr std::string_view lineEnd = "\r\n";
/// Bytes in one encoded word: 52 characters of base64, so that a word stays within 75 characters and the line
/// that holds it, "Subject: " included, within 76.
constexpr std::size_t wordBytes = 39;
/// Characters of base64 on one line of the body.
constexpr qsizetype bodyLineLength = 76;

bool isAscii(std::string_view text) {
  return std::ranges::all_of(text, [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

std::string base64(std::string_view bytes) {
  return QByteArray(bytes.data(), std::ssize(bytes)).toBase64().toStdString();
}

/// A subject outside ASCII becomes encoded words on folded lines, each word whole characters.
std::string encodedSubject(std::string_view subject) {
  if (isAscii(subject)) return std::string(subject);
  std::string words;
  while (!subject.empty()) {
    const std::string piece = cutToBytes(subject, wordBytes);
    // The space after the line end marks a folded header; without it the next word would be read
    // as a new header line.
    if (!words.empty()) words += std::string(lineEnd) + " ";
    words += "=?UTF-8?B?" + base64(piece) + "?=";
    subject.remove_prefix(piece.size());
  }
  return words;
}

std::string encodedBody(const std::string& text) {
  // Going through "\n" first keeps a line end that is CRLF already from becoming "\r\r\n":
  // "a\r\nb\n" ends as "a\r\nb\r\n".
  const std::string canonical = replaceAll(replaceAll(text, "\r\n", "\n"), "\n", "\r\n");
  const std::string encoded = base64(canonical);
  std::string lines;
  // 100 bytes make 136 characters, so lines of 76 and 60; an empty text makes no line at all.
  for (std::size_t start = 0; start < encoded.size(); start += bodyLineLength) {
    lines += encoded.substr(start, bodyLineLength);
    lines += lineEnd;
  }
  return lines;
}

std::string mailDate(std::int64_t time) {
  return QDateTime::fromSecsSinceEpoch(time, Qt::UTC).toString(Qt::RFC2822Date).toStdString();
}

}  // namespace

std::string writtenMail(const MailMessage& message) {
  std::string mail;
  const auto header = [&mail](std::string_view name, std::string_view value) {
    mail += std::string(name) + ": " + std::string(value) + std::string(lineEnd);
  };
  header("From", message.from);
  header("To", message.to);
  header("Date", mailDate(message.time));
  header("Message-ID", "<" + message.id + ">");
  header("Subject", encodedSubject(message.subject));
  header("MIME-Version", "1.0");
  header("Content-Type", "text/plain; charset=UTF-8");
  header("Content-Transfer-Encoding", "base64");
  // The empty line ends the headers; whatever follows is body.
  mail += lineEnd;
  mail += encodedBody(message.text);
  return mail;
}

std::string mailDomainOf(std::string_view address) {
  const QString host = QUrl(QString::fromUtf8(address.data(), std::ssize(address))).host();
  if (host.isEmpty()) return "localhost";
  const bool isNumeric = std::ranges::all_of(host, [](QChar c) { return c.isDigit() || c == '.'; });
  if (isNumeric) return "[" + host.toStdString() + "]";
  // QUrl gives an IPv6 host without its brackets, so "::1" becomes "[IPv6:::1]".
  if (host.contains(':')) return "[IPv6:" + host.toStdString() + "]";
  return host.toStdString();
}

}  // namespace zelvo::server
