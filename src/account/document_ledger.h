// Remembers which document of an app the backend is known to hold. Dates can't say that: the backend's date
// also moves for a picture, and for an upload whose answer never came. A failed write of the ledger only
// makes the phone hold on to its own document.
#pragma once

#include <string>

#include "base/data_table.h"

namespace zelvo {

class DocumentLedger {
 public:
  /// What the ledger keeps of a document. Two documents that the editor would save alike have the same one.
  /// Making it takes a while for a large document, so it is worth keeping while the document stays.
  struct Digest {
    std::string hex;

    friend bool operator==(const Digest&, const Digest&) = default;
  };

  static Digest digestOf(const Json& document);

  DocumentLedger(const Path& appFolder, FileService& files)
      : file_(appFolder / "manifest.ledger", DataTable::Form::Plain, files) {}

  /// It has just been uploaded or downloaded.
  void noteOnBackend(const Digest& document) const;
  void noteOnBackend(const Json& document) const { noteOnBackend(digestOf(document)); }
  /// Its upload failed, but may still reach the backend, even after a later one.
  void noteUnanswered(const Digest& document) const;

  bool isOnBackend(const Digest& document) const;
  bool wasUnanswered(const Digest& document) const;

 private:
  Json load() const;

  DataTable file_;
};

}  // namespace zelvo
