#include "account/ks_error_controller.h"

#include <fmt/core.h>

#include "account/account.h"
#include "account/session_controller.h"
#include "account/user_data.h"
#include "base/text.h"
#include "engine/platform.h"
#include "engine/stage.h"
#include "engine/typesetter.h"
#include "frame/audio_controller.h"
#include "frame/fonts.h"
#include "frame/frame.h"
#include "frame/settings.h"
#include "frame/translations.h"

namespace zelvo {
namespace {

constexpr int notActivatedCode = 207;
constexpr int fewestTextureUnits = 8;
/// A report travels in the request line, where an escaped byte takes three and servers stop at 8 KB.
constexpr std::size_t longestReportText = 1000;

std::string reportText(const std::string& text) {
  return text.empty() ? "empty" : trimToLimit(text, longestReportText);
}

/// The exception's type, then the frames where it was thrown, innermost first, so that a cut keeps those.
std::string stackTraceOf(const UncaughtError& error) {
  return error.stackTrace.empty() ? error.origin : error.origin + '\n' + error.stackTrace;
}

std::string alertKeyOf(int code) {
  return fmt::format("api_{}", code);
}

}  // namespace

KSErrorController::KSErrorController(Account& account) : account_(account), frame_(account.frame) {
  account.errorFired.connect(account, [this](const BackendError& error) { handleError(error); });
  frame_.loop.uncaughtError.connect(account, [this](const UncaughtError& error) { unhandledError(error); });
}

void KSErrorController::handleError(const BackendError& error) const {
  const int code = error.code;
  if (code == errorCodes::tooManyTries) return tellToWait(error.retryAfter);
  if (const auto email = account_.userData.getUserEmail(); email && code == notActivatedCode) {
    // The address goes between the language's own marks, and the sentence goes on as the language spaces it.
    TranslationsController& translations = frame_.translations;
    const std::string message = translations.join(
        "label_value", translations.join("named", frame_.trans("activate_account1"), *email),
        frame_.trans("activate_account2"));
    return frame_.platform.showAlert(account_, {frame_.trans("attention"), message, {frame_.trans("ok")}},
                                     [](int) {});
  }
  const bool isKnown = frame_.translations.hasAlert(alertKeyOf(code));
  frame_.showTranslatedAlert(alertKeyOf(isKnown ? code : errorCodes::general), {.sound = Sound::Warning});
}

void KSErrorController::tellToWait(std::chrono::seconds wait) const {
  const TitledText text = frame_.translations.getAlertTranslation(alertKeyOf(errorCodes::tooManyTries));
  // A wait of less than a minute is said as one, since a try made too early only waits again.
  const auto minutes = std::max(std::chrono::ceil<std::chrono::minutes>(wait).count(), 1L);
  frame_.audioController.play(Sound::Warning);
  frame_.platform.showAlert(
      account_,
      {text.title, replaceAll(text.description, "{minutes}", std::to_string(minutes)), {frame_.trans("ok")}},
      [](int) {});
}

void KSErrorController::unhandledError(const UncaughtError& error) {
  frame_.print("Uncaught error: " + error.message);
  if (std::exchange(isOfferingReport_, true)) return;
  frame_.showTranslatedAlert(
      account_, frame_.device.isAndroid ? "unhandeled_error_android" : "unhandeled_error",
      {.buttons = {"ok", "cancel"}}, [this, error](int button) {
        isOfferingReport_ = false;
        if (button != 1) return;
        account_.sessionController.report(
            Operation::ErrorReport,
            {{"errorMessage", reportText(error.message)}, {"stackTrace", reportText(stackTraceOf(error))}});
      });
}

void KSErrorController::checkGPUCompatibility() const {
  if (frame_.platform.info().maxTextureUnits >= fewestTextureUnits) return;
  frame_.showTranslatedAlert(account_, "gpu_incompatibility", {}, [this](int) {
    if (!frame_.settings.debug) frame_.platform.requestExit();
  });
}

void KSErrorController::checkFonts() const {
  std::string missing;
  for (const std::string font : {FONT1, FONT2, FONT8, FONT5, FONT6, FONT7, FONT9}) {
    if (!frame_.stage.typesetter().isInstalled(font)) missing += font + ' ';
  }
  if (missing.empty()) return;
  frame_.platform.showAlert(
      account_,
      {"Fonts Missing",
       "The fonts: " + missing + "are missing in your system.\n[debug mode only message]",
       {"ok"}},
      [](int) {});
}

}  // namespace zelvo
