// The fonts that are installed on the device.
#pragma once

#include <string>
#include <vector>

namespace zelvo {

std::vector<std::string> systemFontNames();

}  // namespace zelvo
