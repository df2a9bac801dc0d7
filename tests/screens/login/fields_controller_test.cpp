/*
 * Feeds values to the model behind the login form and checks its verdicts, the status of its
 * fields and whether the form is ready. validateField both judges a value and keeps it, so later
 * calls depend on earlier ones. One model serves registration, login and recovery, with
 * updateStatus stepping from one mode to the next.
 */
#include "screens/login/fields_controller.h"

#include "support/account_rig.h"

namespace zelvo {
namespace {

using enum LoginField;

class LoginModel : public AccountRig {
 protected:
  // The password goes in before its repeat, which is judged against it.
  void fillRegistration() {
    model.validateField(Email, email);
    model.validateField(Password, password);
    model.validateField(RepeatPassword, password);
  }

  FieldsController model{account};
};

// Lengths are tried on both sides of a limit: a username of 253 passes and one of 254 fails, a
// password of 50 passes and one of 51 fails. An invalid verdict may come with no alert, as for the
// repeat "12345", which matches a password that is itself too short.
TEST_F(LoginModel, JudgesEachFieldAndNamesTheAlert) {
  struct Case {
    LoginField field;
    std::string value;
    bool valid;
    std::string errorKey;
  };
  // In order: the repeats are judged against the password before them.
  const Case cases[] = {
      {Email, "ada@example", false, "alert_205"},
      {Email, "ada@example.com", true},
      {Username, "abc", false, "api_200"},
      {Username, "abcd", true},
      {Username, std::string(253, 'a'), true},
      {Username, std::string(254, 'a'), false, "api_200"},
      {Password, std::string(50, 'a'), true},
      {Password, std::string(51, 'a'), false},
      {Password, "12345", false, "shorterPassword"},
      {RepeatPassword, "12345", false},
      {Password, "123456", true},
      {RepeatPassword, "123457", false, "password_missmatch"},
      {RepeatPassword, "123456", true},
  };
  for (const Case& each : cases) {
    const FieldVerdict verdict = model.validateField(each.field, each.value);
    EXPECT_EQ(verdict.valid, each.valid) << each.value;
    EXPECT_EQ(verdict.errorKey, each.errorKey) << each.value;
  }
}

// Changing the password has to undo the verdict on the repeat, though the repeat was not entered
// again. Going back to the first password makes the kept repeat valid once more.
TEST_F(LoginModel, APasswordChangedAfterItsRepeatIsNoLongerConfirmed) {
  fillRegistration();
  ASSERT_TRUE(model.isReady());
  model.validateField(Password, "another-one");
  EXPECT_FALSE(model.isReady());
  EXPECT_EQ(model.checkFieldsStatus().at(RepeatPassword), FieldStatus::Invalid);
  model.validateField(Password, password);
  EXPECT_TRUE(model.isReady());
}

// The password entered for registration is still held in the login mode but shown as neutral.
// Recovery is ready with what was entered before, and so is registration when its turn comes round
// again.
TEST_F(LoginModel, ValuesOutlastTheModesButOnlyNewOnesTurnGreen) {
  fillRegistration();
  EXPECT_EQ(model.checkFieldsStatus().at(Password), FieldStatus::Valid);
  EXPECT_EQ(model.updateStatus(), LoginMode::Login);
  EXPECT_EQ(model.checkFieldsStatus().at(Password), FieldStatus::Neutral);
  EXPECT_FALSE(model.checkFieldsStatus().contains(Username));
  EXPECT_FALSE(model.isReady());
  EXPECT_EQ(model.updateStatus(), LoginMode::Recovery);
  EXPECT_TRUE(model.isReady());
  EXPECT_EQ(model.updateStatus(), LoginMode::Registration);
  EXPECT_TRUE(model.isReady());
}

TEST_F(LoginModel, AFailedRequestSubmitsNothingAndLeavesTheFormReady) {
  fillRegistration();
  // The backend is stopped once the form is complete, so the failure comes from the request and
  // not from a field.
  backend.stop();
  model.submission.connect(scope, [](LoginMode) { ADD_FAILURE() << "submitted"; });
  model.completenessUpdate.connect(scope, [](bool isReady) { EXPECT_TRUE(isReady); });
  model.submit();
  driver.expect("#alert_1");
  EXPECT_EQ(model.getValue(Password), password);
}

}  // namespace
}  // namespace zelvo
