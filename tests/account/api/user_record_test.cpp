/*
 * Drives the pupil's record through saving, loading, replacing and deleting, with real files in
 * the scratch folders. Where loading is tested, User::currentUser is cleared first or was never
 * set, so the values can only come from the file. The expected content is a literal JSON text, the
 * output of the openssl program, or a record the test sealed itself through UserHelper::Encrypt.
 */
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "account/api/user_helper.h"
#include "account_fixture.h"
#include "platform/base/text_encoding.h"
#include "platform/storage/files.h"

namespace geo::testing {
namespace {

// The record's key and IV as openssl takes them: the UTF-16LE bytes of "Wepf".
constexpr const char* kKeyHex = "5700650070006600";

bool HaveOpenssl() { return std::system("command -v openssl >/dev/null 2>&1") == 0; }

// DES belongs to OpenSSL's legacy provider, and naming one provider stops the default one from
// loading by itself, so both are named. With -a -A the base64 text is a single line, like the
// record.
std::string Openssl(const std::string& arguments) {
  return std::string("openssl enc -des-cbc -provider legacy -provider default -a -A -K ") +
         kKeyHex + " -iv " + kKeyHex + " " + arguments;
}

// The values strain the JSON writer: an emoji, angle brackets, slashes and a quote inside the
// token. DeviceId and DeviceModel stay unset, which the record writes as null.
UserInfo Pupil() {
  UserInfo pupil;
  pupil.Id = 7;
  pupil.NickName = "小明🌏<b>";
  pupil.MobilePhone = "13812345678";
  pupil.Gender = 2;
  pupil.Avatar_Face = "#F2C09A";
  pupil.Avatar_Clothes = "3";
  pupil.Icon = "http://127.0.0.1/icon.jpg";
  pupil.Api_token = "tok\"en/+=";
  pupil.Score = 40;
  pupil.Level = 1;
  pupil.Last_login_time = "2026-12-01 08:00:00";
  pupil.Create_time = "2026-09-01 08:00:00";
  return pupil;
}

using UserRecordTest = AccountTest;

TEST_F(UserRecordTest, SavedRecordIsExactJsonUnderTheCipherOwnerOnlyAndReadsBackEqual) {
  User::SetCurrentUser(Pupil());
  User::SaveData();

  Result<std::string> stored = ReadFile(RecordPath());
  ASSERT_TRUE(stored) << stored.error();
  EXPECT_EQ(stored->find_first_of("\r\n"), std::string::npos);
  Result<std::string> plain = UserHelper::Decrypt(*stored);
  ASSERT_TRUE(plain) << plain.error();
  // Comparing the whole text also fixes the order of the members, and shows that only the quote is
  // escaped, not the slashes, brackets or Chinese characters.
  EXPECT_EQ(
      *plain,
      R"({"Id":7,"NickName":"小明🌏<b>","MobilePhone":"13812345678","Gender":2,)"
      R"("Avatar_Face":"#F2C09A","Avatar_Clothes":"3","Icon":"http://127.0.0.1/icon.jpg",)"
      R"("Api_token":"tok\"en/+=","Score":40,"Level":1,"Last_login_time":"2026-12-01 08:00:00",)"
      R"("Create_time":"2026-09-01 08:00:00","DeviceId":null,"DeviceModel":null})");

  struct stat info{};
  ASSERT_EQ(::stat(RecordPath().c_str(), &info), 0);
  // The mask drops the file type bits, leaving read and write for the owner and nothing for
  // others.
  EXPECT_EQ(info.st_mode & 0777, 0600);

  User::currentUser.reset();
  ASSERT_TRUE(User::ExistUserData());
  EXPECT_EQ(User::currentUser, Pupil());
  EXPECT_FALSE(User::isLogin);  // restored, not logged in
}

TEST_F(UserRecordTest, OpensslReadsOurRecordAndWeReadItsRecord) {
  if (!HaveOpenssl()) GTEST_SKIP() << "no openssl";
  User::SetCurrentUser(Pupil());
  User::SaveData();
  const std::string decoded = scratch.Path("decoded");
  ASSERT_EQ(std::system(Openssl("-d -in " + RecordPath() + " -out " + decoded).c_str()), 0);
  Result<std::string> utf16 = ReadFile(decoded);
  ASSERT_TRUE(utf16);
  // The cipher covers UTF-16LE text, so the decoded bytes must be converted before they can equal
  // the JSON.
  Result<std::string> theirs = Utf16LeToUtf8(*utf16);
  ASSERT_TRUE(theirs);
  EXPECT_EQ(*theirs, UserInfoToJson(Pupil()));

  // Theirs: escaped characters, white space and another key order, with a line end.
  const std::string json =
      "{ \"Level\": 0, \"Id\": 9, \"NickName\": \"\\u5c0f\\u7ea2\", \"Api_token\": \"abc\", "
      "\"Score\": 3, \"DeviceId\": null }";
  scratch.Put("plain", *Utf8ToUtf16Le(json));
  // Our own record goes first, so what is read next can only be the one openssl writes.
  std::filesystem::remove(RecordPath());
  ASSERT_EQ(std::system(Openssl("-in " + scratch.Path("plain") + " -out " + RecordPath()).c_str()),
            0);
  User::currentUser.reset();
  ASSERT_TRUE(User::ExistUserData());
  EXPECT_EQ(User::currentUser->Id, 9);
  EXPECT_EQ(User::currentUser->NickName, "小红");
  EXPECT_EQ(User::currentUser->Api_token, "abc");
  EXPECT_EQ(User::currentUser->Level, 0);
  EXPECT_EQ(User::currentUser->DeviceId, std::nullopt);
}

TEST_F(UserRecordTest, ARecordThatCannotBeDecodedCountsAsAbsentAndIsSetAside) {
  // The key is a shared setting, so it is changed for this one Encrypt call and put back at once;
  // the cases below are sealed and read under the usual key.
  const std::string wrongKey = [] {
    const std::string key = Settings().user_record_key;
    Settings().user_record_key = "Abcd";
    std::string sealed = *UserHelper::Encrypt(UserInfoToJson(Pupil()));
    Settings().user_record_key = key;
    return sealed;
  }();
  // In turn: text that is not base64, a record under another key, an array instead of an object,
  // an Id that is text, and an empty file.
  for (const std::string& bad :
       {std::string("not base64 at all!"), wrongKey, *UserHelper::Encrypt("[1,2]"),
        *UserHelper::Encrypt(R"({"Id":"seven"})"), std::string()}) {
    SCOPED_TRACE(bad);
    scratch.Put("data/User/user.data", bad);
    User::currentUser.reset();
    EXPECT_FALSE(User::ExistUserData());
    EXPECT_FALSE(User::currentUser);
    EXPECT_FALSE(FileExists(RecordPath()));
    // From the second round on a .damaged file is already there, and setting the record aside must
    // still succeed.
    EXPECT_TRUE(FileExists(RecordPath() + ".damaged"));
  }
}

TEST_F(UserRecordTest, ReplacingTheRecordLeavesOneWholeFileAndAFailedSaveChangesNothing) {
  User::SetCurrentUser(Pupil());
  User::SaveData();
  UserInfo renamed = Pupil();
  renamed.NickName = "小刚";
  User::SetCurrentUser(renamed);
  User::SaveData();
  Result<std::vector<FolderEntry>> entries = ListFolder(scratch.Path("data/User"));
  ASSERT_TRUE(entries);
  // A single entry means that neither save left a temporary or backup file beside the record.
  ASSERT_EQ(entries->size(), 1u);
  EXPECT_EQ(*UserHelper::Decrypt(*ReadFile(RecordPath())), UserInfoToJson(renamed));

  // A folder in the record's place makes the save fail: logged, and the pupil stays in memory.
  std::filesystem::remove(RecordPath());
  // A folder that is not empty can neither be opened for writing nor be replaced by renaming a
  // file over it.
  std::filesystem::create_directories(RecordPath() + "/blocked");
  User::SaveData();
  EXPECT_TRUE(LogMentions("the user record was not saved"));
  EXPECT_EQ(User::currentUser, renamed);
}

TEST_F(UserRecordTest, LogOutForgetsThePupilAndTheNextInstanceDoesNotBringThemBack) {
  User::SetCurrentUser(Pupil());
  User::SaveData();
  User::LogOut();
  EXPECT_FALSE(User::CurrentUser());
  EXPECT_FALSE(FileExists(RecordPath()));
  // Starting the account looks for a saved record, as the next test shows, so the file must be
  // gone for the pupil to stay forgotten.
  User::Instance();
  EXPECT_FALSE(User::CurrentUser());
}

TEST_F(UserRecordTest, TheFirstInstanceRestoresTheSavedPupil) {
  // The record is put in place before the account starts and without SetCurrentUser, so Init has
  // only the file to restore from.
  scratch.Put("data/User/user.data", *UserHelper::Encrypt(UserInfoToJson(Pupil())));
  User::Init();
  EXPECT_EQ(User::CurrentUser(), Pupil());
  EXPECT_FALSE(User::isLogin);
  EXPECT_FALSE(User::deviceId.empty());
  // The account sits on an object in the world's kept scene, not in the Login scene the fixture
  // loads.
  EXPECT_EQ(world.keptScene().Find("User") != nullptr, true);
}

}  // namespace
}  // namespace geo::testing
