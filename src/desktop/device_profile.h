// The phones and the tablet that the desktop window can stand in for.
#pragma once

#include <string>
#include <vector>

#include "engine/platform.h"

namespace zelvo {

/// The first is the default.
std::vector<std::string> deviceNames();
/// `name` must be one of deviceNames().
SystemInfo deviceProfile(const std::string& name);

}  // namespace zelvo
