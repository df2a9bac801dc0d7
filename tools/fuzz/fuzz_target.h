// Something that reads outside data, and real inputs to begin from.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace zelvo {

/// In a file, the label is the first line and the bytes are the rest.
struct FuzzInput {
  /// Tells the target where the bytes go. It is never mutated.
  std::string label;
  std::string bytes;
};

class FuzzTarget {
 public:
  virtual ~FuzzTarget() = default;

  virtual std::vector<FuzzInput> seeds() = 0;
  /// Any exception is a finding. Answers whether the input was accepted, which shows how deep a run reaches.
  virtual bool run(const FuzzInput& input) = 0;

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
