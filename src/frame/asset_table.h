// The tables of data that ship with the app, in assets/.
#pragma once

#include "base/files.h"
#include "base/json_fwd.h"

namespace zelvo {

/// The table in that file. One that can't be read is a fault of the build, so this throws.
Json readAssetTable(const Path& file);

}  // namespace zelvo
