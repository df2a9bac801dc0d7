// Reads a mail from the outbox as a mail client does, with Python's mail parser, so that the tests hold the
// backend's mail to the standards rather than to a reader of our own.
#pragma once

#include <string>
#include <vector>

#include "base/files.h"

namespace zelvo {

struct ReadMail {
  std::string from;
  std::string to;
  std::string date;
  std::string messageId;
  std::string mimeVersion;
  std::string contentType;
  std::string charset;
  std::string transferEncoding;
  /// Decoded, as a client shows them, the text's lines ending in "\n".
  std::string subject;
  std::string text;
  /// What the parser found amiss; none in a well-formed mail.
  std::vector<std::string> defects;
};

/// Throws when the parser can't read the file at all.
ReadMail readMail(const Path& file);
/// The newest mail in the folder, by the time in its name.
Path newestMailIn(const Path& folder);

}  // namespace zelvo
