/*
 * Hands a mail file to a Python script and turns the JSON that it prints into a ReadMail. The
 * interpreter and the script come from build-time macros, and the mail's path is the one argument.
 * Both functions report trouble by throwing, so a test never goes on with a half-read mail.
 */
#include "support/mail_reader.h"

#include <cstdio>
#include <memory>
#include <stdexcept>

#include "base/json.h"

namespace zelvo {

ReadMail readMail(const Path& file) {
  const std::string command =
      std::string("'") + ZELVO_PYTHON + "' '" + ZELVO_READ_MAIL + "' '" + file.string() + "'";
  // With pclose as the deleter, the child process is waited for on every way out, exceptions
  // included. Its exit status isn't looked at: a failed run shows as output that isn't JSON.
  const std::unique_ptr<FILE, decltype(&pclose)> pipe(popen(command.c_str(), "r"), pclose);
  if (!pipe) throw std::runtime_error("the mail parser can't be started");
  std::string output;
  // An int, since a char couldn't tell the byte 0xFF from EOF.
  for (int byte = 0; (byte = std::fgetc(pipe.get())) != EOF;) output += static_cast<char>(byte);
  const auto read = parseJson(output);
  if (!read) throw std::runtime_error("the mail parser couldn't read " + file.string());
  const Json& fields = *read;
  // at() throws on a key that the script left out, so a lost field can't pass for an empty one.
  return {.from = fields.at("from"),
          .to = fields.at("to"),
          .date = fields.at("date"),
          .messageId = fields.at("message_id"),
          .mimeVersion = fields.at("mime_version"),
          .contentType = fields.at("content_type"),
          .charset = fields.at("charset"),
          .transferEncoding = fields.at("transfer_encoding"),
          .subject = fields.at("subject"),
          .text = fields.at("text"),
          .defects = fields.at("defects").get<std::vector<std::string>>()};
}

Path newestMailIn(const Path& folder) {
  Path newest;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    // A folder is listed in no particular order, so the names are compared as text; the times in
    // them must sort that way, as "0930" does before "1015".
    if (newest.empty() || entry.path().filename() > newest.filename()) newest = entry.path();
  }
  if (newest.empty()) throw std::runtime_error("no mail in " + folder.string());
  return newest;
}

}  // namespace zelvo
