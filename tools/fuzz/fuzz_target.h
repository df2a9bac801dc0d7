// Something that reads outside data, and real inputs to begin from.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace zelvo {

/// In a file, the label is the first line and the bytes are the rest.
struct FuzzInput {
  static FuzzInput parse(std::string_view file);
  std::string file() const { return label + '\n' + bytes; }

  /// Tells the target where the bytes go. It is never mutated.
  std::string label;
  std::string bytes;
};

class FuzzTarget {
 public:
  /// The readers: "archive", "backend", "document" and "reply". Throws for any other name.
  static std::unique_ptr<FuzzTarget> named(std::string_view name);

  virtual ~FuzzTarget() = default;

  virtual std::vector<FuzzInput> seeds() = 0;
  /// Any exception is a finding. Answers whether the input was accepted, which shows how deep a run reaches.
  virtual bool run(const FuzzInput& input) = 0;

  /// Runs the input, and ends the process with the finding if it throws, so that whatever runs it keeps
  /// the input that did it.
  bool runOrAbort(const FuzzInput& input);

 protected:
  static void require(bool holds, const char* otherwise) {
    if (!holds) throw std::runtime_error(otherwise);
  }
};

std::unique_ptr<FuzzTarget> makeDocumentTarget();
std::unique_ptr<FuzzTarget> makeArchiveTarget();
std::unique_ptr<FuzzTarget> makeReplyTarget();
std::unique_ptr<FuzzTarget> makeBackendTarget();

}  // namespace zelvo
