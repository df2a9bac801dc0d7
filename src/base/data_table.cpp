#include "base/data_table.h"

#include <fmt/core.h>

#include "base/json.h"
#include "base/scrambler.h"

namespace zelvo {

std::optional<Json> DataTable::load() const {
  const auto text = readFile(file_);
  if (!text) return std::nullopt;
  auto record = parseJson(form_ == Form::Scrambled ? codificadorDrevik1::decode(*text) : *text);
  if (!record || !record->is_structured()) return std::nullopt;
  return record;
}

bool DataTable::save(const Json& record) const {
  const bool scrambled = form_ == Form::Scrambled;
  const std::string text = toJsonText(record, scrambled ? JsonCharset::PrintableAscii : JsonCharset::Utf8);
  if (!parseJson(text) || !keepAsideIfDamaged()) return false;
  return scrambled ? writeFile(file_, codificadorDrevik1::encode(text), FileAccess::OwnerOnly)
                   : writeFile(file_, text);
}

bool DataTable::keepAsideIfDamaged() const {
  std::error_code error;
  if (!std::filesystem::is_regular_file(file_, error) || load()) return true;
  for (int number = 1;; ++number) {
    const Path aside = fmt::format("{}.damaged-{}", file_.string(), number);
    if (std::filesystem::exists(aside, error)) continue;
    std::filesystem::rename(file_, aside, error);
    return !error;
  }
}

}  // namespace zelvo
