// The database's way to its files: the system's own, with each open, write, sync and removal made known to
// the file layer, so that the tests' FileFaults can fail it as a full or failing disk would.
#pragma once

namespace zelvo::server {

/// The name of that way, for opening a database. It is made known to SQLite on the first call.
const char* countedFiles();

}  // namespace zelvo::server
