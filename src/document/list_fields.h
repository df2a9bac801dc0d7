// The fields that the rows of lists are made of. The schemas of the lists combine them.
#pragma once

#include <string>
#include <string_view>

#include "document/field_rule.h"

namespace zelvo::listFields {

/// The group of a name in an alphabetical list: its first character, in upper case.
std::string groupLetter(std::string_view name);

/// The first field of most rows, and of every button.
FieldRule title();
FieldRule icon(int position);
FieldRule image(int position, ImageStyle style);

FieldRules sorted();
FieldRules grouped();
FieldRules contact();
FieldRules product();
FieldRules events();
FieldRules description();
FieldRules questionAndAnswer();

/// The optional fields that the smart lists add to a contact and to a simple row.
FieldRules contactDetails();
FieldRules projectDetails();

}  // namespace zelvo::listFields
