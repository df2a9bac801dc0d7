// Looks at everything in a data folder.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "base/files.h"

namespace zelvo {

// The keys are relative to the folder, so the maps of two folders can be compared directly.
inline std::map<Path, std::string> filesIn(const Path& folder) {
  std::map<Path, std::string> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file()) files[entry.path().lexically_relative(folder)] = readFile(entry).value();
  }
  return files;
}

// Searches the whole relative path, so a file inside a folder named with ".draft" counts too.
inline std::vector<Path> draftsIn(const Path& folder) {
  std::vector<Path> drafts;
  for (const auto& [file, bytes] : filesIn(folder)) {
    if (file.string().find(".draft") != std::string::npos) drafts.push_back(file);
  }
  return drafts;
}

}  // namespace zelvo
