// What the benches find in a fresh data folder: a signed-in account with one published app.
#pragma once

#include "base/folders.h"
#include "base/lifetime.h"

namespace zelvo {

class Link;
struct Account;
struct Frame;

/// Works through the backend. Throws, from a later event, when that refuses a step.
void installSampleData(Account& account, Callback done);

Link sampleFeedLink();
/// Draws the default app icon into a file of the temporary directory.
Filetable writeSampleIcon(Frame& frame, const std::string& name);

}  // namespace zelvo
