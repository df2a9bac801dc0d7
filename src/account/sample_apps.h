// Fills the user's list with the ready-made apps of "assets/samples.zip". Nothing in the app calls it yet.
#pragma once

#include "base/lifetime.h"

namespace zelvo {

struct Account;

namespace SampleApps {

/// Registers them one after another, under the loading gear. The selection stays as it is. A sample that
/// can't be read or registered is passed over, and `done` is called however it went.
void loadSamples(Account& account, Lifetime lifetime, Callback done);

}  // namespace SampleApps
}  // namespace zelvo
