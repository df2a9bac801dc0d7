// The fields that content objects and list rows can have, and the keys under which they are stored.
#pragma once

#include <optional>
#include <string_view>

namespace zelvo {

enum class FieldKey {
  Account,
  Body,
  Category,
  Cc,
  Code,
  CodeType,
  Currency,
  Date,
  Description,
  Email,
  Facebook,
  Icon,
  Image,
  LastName,
  LinkTo,
  Name,
  Number,
  Parameters,
  Price,
  Subject,
  Time,
  TimeText,
  Title,
  To,
  Twitter,
  Url,
  UserId,
  Video,
  VideoId,
};

/// The stored key, which is also the id of the field's input in a form.
std::string_view keyOf(FieldKey field);
std::optional<FieldKey> fieldWithKey(std::string_view key);

}  // namespace zelvo
