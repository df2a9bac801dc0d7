#include "base/data_table.h"

#include <fmt/core.h>

#include "base/file_seam.h"
#include "base/json.h"
#include "base/scrambler.h"

namespace zelvo {
namespace {

constexpr std::string_view damagedMark = ".damaged-";

std::string plainText(const std::string& stored, DataTable::Form form) {
  return form == DataTable::Form::Scrambled ? codificadorDrevik1::decode(stored) : stored;
}

struct Decoding {
  DataTable::Form form;
  DataTable::Holds holds;
};

std::optional<Json> recordIn(const std::optional<std::string>& stored, Decoding decoding) {
  if (!stored) return std::nullopt;
  auto record = parseJson(plainText(*stored, decoding.form));
  const bool isArray = decoding.holds == DataTable::Holds::Array;
  if (!record || (isArray ? !record->is_array() : !record->is_object())) return std::nullopt;
  return record;
}

/// Runs where the file is written, just before: the decoding and the old file may take a while. Whatever
/// keeps the old file from being read, it is kept.
bool keepAsideIfDamaged(const Path& file, Decoding decoding) {
  std::error_code error;
  if (!std::filesystem::exists(file, error) || recordIn(readFile(file), decoding)) return true;
  for (int number = 1;; ++number) {
    const Path aside = fmt::format("{}{}{}", file.string(), damagedMark, number);
    if (std::filesystem::exists(aside, error)) continue;
    if (seamFailure(file) != 0) return false;
    std::filesystem::rename(file, aside, error);
    return !error;
  }
}

}  // namespace

std::vector<std::string> DataTable::damagedCopies(const Path& file) {
  const std::string prefix = file.filename().string().append(damagedMark);
  std::vector<std::string> names;
  std::error_code error;
  for (std::filesystem::directory_iterator entry(file.parent_path(), error);
       !error && entry != std::filesystem::end(entry); entry.increment(error)) {
    std::string name = entry->path().filename().string();
    if (name.starts_with(prefix)) names.push_back(std::move(name));
  }
  return names;
}

std::optional<Json> DataTable::load() const {
  return recordIn(files_->read(file_), {form_, holds_});
}

std::optional<FileWrite> DataTable::writeOf(const Json& record, Known known) const {
  const bool scrambled = form_ == Form::Scrambled;
  std::string text = toJsonText(record, scrambled ? JsonCharset::PrintableAscii : JsonCharset::Utf8);
  const FileAccess access = scrambled ? FileAccess::OwnerOnly : FileAccess::Shared;
  // Every file here was synced before it took its name, so one that holds this text needs nothing. That
  // spares a sync to the many saves that change nothing.
  if (known == Known::Nothing && !files_->isWriting(file_)) {
    const auto old = readFile(file_);
    // A write that failed and is kept for a retry is newer than the file, so it is written over.
    const bool isCurrent = old && plainText(*old, form_) == text && files_->read(file_) == old;
    if (isCurrent && hasAccess(access)) return std::nullopt;
  }
  return FileWrite{.file = file_,
                   .bytes = scrambled ? codificadorDrevik1::encode(text) : std::move(text),
                   .access = access,
                   .check = [decoding = Decoding{form_, holds_}](const FileWrite& write) {
                     return parseJson(plainText(write.bytes, decoding.form)) &&
                            keepAsideIfDamaged(write.file, decoding);
                   }};
}

void DataTable::save(const Json& record, Lifetime lifetime, std::function<void(WriteResult)> done,
                     Known known) const {
  const auto newest = [saves = saves_, number = ++*saves_,
                       done = guarded(lifetime, std::move(done))](WriteResult written) {
    if (number == *saves) done(written);
  };
  auto write = writeOf(record, known);
  if (!write) return files_->afterWrites(file_, lifetime, [newest] { newest(WriteResult::Written); });
  files_->write(std::move(*write), lifetime, newest);
}

WriteResult DataTable::saveNow(const Json& record) const {
  if (files_->isWriting(file_)) files_->finish();
  const auto write = writeOf(record);
  return write ? perform(*write) : WriteResult::Written;
}

bool DataTable::hasAccess(FileAccess access) const {
  constexpr auto others = std::filesystem::perms::group_all | std::filesystem::perms::others_all;
  std::error_code error;
  const auto permissions = std::filesystem::status(file_, error).permissions();
  return !error && (access == FileAccess::Shared || (permissions & others) == std::filesystem::perms::none);
}

}  // namespace zelvo
