// The engine's tests stand between Qt and the C library where names are looked up and connections opened,
// to see where a request went. Every call is passed on unchanged.
#pragma once

#include <string>
#include <vector>

namespace zelvo::test {

struct Reaching {
  /// The names handed to the resolver.
  std::vector<std::string> lookups;
  /// "address:port" of each connection to an IP address, IPv6 ones in brackets.
  std::vector<std::string> connections;
};

/// What the process has looked up and connected to since the last call.
Reaching takeReaching();

}  // namespace zelvo::test
