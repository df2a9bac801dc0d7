// How the account's operations report back. Each takes the caller's lifetime for its completion alone: the
// work itself runs to its end even when the caller has gone. Any completion may be left out.
#pragma once

#include <functional>

#include "base/lifetime.h"

namespace zelvo {

/// Called once, with whether the operation succeeded. After a failure the user has seen whatever alert
/// belongs to it.
using Completion = std::function<void(bool succeeded)>;

}  // namespace zelvo
