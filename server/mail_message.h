// A message as mail carries it: the headers and the MIME body that any mail client reads in every language.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zelvo::server {

struct MailMessage {
  /// Whoever sends it, such as "Zelvo <no-reply@example.org>".
  std::string from;
  std::string to;
  std::string subject;
  /// Plain text, lines ending in "\n".
  std::string text;
  /// Seconds since the start of 1970.
  std::int64_t time = 0;
  /// Unique for each message, with the sender's domain after the "@".
  std::string id;
};

/// The message in the Internet message format with MIME: lines end in CRLF, a subject outside ASCII is made
/// of encoded words, and the UTF-8 body is carried as base64, so a client that reads only ASCII takes it
/// whole.
std::string writtenMail(const MailMessage& message);

/// The domain that the backend's mail comes from: the host of its public address, an IP address in brackets.
std::string mailDomainOf(std::string_view address);

}  // namespace zelvo::server
