// Checks that whatever the app has stored can be read back.
#pragma once

#include "base/files.h"

namespace zelvo {

/// Throws DriverError for the first record, document or picture in the folder that doesn't load.
void checkStoredFiles(const Path& documents);

}  // namespace zelvo
