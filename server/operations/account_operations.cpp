// Signing up and in, passwords, and what a device tells about itself.
#include <array>

#include <fmt/core.h>

#include "base/json.h"
#include "base/text.h"
#include "server/operations/call.h"
#include "server/page_files.h"

namespace zelvo::server {
namespace {

constexpr std::size_t pushIdentifierLimit = 1024;

/// Whom a wrong password counts against: the account that it was tried on, and the client that tried it.
std::array<std::string, 2> guessersOf(const Call& call) {
  return {"account " + toLower(trim(call["UserName"])), "client " + call.request.client};
}

Json tooManyTries(std::chrono::seconds wait) {
  Json reply = refusal(ErrorCode::TooManyTries);
  // At least a second, though the wait may have ended since the attempt was refused.
  reply["RetryAfter"] = std::max(wait, std::chrono::seconds(1)).count();
  return reply;
}

Json signIn(Call& call, const Account& account) {
  return success({{"UserGuid", account.guid},
                  {"DeviceToken", call.store.accounts.signInDevice(account)},
                  {"UserEmail", account.email}});
}

/// Why the caller can't have that address, if they can't.
std::optional<ErrorCode> objectionTo(Call& call, const std::string& email) {
  if (!isAcceptableAddress(email)) return ErrorCode::InvalidAddress;
  const auto holder = call.store.accounts.withAddress(email);
  if (holder && holder->guid != call.account.guid) return ErrorCode::AddressTaken;
  return std::nullopt;
}

Json keepPushIdentifier(Call& call, std::string_view token, const std::string& identifier) {
  if (identifier.size() > pushIdentifierLimit) return refusal(ErrorCode::TooLarge);
  if (!call.store.accounts.setPushIdentifier(token, identifier)) return refusal(ErrorCode::NotSignedIn);
  return success();
}

}  // namespace

Json registerUser(Call& call) {
  // Only the network itself could confirm such a sign-up, and this backend asks nobody.
  if (!call["SocialNetwork"].empty()) return refusal(ErrorCode::NoSocialSignUp);
  const std::string email = trim(call["UserEmail"]);
  if (const auto objection = objectionTo(call, email)) return refusal(*objection);
  if (!isAcceptablePassword(call["UserPassword"])) return refusal(ErrorCode::InvalidPassword);
  std::string hash;
  if (const auto code = call.aside([&] { hash = call.store.accounts.hash(call["UserPassword"]); })) {
    return refusal(*code);
  }
  // Somebody else may have signed up with the address meanwhile.
  if (const auto objection = objectionTo(call, email)) return refusal(*objection);
  return signIn(call, call.store.accounts.create(email, hash));
}

Json logIn(Call& call) {
  Attempts& guesses = call.store.limits.signIns;
  const auto guessers = guessersOf(call);
  const auto now = Attempts::Clock::now();
  auto attempt = guesses.admit(guessers, now);
  if (!attempt) return tooManyTries(guesses.waitFor(guessers, now));

  // An address that has no account guesses no password.
  auto account = call.store.accounts.withAddress(call["UserName"]);
  if (!account) return refusal(ErrorCode::UnknownAddress);
  auto hash = call.store.accounts.passwordHashOf(*account);
  // A reset or a new address may be committed while the password is checked: the check counts only for the
  // account and the hash that still stand after it, and is made again on those that replaced them. Each
  // round needs a change committed by another request, so this ends.
  while (true) {
    bool matches = false;
    if (const auto code =
            call.aside([&] { matches = hash && call.store.accounts.matches(call["UserPassword"], *hash); })) {
      return refusal(*code);
    }
    auto standing = call.store.accounts.withAddress(call["UserName"]);
    if (!standing) return refusal(ErrorCode::UnknownAddress);
    auto standingHash = call.store.accounts.passwordHashOf(*standing);
    if (standing->guid == account->guid && standingHash == hash) {
      if (!matches) {
        attempt->wasAGuess();
        return refusal(ErrorCode::WrongPassword);
      }
      guesses.forget(guessers[0]);
      return signIn(call, *standing);
    }
    account = std::move(standing);
    hash = std::move(standingHash);
  }
}

Json requestPasswordReset(Call& call) {
  // Each request sends a mail, and a mail's address is the one thing that a stranger can't choose here.
  Attempts& requests = call.store.limits.resetRequests;
  const std::array<std::string, 1> requester{"client " + call.request.client};
  const auto now = Attempts::Clock::now();
  if (auto request = requests.admit(requester, now)) {
    request->wasAGuess();
  } else {
    return tooManyTries(requests.waitFor(requester, now));
  }

  const auto account = call.store.accounts.withAddress(call["UserEmail"]);
  if (!account) return refusal(ErrorCode::UnknownAddress);
  const std::string link = call.store.addresses.passwordReset(call.store.accounts.beginReset(*account));
  // In the language that the app asked in, as the page that the link opens will speak.
  const std::string_view language = pageLanguage(call.request.languages);
  call.store.postMail(account->email, pageWord(language, "mail.reset_subject"),
                      replaceAll(pageWord(language, "mail.reset_text"), "{link}", link));
  return success();
}

Json changePassword(Call& call) {
  // Here "UserGuid" carries the token of the reset link, never the account's id.
  const auto resetting = [&call]() -> std::optional<Account> {
    auto account = call.store.accounts.withResetToken(call["UserGuid"]);
    const auto named = call.store.accounts.withAddress(call["UserName"]);
    if (!account || !named || named->guid != account->guid) return std::nullopt;
    return account;
  };
  if (!resetting()) return refusal(ErrorCode::ResetExpired);
  if (!isAcceptablePassword(call["UserPassword"])) return refusal(ErrorCode::InvalidPassword);
  std::string hash;
  if (const auto code = call.aside([&] { hash = call.store.accounts.hash(call["UserPassword"]); })) {
    return refusal(*code);
  }
  // The link works once, also for two requests that arrive together.
  const auto account = resetting();
  if (!account) return refusal(ErrorCode::ResetExpired);
  call.store.accounts.finishReset(*account, hash);
  return success();
}

Json changeUserData(Call& call) {
  const std::string email = trim(call["UserEmail"]);
  if (const auto objection = objectionTo(call, email)) return refusal(*objection);
  call.store.accounts.changeAddress(call.account, email);
  return success({{"UserEmail", email}});
}

Json getUserInfo(Call& call) {
  return success({{"UserEmail", call.account.email}});
}

Json checkAddressIsFree(Call& call) {
  const auto objection = objectionTo(call, trim(call["UserName"]));
  return objection ? refusal(*objection) : success();
}

Json registerForPush(Call& call) {
  return keepPushIdentifier(call, call["DeviceToken"], call.optional("identifier"));
}

Json registerPushDevice(Call& call) {
  const auto body = parseJson(call.request.body);
  if (!body || !body->is_object()) return refusal(ErrorCode::MalformedRequest);
  const auto token = stringAt(memberAt(*body, "tags"), "DeviceToken");
  // A device registers before anyone has signed in too, and again afterwards.
  if (!token) return success();
  return keepPushIdentifier(call, *token, stringAt(*body, "identifier").value_or(""));
}

Json reportError(Call& call) {
  call.store.keepErrorReport(
      {.message = call["errorMessage"],
       .stackTrace = call["stackTrace"],
       .system = fmt::format("version {} on {} {}, {}", call["appVersionString"], call["platformName"],
                             call["platformVersion"], call["model"])});
  return success();
}

}  // namespace zelvo::server
