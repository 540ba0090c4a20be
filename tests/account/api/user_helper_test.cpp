/*
 * Checks the helpers for phone numbers and user codes on fixed inputs; the phone check is also
 * watched through the toast it shows on a refusal.
 */
#include "account/api/user_helper.h"

#include "account_fixture.h"

namespace geo::testing {
namespace {

using UserHelperTest = AccountTest;

TEST_F(UserHelperTest, PhoneCheckCountsCharactersNotDigitsOrBytes) {
  EXPECT_TRUE(UserHelper::VerifyPhoneNumber("13812345678"));
  // Eleven characters but 33 bytes in UTF-8, so counting bytes would refuse it.
  EXPECT_TRUE(UserHelper::VerifyPhoneNumber("一二三四五六七八九十零"));
  EXPECT_TRUE(UserHelper::VerifyPhoneNumber("abcdefghijk"));
  EXPECT_EQ(Toast(), "");
  EXPECT_FALSE(UserHelper::VerifyPhoneNumber("1381234567"));
  EXPECT_EQ(Toast(), "请输入正确的手机号");
}

TEST_F(UserHelperTest, MaskedPhoneTouristAndUserCode) {
  EXPECT_EQ(UserHelper::GetHideUserMobilePhone(""), "未验证");
  EXPECT_EQ(UserHelper::GetHideUserMobilePhone("13812345678"), "138****5678");
  // The prefix stays and the mask still covers the number's middle four digits. Ten digits, on the
  // next line, come back unmasked.
  EXPECT_EQ(UserHelper::GetHideUserMobilePhone("+86 13812345678"), "+86 138****5678");
  EXPECT_EQ(UserHelper::GetHideUserMobilePhone("1381234567"), "1381234567");
  EXPECT_EQ(UserHelper::GetTouristUser("abcdef123456"), "123456");
  EXPECT_EQ(UserHelper::GetTouristUser("abcdef"), "");
  const std::string code = UserHelper::GetConvertPhoneNO("138-1234-5678");
  EXPECT_EQ(code.size(), 22u);
  // The code holds two characters for each of the eleven digits; the dashes are dropped and do not
  // come back.
  EXPECT_EQ(UserHelper::GetReConvertPhoneNO(code), "13812345678");
}

}  // namespace
}  // namespace geo::testing
