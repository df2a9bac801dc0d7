// Asks for a rating in the store, now and then, after the user has closed a preview.
#pragma once

namespace zelvo {

struct Account;

namespace rewardsController {

/// Counts a closed preview, and asks if the question has become due.
void previewClosed(Account& account);
/// Asks, if the question is due.
void rateApp(Account& account);

}  // namespace rewardsController
}  // namespace zelvo
