#include "account/document_ledger.h"

#include <algorithm>
#include <cstdint>

#include <fmt/core.h>

#include "base/json.h"
#include "document/manifest_controller.h"

namespace zelvo {
namespace {

constexpr std::size_t mostUnanswered = 16;

}  // namespace

/// FNV-1a of the document as the editor would save it, so that opening and saving it changes nothing.
DocumentLedger::Digest DocumentLedger::digestOf(const Json& document) {
  Manifest manifest(document);
  std::uint64_t hash = 0xcbf29ce484222325;
  for (const unsigned char byte : toJsonText(ManifestController::parseManifest(manifest).toJson())) {
    hash = (hash ^ byte) * 0x100000001b3;
  }
  return {fmt::format("{:016x}", hash)};
}

Json DocumentLedger::load() const {
  const Json stored = file_.load().value_or(Json());
  return {{"onBackend", memberAt(stored, "onBackend")}, {"unanswered", arrayAt(stored, "unanswered")}};
}

void DocumentLedger::noteOnBackend(const Digest& document) const {
  Json ledger = load();
  const Json digest = document.hex;
  if (std::exchange(ledger["onBackend"], digest) != digest) file_.save(ledger);
}

void DocumentLedger::noteUnanswered(const Digest& document) const {
  if (wasUnanswered(document)) return;
  Json ledger = load();
  Json& unanswered = ledger["unanswered"];
  if (unanswered.size() >= mostUnanswered) unanswered.erase(0);
  unanswered.push_back(document.hex);
  file_.save(ledger);
}

bool DocumentLedger::isOnBackend(const Digest& document) const {
  return load()["onBackend"] == document.hex;
}

bool DocumentLedger::wasUnanswered(const Digest& document) const {
  const Json unanswered = load()["unanswered"];
  return std::count(unanswered.begin(), unanswered.end(), document.hex) > 0;
}

}  // namespace zelvo
