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
  if (!parseJson(text)) return false;
  const FileAccess access = scrambled ? FileAccess::OwnerOnly : FileAccess::Shared;
  // Every file here was synced before it took its name, so one that holds this text needs nothing. That
  // spares a sync, which can take a frame, to the many saves that change nothing.
  const auto old = readFile(file_);
  if (old && (scrambled ? codificadorDrevik1::decode(*old) : *old) == text && hasAccess(access)) return true;
  return keepAsideIfDamaged() &&
         writeFile(file_, scrambled ? codificadorDrevik1::encode(text) : text, access);
}

bool DataTable::hasAccess(FileAccess access) const {
  constexpr auto others = std::filesystem::perms::group_all | std::filesystem::perms::others_all;
  std::error_code error;
  const auto permissions = std::filesystem::status(file_, error).permissions();
  return !error && (access == FileAccess::Shared || (permissions & others) == std::filesystem::perms::none);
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
