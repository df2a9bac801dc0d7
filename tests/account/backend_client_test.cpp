// The wire format, and how replies are sorted.
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "account/backend_communication_controller.h"
#include "account/parse_rest_client.h"
#include "account/scripted_account.h"
#include "base/text.h"
#include "document/image_backend.h"

namespace zelvo {
namespace {

using testing::EndsWith;
using testing::HasSubstr;
using Outcome = BackendReply::Outcome;

// Values are escaped byte by byte, so "é" becomes %c3%a9, while "_" stays as it is. Names are not
// escaped: "a b" keeps its space. A value that is absent is written as "nil" and its pair is kept.
TEST(FormEncoding, KeepsTheOrderAndEscapesInLowerCase) {
  EXPECT_EQ(formEncode({}), "");
  EXPECT_EQ(
      formEncode(
          {{"UserName", "first.user é@-_"}, {"a b", 172800}, {"c", 0.1}, {"d", false}, {"e", std::nullopt}}),
      "UserName=first%2euser%20%c3%a9%40%2d_&a b=172800&c=0%2e1&d=false&e=nil");
}

using BackendClient = ScriptedAccount;

TEST_F(BackendClient, EachModeSortsEachKindOfReply) {
  // The status of 500 is there to be ignored: the rows below expect Success from the body alone.
  const ScriptedReply success{R"({"result":true})", 500};
  const ScriptedReply refusal{R"({"result":false,"ErrorCode":207})"};
  const ScriptedReply page{"oops <!DOCTYPE html>"};
  const ScriptedReply dropped{.fault = ScriptedReply::Fault::Drop};
  const ScriptedReply truthy{R"({"result":1})"};
  const auto strict = Operation::ResetIcon, resultOnly = Operation::CheckDeviceToken,
             decoded = Operation::DeleteUserApp, quiet = Operation::GetAppInfo;
  // The four operations stand for four ways to judge a reply. The strict one wants a real `true`,
  // so `{"result":1}` is a Failure there and a Success for the quiet one. The decoded one reports
  // a refusal in its outcome but fires no error for it, and the quiet one fires nothing at all. A
  // refusal whose ErrorCode is no number fires 101, and a Failure that is reported fires 100.
  const struct {
    Operation operation;
    ScriptedReply reply;
    Outcome outcome;
    // The codes that must have reached `errors`, in order. Rows that leave it out expect none.
    std::vector<int> fired;
  } cases[] = {
      {strict, success, Outcome::Success},
      {strict, refusal, Outcome::Refusal, {207}},
      {strict, {R"({"result":false,"ErrorCode":"x"})"}, Outcome::Refusal, {101}},
      {strict, page, Outcome::Failure, {100}},
      {strict, dropped, Outcome::Failure, {100}},
      {strict, {""}, Outcome::Failure, {100}},
      {strict, {"[true]"}, Outcome::Failure, {100}},
      {strict, truthy, Outcome::Failure, {100}},
      {resultOnly, success, Outcome::Success},
      {resultOnly, refusal, Outcome::Refusal, {207}},
      {resultOnly, page, Outcome::Failure, {100}},
      {decoded, success, Outcome::Success},
      {decoded, refusal, Outcome::Refusal},
      {decoded, dropped, Outcome::Failure, {100}},
      {quiet, truthy, Outcome::Success},
      {quiet, refusal, Outcome::Refusal},
      {quiet, page, Outcome::Failure},
      {quiet, {"{}"}, Outcome::Failure},
  };
  for (const auto& [operation, reply, outcome, fired] : cases) {
    const std::string path(entryOf(operation).path);
    SCOPED_TRACE(path + " " + reply.body);
    answer("/function" + path, reply);
    // `operation` is a structured binding, which lambdas could not capture before C++20, so an
    // ordinary copy is taken.
    const auto sorted = await<BackendReply>(
        [&, sent = operation](auto done) { account.API.send(sent, RequestParams(), scope, done); });
    EXPECT_EQ(sorted.outcome(), outcome);
    // Taking the codes out leaves the list empty for the next row. Without this, one row's codes
    // would count against all later rows.
    EXPECT_EQ(std::exchange(errors, {}), fired);
  }
}

TEST_F(BackendClient, SendsEachOperationsPairsInTheirOrder) {
  // This signs in and selects "a", which is where the credentials and `UserAppGuid=a` in the
  // expected forms come from.
  haveTwoApps();
  ASSERT_TRUE(writeFile(frame.folders.temporary / "p.jpg", "pixels"));
  const Filetable picture{.filename = "p.jpg"};
  UserData& user = account.userData;
  // All the calls are started in one go and no reply is looked at. Most of these paths have no
  // answer and get a 404, which does not matter here because only the requests are compared.
  loop.dispatch([&] {
    user.UserDeviceLogin("a.b", "pw", scope, {});
    user.resetPassword("a@b", scope, {});
    user.updatePassword("ab", "pw", "R", scope, {});
    user.ChangeUserData("c@d");
    user.UserIdVerificationCheck("ab", scope, {});
    user.registerUserWithSocial({"e", "n", "s", "d"}, scope, {});
    apps.registerOrUpdateApp({"N", "bu"}, scope, {});
    apps.sendNotification("Hi", 3, scope, {});
    apps.setIcon(picture, scope, {});
    apps.SetAppManifest();
    account.images.uploadImage(scope, {std::nullopt, picture, "", "png"}, {});
    account.images.resizeImage(scope, {"a", "u", 320, "f"}, {});
    account.API.CheckAppVersion(scope, {});
    account.API.SetAppManifest(Json::object(), RequestParams());
    account.API.send(Operation::GetKestrumVersion, RequestParams());
  });
  driver.settle();

  // The device id is computed for this frame, so it can't be written as a literal. It has to be
  // escaped here, whereas `appKey` is already in its escaped form.
  const std::string keyAndDevice = appKey + "&DeviceId=" + urlEscape(udid(frame.folders, frame.engine.files));
  const std::string app = credentials + "&UserAppGuid=a&";
  // The place of the app key is part of what is checked: it comes first for
  // /UserIdVerificationCheck and /SetAppManifest, and near or at the end elsewhere. The order on
  // the wire is not that of the arguments either: the social sign-up is given "e" first and sends
  // it as UserEmail after the three social values.
  const std::pair<std::string, std::string> forms[] = {
      {"/UserDeviceLogin", "UserName=a%2eb&UserPassword=pw&langid=en&" + keyAndDevice},
      {"/PasswordReset", "UserEmail=a%40b&" + keyAndDevice},
      {"/passwordchange", "UserName=ab&UserPassword=pw&UserGuid=R&" + keyAndDevice},
      {"/UserRegistration", "SocialNetwork=n&SocialSecret=s&SocialData=d&UserEmail=e&" + keyAndDevice},
      {"/ChangeUserData", credentials + "&LangId=en&UserEmail=c%40d&" + appKey},
      {"/UserIdVerificationCheck", appKey + "&UserName=ab"},
      {"/SetAppInfo", credentials + "&AppName=N&AppCategory=bu&Language=nil&UserAppGuid=a&" + appKey},
      {"/setappnotification", app + "Message=Hi&Recurring=false&DaysValid=3&" + appKey},
      {"/ResizeImage", app + "ImageUrl=u&Width=320&Height=0&FileName=f&FileType=jpg&" + appKey},
      {"/CheckAppVersion", "version=7%2e5%2e8&" + appKey},
      {"/SetAppManifest", appKey + "&AppManifest=%7b%7d"},
      {"/GetKestrumVersion", "test=false&" + appKey},
  };
  for (const auto& [path, form] : forms) {
    // The last request is the one to compare, since signing in has already sent one to
    // /UserRegistration.
    const auto sent = requestsTo(path);
    ASSERT_FALSE(sent.empty()) << path;
    EXPECT_EQ(sent.back().method + " " + sent.back().target, "POST /function" + path);
    EXPECT_EQ(sent.back().body, form);
  }

  // The part keeps the name of the local file, even where the query gives another, such as
  // icon-512x512.jpg. Its type is image/jpg also for the upload whose FileType is png.
  const std::string image = "name=\"Image\"; filename=\"p.jpg\"\r\nContent-Type: image/jpg";
  // For uploads the pairs travel in the query and the body holds the file, so the two are compared
  // separately. An empty file name is sent as "FileName=" and not left out.
  const std::array<std::string, 3> uploads[] = {
      {"/ImageUpload", app + "FileName=icon%2d512x512%2ejpg&FileType=jpg&" + appKey, image},
      {"/UserImageUpload", credentials + "&FileName=&FileType=png&" + appKey, image},
      {"/SetAppManifestZip", app + appKey,
       "name=\"Zip\"; filename=\"manifest.zip\"\r\nContent-Type: application/zip"},
  };
  for (const auto& [path, query, part] : uploads) {
    // The leading slash keeps /ImageUpload from matching /UserImageUpload, as paths are compared
    // by their ending. If nothing was sent, `at` throws and the test fails.
    const ReceivedRequest sent = requestsTo(path).at(0);
    EXPECT_EQ(sent.target, fmt::format("/function{}?{}", path, query));
    EXPECT_THAT(sent.body, HasSubstr(part));
  }
}

// Nobody signs in here. The caller must still get its answer, which is false, and neither
// registering an app nor synchronising may reach the backend.
TEST_F(BackendClient, SignedOutNothingIsSentAndTheGearGoes) {
  EXPECT_FALSE(await([&](auto done) { apps.registerOrUpdateApp({"Name"}, scope, done); }));
  synchronise();
  EXPECT_TRUE(requestsTo("/SetAppInfo").empty());
  EXPECT_TRUE(requestsTo("/GetAppsForUser").empty());
  driver.expectNo("#loadingGear");
}

class WhiteLabelClient : public ScriptedAccount {
 protected:
  // Both keys have the same value, and the test below expects such an app to add AppTypeId=2 after
  // its key.
  WhiteLabelClient()
      : ScriptedAccount(deviceProfile("android"), {.androidAppKey = "K", .whiteLabelKey = "K"}) {}
};

TEST_F(WhiteLabelClient, NamesItsTypeOfApp) {
  signIn();
  // The path has no answer, so the result of the call is ignored and only the body it sent counts.
  await([&](auto done) { apps.registerOrUpdateApp({"Name"}, scope, done); });
  EXPECT_THAT(requestsTo("/SetAppInfo").at(0).body, EndsWith("&AppGuid=K&AppTypeId=2"));
}

class ParseClient : public ScriptedAccount {
 protected:
  ParseClient() : ScriptedAccount(deviceProfile("android"), {.parseAppId = "id", .parseRestKey = "key"}) {}

  InstallationResult resultOf(const ScriptedReply& reply) {
    answer("/parse/installations", reply);
    // The client needs `done` and so can only be built inside the call. Keeping it out here lets
    // it live until the reply has arrived.
    std::optional<ParseRESTClient> client;
    return await<InstallationResult>([&](auto done) {
      EXPECT_TRUE(client.emplace(frame, scope, done).registerDeviceToParse({"ios", "t", "d", {{"news"}}}));
    });
  }
};

// A status of 201 counts as success, and the response is handed over as the raw text, spaces
// included. The members of the body are sent in alphabetical order, not in that of the arguments.
TEST_F(ParseClient, RegistersAnInstallation) {
  const auto result = resultOf({R"({"objectId": "1"})", 201});
  EXPECT_EQ(result.response, R"({"objectId": "1"})");
  EXPECT_FALSE(result.error);

  const ReceivedRequest sent = requestsTo("/parse/installations").at(0);
  EXPECT_EQ(sent.headers.at("x-parse-application-id"), "id");
  EXPECT_EQ(sent.headers.at("x-parse-rest-api-key"), "key");
  EXPECT_EQ(sent.headers.at("content-type"), "application/json");
  EXPECT_EQ(sent.body, R"({"channels":["news"],"deviceId":"d","deviceToken":"t","deviceType":"ios"})");
}

TEST_F(ParseClient, ReportsEveryFailureAsAnError) {
  // Without a channel the call returns false at once and sends nothing. The count of one request
  // two lines down proves it, as that one belongs to the next call.
  EXPECT_FALSE(ParseRESTClient(frame, scope, {}).registerDeviceToParse({"ios", "t", "d"}));
  EXPECT_EQ(resultOf({R"({"error":"unauthorized"})"}).error, "unauthorized");
  EXPECT_EQ(requestsTo("/parse/installations").size(), 1u);
  // Neither a body that is not JSON nor a lost connection offers an error text, so only the
  // presence of an error is checked.
  EXPECT_TRUE(resultOf({"Bad gateway", 502}).error);
  EXPECT_TRUE(resultOf({.fault = ScriptedReply::Fault::Drop}).error);
}

}  // namespace
}  // namespace zelvo
