// The operations that the app calls: a form goes in, and JSON with a "result" comes out.
#pragma once

#include "server/http.h"

namespace zelvo::server {

class Store;

bool isOperation(const Request& request);
/// Checks the caller's rights, then runs the operation whole or not at all.
Response runOperation(Store& store, const Request& request);

}  // namespace zelvo::server
