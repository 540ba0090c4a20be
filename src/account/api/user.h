#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "account/api/user_info.h"
#include "foundation/core/app_config.h"
#include "foundation/core/scene_singleton.h"
#include "platform/motion/routine.h"
#include "platform/net/http.h"
#include "platform/scene/signal.h"

namespace geo {

// Completion callbacks of the account requests: without arguments (success or failure), and
// with the raw reply text.
using HttpCallBack = std::function<void()>;
using HttpCallBackStr = std::function<void(const std::string&)>;

// The one holder of the pupil's account, on the object "User" that survives every scene
// change. It restores the account from the user record at first use, talks to the account API
// and keeps the record up to date. Main thread only.
//
// Every request runs as a routine of this object, once, without retry; its callbacks run on the
// main thread. Requests on behalf of the pupil are not sent when nobody is known, and a reply
// that arrives after its pupil logged out or another pupil took the place changes nothing and
// calls nothing. The API token, the record and the replies that hold the token are never logged.
class User : public PersistentSingleton<User> {
 public:
  // Scheme and host of the API, no trailing slash: the configuration's choice at the first
  // Instance.
  static inline std::string url_api;
  static inline int timeout = 30;  // seconds, of the two login requests
  static inline std::optional<UserInfo> currentUser;
  static inline bool isLogin = false;  // a login, silent login or edit succeeded in this process
  static inline std::string path;      // <persistent data>/User/user.data
  static inline std::string data;      // the record's plain text once read; memory only
  static inline std::string deviceId;
  static inline std::string deviceModel;
  static inline StoreChannel storeChannel = StoreChannel::AndroidStore;

  // The picture shown for a pupil without an icon.
  std::string defaultIcon = "Art/Student";

  // The component, made at the first call. Until a record has been read, each call looks for
  // it again.
  static User& Instance();
  static const std::optional<UserInfo>& CurrentUser() { return currentUser; }
  // Makes sure the account was restored.
  static void Init();

  // Reads the record into `data` and `currentUser`; false when there is none. A record that
  // cannot be decoded counts as absent and is set aside as "user.data.damaged".
  static bool ExistUserData();
  // Replaces the record with the current pupil's, whole or not at all, readable by its owner
  // only. Nothing without a current pupil; a failure is logged.
  static void SaveData();
  // Forgets the pupil and deletes the record.
  static void LogOut();
  // False, with the toast "网络连接失败", when the machine has no network.
  static bool GetNetWorkAvailable();

  // Raised when the pupil's level changed: after a level choice that the server accepted, and
  // when a login brings another level.
  static inline Signal<int> levelChanged;

  // The requests. "{0}" is url_api.
  // POST {0}/api/smsCode: the reply text to the callback, which tests `code`.
  void SendPhoneVerifyCode(std::string phoneNo, HttpCallBackStr callBack);
  // POST {0}/api/login, with the phone number and the SMS code.
  void Login(std::string phoneNO, std::string verifyCode, HttpCallBack callBack);
  // POST {0}/api/silentLogin with the saved token; an empty token fails at once.
  void Login(std::string sessionToken, HttpCallBack ok, HttpCallBack fail);
  // POST {0}/api/edit; with icon bytes a multipart form with the JPEG "icon.jpg".
  void EditUserInfo(std::string nickName, int gender, std::string avatar_face,
                    std::string avatar_clothes, std::optional<std::string> icon,
                    HttpCallBack callBack);
  // POST {0}/api/trainingCamp/selectLevel. The level changes only when the server accepts it;
  // the callback is never called.
  void SelectLevel(int level, HttpCallBack callBack = {});
  // POST {0}/api/trainingRecord/save: the reply text to the callback, or `error` on failure.
  void SaveSingelScore(std::string tag, int star_count, int time, HttpCallBackStr callBack,
                       HttpCallBack error);
  // GET {0}/api/score: the score becomes the pupil's, then the reply text to the callback.
  void GetScore(HttpCallBackStr callBack = {});
  // POST {0}/api/device/adid; only logged.
  void SendDevice_ADID(std::string deviceId, std::string adid);
  // GET {0}/api/announcement: the reply text to the callback.
  void GetNotice(HttpCallBackStr callBack);

  // The reply handler of login, silent login and edit: on success the reply's account becomes
  // the pupil's, logged in and saved, then `ok`; a non-zero code toasts its `msg` and calls
  // `fail`; an unreadable reply toasts "失败..." and changes nothing.
  static void ParseUserInfo(std::string_view json, HttpCallBack ok, HttpCallBack fail);

  // Forgets everything held in memory, as a new process starts: for tests that restart the app
  // within one process. The record on disk stays.
  static void ResetProcessState();

  // Makes the pupil the current one; requests under way for another pupil are then dropped.
  static void SetCurrentUser(UserInfo user);

 private:
  // Which pupil a request was sent for: it changes whenever the pupil is forgotten or another
  // takes the place.
  static inline std::uint64_t account_epoch_ = 0;
  static inline bool restored_ = false;  // a record was read, or the account changed since
  static inline bool started_ = false;   // the device and configuration were read

  static void Restore();
  void SendForAccount(HttpRequestSpec spec, const char* request, const char* failure_toast,
                      HttpCallBack ok, HttpCallBack fail);
  Routine Send(HttpRequestSpec spec, bool showOverlay,
               std::function<void(const HttpResponse&)> done);
  // The current pupil's token, or none with a log line naming the request.
  static std::optional<std::string> TokenFor(std::string_view request);
  std::string Url(std::string_view route) const;
};

}  // namespace geo
