// Why a request was refused. The app shows the alert "api_" followed by the number. It gives 100, 207 and
// 504 meanings of its own, so they must not be used here.
#pragma once

namespace zelvo::server {

enum class ErrorCode {
  ServerFault = 101,
  MalformedRequest = 102,
  TooLarge = 103,

  InvalidAddress = 200,
  AddressTaken = 201,
  WrongPassword = 202,
  UnknownAddress = 203,
  InvalidPassword = 204,
  NotSignedIn = 205,
  ResetExpired = 206,
  NoSocialSignUp = 208,
  /// Too many wrong passwords or password links lately: the reply's "RetryAfter" says in how many seconds.
  TooManyTries = 209,

  UnknownApp = 300,
  InvalidAppName = 301,
  InvalidDocument = 302,
  NoDocument = 303,

  InvalidPicture = 400,
  UnknownPicture = 401,
  InvalidCode = 402,
};

}  // namespace zelvo::server
