// One reader under libFuzzer, which keeps the inputs that reach new code and mutates those. Each program is
// built for the reader that ZELVO_FUZZ_TARGET names, in the fuzz preset.
//
// A label is never mutated, and the bytes are changed as the mutator changes them, value by value in JSON and
// forms, or as libFuzzer would: either gets further than the other on some input.

#include <algorithm>
#include <cstdint>

#include "desktop/toolkit.h"
#include "fuzz/fuzz_target.h"
#include "fuzz/mutator.h"

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace zelvo {
namespace {

/// libFuzzer calls plain functions, so what they share is made once and lives as long as the process.
struct Fuzzing {
  Toolkit toolkit{Toolkit::Display::Offscreen, Reach::Loopback};
  std::unique_ptr<FuzzTarget> target = FuzzTarget::named(ZELVO_FUZZ_TARGET);
};

Fuzzing* fuzzing = nullptr;

FuzzInput inputOf(const std::uint8_t* data, std::size_t size) {
  return FuzzInput::parse({reinterpret_cast<const char*>(data), size});
}

/// Writes the input into libFuzzer's buffer, as much of it as fits.
std::size_t store(const FuzzInput& input, std::uint8_t* data, std::size_t maxSize) {
  const std::string file = input.file();
  const std::size_t size = std::min(file.size(), maxSize);
  std::copy_n(file.data(), size, data);
  return size;
}

/// libFuzzer's own mutations of the bytes alone.
std::string mutatedByLibFuzzer(std::string bytes, std::size_t maxSize) {
  const std::size_t size = bytes.size();
  bytes.resize(std::max(maxSize, size));
  bytes.resize(LLVMFuzzerMutate(reinterpret_cast<std::uint8_t*>(bytes.data()), size, bytes.size()));
  return bytes;
}

}  // namespace
}  // namespace zelvo

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  zelvo::fuzzing = new zelvo::Fuzzing;
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  zelvo::fuzzing->target->runOrAbort(zelvo::inputOf(data, size));
  return 0;
}

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned int seed) {
  using namespace zelvo;
  FuzzInput input = inputOf(data, size);
  const std::size_t room = maxSize > input.label.size() + 1 ? maxSize - input.label.size() - 1 : 0;
  input.bytes = seed % 2 == 0 ? Mutator(seed).mutate(input.bytes, input.bytes)
                              : mutatedByLibFuzzer(std::move(input.bytes), room);
  return store(input, data, maxSize);
}

extern "C" std::size_t LLVMFuzzerCustomCrossOver(const std::uint8_t* data1, std::size_t size1,
                                                 const std::uint8_t* data2, std::size_t size2,
                                                 std::uint8_t* out, std::size_t maxOutSize,
                                                 unsigned int seed) {
  using namespace zelvo;
  FuzzInput input = inputOf(data1, size1);
  input.bytes = Mutator(seed).mutate(input.bytes, inputOf(data2, size2).bytes);
  return store(input, out, maxOutSize);
}
