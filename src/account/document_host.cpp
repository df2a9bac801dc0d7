#include "account/document_host.h"

#include <fmt/core.h>

#include "account/account.h"
#include "frame/frame.h"
#include "frame/loading_gear.h"
#include "frame/translations.h"

namespace zelvo {

std::string DocumentHost::translate(std::string_view key) const {
  return account_.frame.trans(key);
}

std::string DocumentHost::formatPlaceholderDate(std::time_t time) const {
  return account_.frame.translations.formatPlaceholderDate(time);
}

std::time_t DocumentHost::now() const {
  return account_.frame.loop.date();
}

std::string_view DocumentHost::decimalSign() const {
  return decimalSignOf(account_.frame.translations.lg());
}

void DocumentHost::after(Lifetime lifetime, std::chrono::milliseconds delay, Callback callback) {
  account_.frame.loop.after(std::move(lifetime), delay, std::move(callback));
}

void DocumentHost::showUploadProgress(int done, int total) {
  if (!gear_) gear_ = showLoadingGear(account_.frame, account_);
  gear_->setText(fmt::format("{} {}/{}", translate("uploading"), done, total));
}

void DocumentHost::hideUploadProgress() {
  if (const auto gear = std::exchange(gear_, {})) gear->hide();
}

}  // namespace zelvo
