#include "desktop/vcard.h"

#include "base/text.h"

namespace zelvo {

std::vector<Contact> parseVCards(std::string_view text) {
  // A line that begins with white space continues the one before it.
  const std::string unfolded = replaceAll(replaceAll(replaceAll(text, "\r", ""), "\n ", ""), "\n\t", "");

  std::vector<Contact> contacts;
  for (const std::string& line : split(unfolded, '\n')) {
    const auto colon = line.find(':');
    if (colon == std::string::npos) continue;
    // "item1.TEL;TYPE=CELL" is the property TEL, in a group and with a parameter.
    const std::string head = toUpper(line.substr(0, colon));
    const std::string property = split(split(head, ';').front(), '.').back();
    const std::string value = replaceAll(replaceAll(trim(line.substr(colon + 1)), "\\,", ","), "\\;", ";");

    if (property == "BEGIN") contacts.emplace_back();
    if (contacts.empty() || value.empty()) continue;
    Contact& contact = contacts.back();
    if (property == "FN") {
      contact.name = value;
    } else if (property == "EMAIL") {
      contact.emails.push_back(value);
    } else if (property == "TEL") {
      const bool isMobile = head.find("CELL") != std::string::npos;
      contact.phones.insert(isMobile ? contact.phones.begin() : contact.phones.end(),
                            replaceAll(value, "tel:", ""));
    }
  }
  return contacts;
}

}  // namespace zelvo
