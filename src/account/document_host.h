// Gives the document layer, which knows no screen, its language, its clock, the loading gear and an alert.
#pragma once

#include "document/document_locale.h"
#include "document/editing_host.h"

namespace zelvo {

class LoadingGear;
struct Account;

class DocumentHost final : public DocumentLocale, public EditingHost {
 public:
  explicit DocumentHost(Account& account) : account_(account) {}

  std::string translate(std::string_view key) const override;
  std::string formatPlaceholderDate(std::time_t time) const override;
  std::time_t now() const override;
  std::string_view decimalSign() const override;

  void after(Lifetime lifetime, std::chrono::milliseconds delay, Callback callback) override;
  void showUploadProgress(int done, int total) override;
  void hideUploadProgress() override;

 private:
  Account& account_;
  Weak<LoadingGear> gear_;
};

}  // namespace zelvo
