/*
 * Translates fields to their stored keys and back through a single table.
 */
#include "document/field_key.h"

#include "document/enum_names.h"

namespace zelvo {
namespace {

// The order must follow `FieldKey`. A wrong number of names doesn't compile, but two swapped names
// do, and would store fields under each other's keys.
constexpr EnumNames<FieldKey::VideoId> keys{
    "account",     "body",       "category", "cc",      "code",    "codetype",  "currency", "date",
    "description", "email",      "facebook", "icon",    "image",   "lastname",  "link_to",  "name",
    "number",      "parameters", "price",    "subject", "time",    "time_text", "title",    "to",
    "twitter",     "url",        "user_id",  "video",   "video_id"};

}  // namespace

std::string_view keyOf(FieldKey field) {
  return keys[field];
}

std::optional<FieldKey> fieldWithKey(std::string_view key) {
  return keys.find(key);
}

}  // namespace zelvo
