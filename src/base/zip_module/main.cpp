// The module that holds libzip; see zip_codec.h.

#include <algorithm>
#include <memory>

#include <zip.h>

#include "base/zip_codec.h"

namespace zelvo::zip {
namespace {

// Bounds the number of entries separately, because empty files and folders add nothing to the
// bytes that `sizeLimit` counts.
constexpr zip_int64_t entryLimit = 10'000;

using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;
using Source = std::unique_ptr<zip_source_t, decltype(&zip_source_free)>;
using File = std::unique_ptr<zip_file_t, decltype(&zip_fclose)>;

// The 0 tells libzip not to free the buffer. It isn't copied either, so `bytes` must outlive the
// source.
Source sourceOver(std::string_view bytes) {
  return {zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr), zip_source_free};
}

/// The archive takes a reference of its own to `source`.
Archive open(const Source& source, int flags) {
  // On success the archive takes over the caller's reference, so one more is added for `source` to
  // release. On failure nothing was taken, and nothing is added.
  Archive archive(source ? zip_open_from_source(source.get(), flags, nullptr) : nullptr, zip_discard);
  if (archive) zip_source_keep(source.get());
  return archive;
}

/// Reads to the end, counting what really comes out: the sizes that an archive declares can lie.
template <class Read>
std::optional<std::string> readAll(Read read, std::size_t sizeLimit) {
  std::string bytes;
  char block[1 << 16];
  while (const zip_int64_t count = read(block, sizeof block)) {
    // A negative count is a read error. The limit is tested before the block is appended, so
    // `bytes` never grows past it.
    if (count < 0 || bytes.size() + count > sizeLimit) return std::nullopt;
    bytes.append(block, count);
  }
  return bytes;
}

std::optional<std::string> compressEntries(const std::vector<Entry>& entries) {
  const Source output = sourceOver({});
  Archive archive = open(output, ZIP_TRUNCATE);
  if (!archive) return std::nullopt;
  for (const Entry& entry : entries) {
    const Source input = sourceOver(entry.bytes);
    if (zip_file_add(archive.get(), entry.name.c_str(), input.get(), ZIP_FL_ENC_UTF_8) < 0) {
      return std::nullopt;
    }
    // Adding takes over the reference only when it succeeds, so the extra one comes after the
    // check.
    zip_source_keep(input.get());
  }
  // The contents are read only now, so `entries` must last until here. A successful close frees
  // the archive, which must then be released rather than discarded; after a failed one it is still
  // ours to discard.
  if (zip_close(archive.get()) != 0) return std::nullopt;
  std::ignore = archive.release();

  // The reference kept by `open` lets `output` survive the close; it now holds the finished
  // archive.
  if (zip_source_open(output.get()) != 0) return std::nullopt;
  return readAll([&](char* block, std::size_t size) { return zip_source_read(output.get(), block, size); },
                 SIZE_MAX);
}

std::optional<std::vector<Entry>> uncompressEntries(std::string_view archive, std::size_t sizeLimit) {
  const Source source = sourceOver(archive);
  const Archive opened = open(source, ZIP_RDONLY);
  if (!opened || archive.empty()) return std::nullopt;
  const zip_int64_t count = zip_get_num_entries(opened.get(), 0);
  if (count > entryLimit) return std::nullopt;

  std::vector<Entry> entries;
  for (zip_int64_t index = 0; index < count; ++index) {
    const char* name = zip_get_name(opened.get(), index, 0);
    const File file(zip_fopen_index(opened.get(), index, 0), zip_fclose);
    if (!name || !file) return std::nullopt;
    if (std::string_view(name).ends_with('/')) continue;
    auto content =
        readAll([&](char* block, std::size_t size) { return zip_fread(file.get(), block, size); }, sizeLimit);
    if (!content) return std::nullopt;
    // The limit is for all files together: of 100 bytes a file of 60 leaves 40, and a second of 50
    // is refused.
    sizeLimit -= content->size();
    entries.push_back({name, std::move(*content)});
  }
  return entries;
}

}  // namespace
}  // namespace zelvo::zip

// `extern "C"` keeps the name unmangled and gives the constant external linkage. The name must
// match `codecName`.
extern "C" __attribute__((visibility("default"))) const zelvo::zip::Codec zelvoZipCodec{
    .compress = zelvo::zip::compressEntries, .uncompress = zelvo::zip::uncompressEntries};
