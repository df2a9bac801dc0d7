/*
 * Runs the text validators and normalisers over tables of samples, then checks the Constraints
 * type, which applies several such tests to one value and names the first that fails. The tables
 * go through a shared helper that takes a plain function pointer, so validators with a further
 * argument are wrapped in lambdas that capture nothing. The tests share no state and can run in
 * any order.
 */
#include "base/validators.h"

#include <gtest/gtest.h>

#include "base/json.h"

namespace zelvo {
namespace {

using namespace validators;
using Texts = std::vector<std::string>;

void expectVerdicts(bool (*test)(std::string_view), const Texts& passing, const Texts& failing) {
  for (const auto& text : passing) EXPECT_TRUE(test(text)) << text;
  for (const auto& text : failing) EXPECT_FALSE(test(text)) << text;
}

TEST(Validators, EmailAddresses) {
  // The long samples bracket the part before the @: 62 letters pass, 63 fail. A second @ is
  // refused unless the text opens with a quote, and a dot may end that part but not be doubled.
  expectVerdicts(emailFormat, {"a@b.c", "a.@b.c", "@b.c", "\"a@b@c.d", std::string(62, 'a') + "@b.c"},
                 {"", "a.b", "a@", "a@b", "a@b..c", "a..b@c.d", "a@b@c.d", "a\"b@c.d",
                  std::string(63, 'a') + "@b.c", "a@" + std::string(252, 'b') + ".c"});
}

TEST(Validators, WebAddresses) {
  // The lambda supplies the default second argument, which a function pointer can't carry.
  expectVerdicts([](std::string_view text) { return urlFormat(text); },
                 {"http://ab.cd", "https://10.0.0.1", "http://010.0.0.255:8080/a", "http://1.2.3.4/?q=1",
                  "http://x/?to=1.2.3.4"},
                 {"ab.cd", "HTTP://ab.cd", "http://", "http://word", "http://a.bc", "http://ab.cd/a b",
                  "http://1.2.3.300", "http://1.2.3", "http://1.2.3.4.5", "http://1.2.3.4?q",
                  "http://1.2.3.4:", "http://1.2.3.4:65536", "http://me@1.2.3.4"});
  expectVerdicts([](std::string_view text) { return urlFormat(text, false); }, {"ab.cd", "HTTP://ab.cd"},
                 {"http://", "https://ab.cd"});
}

TEST(Validators, NumbersWordsAndTags) {
  expectVerdicts(isNumber, {"0", " -12.5 ", "+.5", "5.", "1E-3", "0x1F"},
                 {"", ".", "-", "1e", "1 2", "0x", "0xg", "inf", "1,5"});
  expectVerdicts(alphanumeric, {"", "aZ09"}, {"a b", "é"});
  expectVerdicts(noBlanks, {"a\tb"}, {"a b"});
  expectVerdicts([](std::string_view text) { return tags(text, 3); }, {"ab,cd,ef"},
                 {"a,b,c", "ab,cd,", ",ab,cd"});
}

TEST(Validators, Normalisers) {
  EXPECT_EQ(addHttp("ab.cd"), "http://ab.cd");
  EXPECT_EQ(addHttp("see https://ab.cd"), "see https://ab.cd");
  EXPECT_EQ(getYoutubeIdfromUrl("https://video.example/watch?v=abc123"), "abc123");
  EXPECT_EQ(getYoutubeIdfromUrl("video.example/abc"), "video.example/abc");
  // An id that is present but empty gives no value, not an empty string.
  EXPECT_EQ(getFlickrIdfromUrl("?id="), std::nullopt);
  EXPECT_EQ(getVimeoIdfromUrl("https://video.example/123456"), "123456");
  EXPECT_EQ(getVimeoIdfromUrl("https://video.example/"), std::nullopt);
  EXPECT_EQ(removeBlanks(" a b "), "ab");
  // Just the first sign goes, so the # after the @ stays.
  EXPECT_EQ(removeHashAndAt("@#name"), "#name");
  EXPECT_EQ(numberWithDotAndComma("$1,200.50 USD"), "1,200.50");
}

TEST(Constraints, NameTheTestThatFailed) {
  const Constraints name{.minLength = 1, .maxLength = 3, .noBlanks = true};
  EXPECT_EQ(name.firstFailure("abc"), std::nullopt);
  EXPECT_EQ(name.firstFailure(""), Constraint::MinLength);
  // Length counts bytes: two é take 4, over the limit of 3.
  EXPECT_EQ(name.firstFailure("éé"), Constraint::MaxLength);
  EXPECT_EQ(name.firstFailure("a b"), Constraint::NoBlanks);
  // A number isn't text, so it fails the first test set.
  EXPECT_EQ(name.firstFailureOfValue(12), Constraint::MinLength);

  const Constraints place{.tableNotEmpty = true};
  EXPECT_EQ(place.firstFailureOfValue({{"lat", 1}}), std::nullopt);
  EXPECT_EQ(place.firstFailureOfValue(Json::object()), Constraint::TableNotEmpty);
  EXPECT_EQ(place.firstFailure("text"), Constraint::TableNotEmpty);
}

}  // namespace
}  // namespace zelvo
