// The operations that the app calls: a form goes in, and JSON with a "result" comes out.
#pragma once

#include <string_view>

#include "server/http.h"

namespace zelvo::server {

class Store;

bool isOperation(const Request& request);
/// Whether the operation at `path` hashes a password, which takes long and much memory.
bool hashesAPassword(std::string_view path);
/// Checks the caller's rights, then runs the operation whole or not at all.
Response runOperation(Store& store, const Request& request);

}  // namespace zelvo::server
