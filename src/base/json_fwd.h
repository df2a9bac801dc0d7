// Names the JSON type for headers. Sources include base/json.h, which is slow to compile.
#pragma once

#include <nlohmann/json_fwd.hpp>

namespace zelvo {

using Json = nlohmann::json;

}  // namespace zelvo
