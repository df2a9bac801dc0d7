// Remembers which document of an app the backend is known to hold. Dates can't say that: the backend's date
// also moves for a picture, and for an upload whose answer never came. A failed write of the ledger only
// makes the phone hold on to its own document.
#pragma once

#include "base/data_table.h"

namespace zelvo {

class DocumentLedger {
 public:
  DocumentLedger(const Path& appFolder, FileService& files)
      : file_(appFolder / "manifest.ledger", DataTable::Form::Plain, files) {}

  /// It has just been uploaded or downloaded.
  void noteOnBackend(const Json& document) const;
  /// Its upload failed, but may still reach the backend, even after a later one.
  void noteUnanswered(const Json& document) const;

  bool isOnBackend(const Json& document) const;
  bool wasUnanswered(const Json& document) const;

 private:
  Json load() const;

  DataTable file_;
};

}  // namespace zelvo
