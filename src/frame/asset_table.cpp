/*
 * Parses a JSON file, taking one that can't be read as empty text, and throws when no table
 * results.
 */
#include "frame/asset_table.h"

#include <stdexcept>

#include "base/json.h"

namespace zelvo {

Json readAssetTable(const Path& file) {
  auto table = parseJson(readFile(file).value_or(""));
  if (!table) throw std::runtime_error("can't read " + file.string());
  return std::move(*table);
}

}  // namespace zelvo
