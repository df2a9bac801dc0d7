// Fetches an app's document from the backend. Nothing is written: the caller decides what it replaces.
#pragma once

#include <functional>
#include <string>

#include "base/json_fwd.h"

namespace zelvo {

struct Account;

struct DocumentDownload {
  /// Of the document itself, or of an archive that holds it.
  std::string url;
  bool showsGear = false;
};

/// `done` runs in the account's lifetime, and gets null unless what came decodes to a JSON object.
void downloadDocument(Account& account, const DocumentDownload& download,
                      std::function<void(const Json* document)> done);

}  // namespace zelvo
