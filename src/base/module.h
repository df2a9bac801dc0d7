// Modules that lie beside the program and are loaded at their first use, so that what links a heavy library
// only for a feature that few runs need doesn't slow every start.
#pragma once

#include <string_view>

namespace zelvo {

/// Loads the module of that file name from the program's folder, once, and answers the address of its symbol.
/// The module stays loaded. Throws when either can't be found: the module is part of the installation.
void* moduleEntry(std::string_view fileName, const char* symbol);

}  // namespace zelvo
