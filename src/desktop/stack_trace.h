// Where the exception being handled was thrown. Once the stack has unwound to a handler that place is gone,
// so every throw of the program notes its call stack first, and a handler asks for the note.
#pragma once

#include <span>
#include <string>

namespace zelvo {

/// The frames where this thread last threw, innermost first, one a line: the function with its offset
/// where the program has its name, else the address, and the file name of the program or library. Empty
/// before the first throw.
std::string stackOfLastThrow();

/// Return addresses of a call stack, innermost first, described the same way.
std::string describedStack(std::span<void* const> frames);

}  // namespace zelvo
