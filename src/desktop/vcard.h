// Reads the names, telephone numbers and e-mail addresses of a vCard file, which stands in for the phone's
// contacts.
#pragma once

#include <string_view>
#include <vector>

#include "engine/platform.h"

namespace zelvo {

std::vector<Contact> parseVCards(std::string_view text);

}  // namespace zelvo
