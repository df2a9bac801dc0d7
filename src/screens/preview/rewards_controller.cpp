/*
 * Keeps one countdown in the user data, which closed previews lower and the answer to the alert
 * resets.
 */
#include "screens/preview/rewards_controller.h"

#include "account/account.h"
#include "account/user_data.h"
#include "engine/platform.h"
#include "frame/frame.h"
#include "frame/settings.h"

namespace zelvo::rewardsController {
namespace {

// Values of the account's countdown.
constexpr int never = 0;
constexpr int due = 1;
constexpr int postponed = 5;

constexpr Release firstAppleWithReviewPrompt{10, 3};

// Numbered from 1 in the order of the alert's buttons; another number matches no branch and leaves
// the countdown alone.
enum class Answer { RateIt = 1, Later, DontAsk };

/// False when the platform couldn't show it.
bool showRating(Frame& frame) {
  if (!frame.device.isApple) return frame.platform.openStorePage(packageIdentifier);
  if (releaseOf(frame.platform.info()) < firstAppleWithReviewPrompt) {
    return frame.platform.openStorePage(frame.settings.appleStoreId);
  }
  frame.platform.requestReview();
  return true;
}

}  // namespace

void previewClosed(Account& account) {
  const auto left = account.userData.getAskAgainIn();
  if (left && *left <= due) return;
  // With no count yet, the first closed preview asks at once. After Later the count goes 5, 4, 3,
  // 2, 1, so the fourth one asks.
  account.userData.setAskAgainIn(left ? *left - 1 : due);
  rateApp(account);
}

void rateApp(Account& account) {
  // An empty count also differs from due, so nothing is asked before a preview has been counted.
  if (account.userData.getAskAgainIn() != due || account.userData.refusesRateRequest()) return;
  account.frame.showTranslatedAlert(
      account, "rate_app", {.buttons = {"rate_it", "later", "dont_ask"}}, [&account](int button) {
        const Answer answer{button};
        if (answer == Answer::Later) account.userData.setAskAgainIn(postponed);
        // showRating runs only for RateIt; if it answers false, the count stays at due.
        if (answer == Answer::DontAsk || (answer == Answer::RateIt && showRating(account.frame))) {
          account.userData.setAskAgainIn(never);
        }
      });
}

}  // namespace zelvo::rewardsController
