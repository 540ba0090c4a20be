/*
 * Keeps one pupil's account in static state, mirrors it to an encrypted record on disk and runs
 * the account API's requests as routines. Each request goes through Send, which hands the response
 * to a lambda; account replies go on through SendForAccount and ParseUserInfo to SetCurrentUser
 * and SaveData. Requests that belong to a pupil note account_epoch_ when sent and compare it on
 * reply, so code that replaces or forgets the pupil must advance it. The first Instance call fills
 * the API address and the device fields that the requests read, so it has to come before them.
 */
#include "account/api/user.h"

#include <cctype>

#include "account/api/api_exchange.h"
#include "account/api/api_reply.h"
#include "account/api/user_helper.h"
#include "foundation/core/build_settings.h"
#include "foundation/core/device_id.h"
#include "foundation/core/path_info.h"
#include "foundation/core/tools.h"
#include "foundation/shell/tips_canvas.h"
#include "platform/base/log.h"
#include "platform/device/device_id.h"
#include "platform/net/reachability.h"
#include "platform/storage/files.h"

namespace geo {
namespace {

constexpr const char* kNetworkFailed = "网络连接失败";
constexpr const char* kUnreadable = "失败...";

std::string RecordPath() { return PathInfo::persistentAssetPath() + "/User/user.data"; }

// The platform's words for a failed exchange, as the score save's toast shows them.
std::string FailureText(const HttpResponse& response) { return response.Describe(); }

// Returns a view into the caller's text, valid only as long as that text. The cast is needed
// because std::isspace is undefined for negative values, which bytes above 0x7F can be in a signed
// char.
std::string_view TrimmedEnd(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) {
    text.remove_suffix(1);
  }
  return text;
}

// Compares the host's text and resolves no names. The IPv6 address is accepted bare or in the
// brackets a URL puts round it.
bool IsLoopback(const std::string& host) {
  return host == "localhost" || host == "::1" || host == "[::1]" || host.starts_with("127.");
}

// Calling an empty std::function throws, so the test lets callers pass {} for a callback they do
// not need.
void Call(const HttpCallBack& callBack) {
  if (callBack) callBack();
}

void Call(const HttpCallBackStr& callBack, const std::string& text) {
  if (callBack) callBack(text);
}

}  // namespace

// The two flags are separate because a missing record must not cause the device and configuration
// to be read again. started_ is set once; restored_ stays false until a record is read, a pupil is
// set or a logout happens.
User& User::Instance() {
  if (!started_) {
    started_ = true;
    deviceId = DeviceID::Get();
    deviceModel = DeviceModel();
    storeChannel = AppConfigInfo::GetConfig().channel;
    // An address assigned to url_api before the first call is overwritten here, so another one has
    // to be set afterwards.
    url_api = AppConfigInfo::ApiBase();
  }
  if (!restored_) Restore();
  return PersistentSingleton<User>::Instance();
}

void User::ResetProcessState() {
  currentUser.reset();
  isLogin = false;
  data.clear();
  // Advanced rather than set to zero: a reply still under way from before the reset could
  // otherwise match the epoch of a later pupil.
  ++account_epoch_;
  restored_ = false;
  // Makes the next Instance read the device and configuration again; until then url_api and the
  // device fields keep their old values.
  started_ = false;
}

// The Instance call in the argument does the work: it restores the account before the line is
// logged.
void User::Init() { Log::Info("init user {}", Instance().deviceId); }

void User::Restore() {
  if (ExistUserData()) restored_ = true;
}

// Reads, trims, decrypts and parses in turn. Each Result hands its failure to the next step, so
// the one test of `user` covers them all, and a file that cannot be read is set aside like one
// that cannot be decrypted. Success leaves isLogin alone, since a restored pupil has not logged in
// yet.
bool User::ExistUserData() {
  path = RecordPath();
  if (!FileExists(path)) return false;
  Result<std::string> stored = ReadFile(path);
  // Records made by other tools may end with a line break.
  Result<std::string> plain =
      stored ? UserHelper::Decrypt(TrimmedEnd(*stored)) : Failure{stored.error()};
  Result<UserInfo> user = plain ? UserInfoFromJson(*plain) : Failure{plain.error()};
  if (!user) {
    // Kept aside rather than deleted: it may be readable with another build's key.
    Log::Warning("the user record cannot be read ({}); it is kept as user.data.damaged",
                 user.error());
    // Once moved, the file is no longer found at `path`, so later Instance calls do not stumble
    // over it again.
    if (auto moved = RenameFile(path, path + ".damaged"); !moved) Log::Error("{}", moved.error());
    return false;
  }
  data = std::move(*plain);
  SetCurrentUser(std::move(*user));
  return true;
}

// A failure at either step leaves currentUser as it is and `data` at its earlier text, so memory
// can be ahead of the record until a later save succeeds.
void User::SaveData() {
  if (!currentUser) return;
  path = RecordPath();
  const std::string text = UserInfoToJson(*currentUser);
  Result<std::string> sealed = UserHelper::Encrypt(text);
  // An encryption failure stands in for the write's result, so the record on disk is not touched
  // and one test handles both cases.
  Result<void> written = sealed ? WriteFileAtomic(path, *sealed, FileAccess::OwnerOnly)
                                : Result<void>(Failure{sealed.error()});
  if (!written) {
    Log::Error("the user record was not saved: {}", written.error());
    return;
  }
  data = text;
  Log::Info("SaveUserData");
}

// Memory is cleared first, so the pupil is gone even if the file cannot be removed. The new epoch
// makes pending replies for that pupil be dropped. levelChanged is not raised here.
void User::LogOut() {
  currentUser.reset();
  isLogin = false;
  data.clear();
  ++account_epoch_;
  restored_ = true;  // the record on disk, if its removal fails, must not bring the pupil back
  path = RecordPath();
  if (FileExists(path)) {
    if (auto removed = RemoveFile(path); !removed) {
      Log::Error("the user record was not deleted: {}", removed.error());
    }
  }
  Log::Info("Delete");
  Log::Info("logout");
}

// Sets memory only; saving and isLogin are left to the caller. With pupil 7 at level 2, a new
// account with Id 7 and level 3 keeps the epoch and emits 3, while Id 8 at level 2 advances the
// epoch and emits nothing. With no pupil before, both happen.
void User::SetCurrentUser(UserInfo user) {
  // Both comparisons need the old account, so they come before the move that replaces it.
  const bool another = !currentUser || currentUser->Id != user.Id;
  const bool levelMoved = !currentUser || currentUser->Level != user.Level;
  if (another) ++account_epoch_;
  currentUser = std::move(user);
  restored_ = true;
  // Emitted last, so that handlers find the new pupil in currentUser and the epoch already
  // advanced.
  if (levelMoved) levelChanged.Emit(currentUser->Level);
}

bool User::GetNetWorkAvailable() {
  // A server on this machine can be reached without a network, so the check is skipped. url_api is
  // empty before the first Instance, hence the fallback to the configured address.
  if (IsLoopback(HostOfUrl(url_api.empty() ? AppConfigInfo::ApiBase() : url_api).host)) {
    return true;
  }
  bool connected = false;
  // The lambda writes to a local that is read straight afterwards, so only a callback made during
  // this call counts as connected.
  Tools::CheckIsWIFI([&] { connected = true; });
  if (!connected) Messages::Show(kNetworkFailed);
  return connected;
}

// Plain joining with no slash added or removed: the route has to begin with one and url_api must
// not end with one.
std::string User::Url(std::string_view route) const { return url_api + std::string(route); }

// Tests for a pupil, not for token text: an empty Api_token is returned as it is. Callers get a
// copy, so a later change of pupil does not alter a request already being built.
std::optional<std::string> User::TokenFor(std::string_view request) {
  if (currentUser) return currentUser->Api_token;
  Log::Warning("{}: nobody is logged in, so nothing is sent", request);
  return std::nullopt;
}

// The parameters are taken by value because they must live in the coroutine across the wait.
// Opening the overlay happens here but closing it is left to `done`, so a caller that passes true
// has to close it there, on failure too.
Routine User::Send(HttpRequestSpec spec, bool showOverlay,
                   std::function<void(const HttpResponse&)> done) {
  if (showOverlay) LoadingPanel::Show();
  // The prefix is matched in lower case only. With an empty url_api the address would be just
  // "/api/login", which ends here and reaches `done` as a response with `error` set, at once and
  // without a wait.
  if (!spec.url.starts_with("http://") && !spec.url.starts_with("https://")) {
    // Never sent, and never named: the address may carry the token.
    HttpResponse refused;
    refused.error = "the API address is not a web address";
    done(refused);
    co_return;
  }
  std::shared_ptr<ApiExchange> exchange = SendApiRequest(std::move(spec));
  // response() may only be read after isDone(). The lambda shares ownership of the exchange, and
  // `done` receives a reference into it, so a callback that wants to keep the response must copy
  // it.
  co_await WaitUntil([exchange] { return exchange->isDone(); });
  done(exchange->response());
}

namespace {

HttpRequestSpec Post(std::string url, std::vector<std::pair<std::string, std::string>> form) {
  return {.method = HttpMethod::Post, .url = std::move(url), .form = std::move(form)};
}

}  // namespace

// Belongs to no pupil, so it needs neither token nor epoch. The body is passed on without reading
// its envelope, so a refusal by the server also reaches the callback; a failed exchange shows a
// toast and does not call it.
void User::SendPhoneVerifyCode(std::string phoneNo, HttpCallBackStr callBack) {
  StartRoutine(Send(Post(Url("/api/smsCode"), {{"phone", std::move(phoneNo)}}), true,
                    [callBack](const HttpResponse& response) {
                      LoadingPanel::Close();
                      if (!response.ok()) {
                        Log::Warning("smsCode: {}", FailureText(response));
                        Messages::Show(kNetworkFailed);
                        return;
                      }
                      Log::Info("smsCode: {}", response.body);
                      Call(callBack, response.body);
                    }));
}

// Login, silent login and edit answer with the pupil's account: the overlay closes, a reply for a
// pupil who has gone since is dropped, a failed exchange is toasted, and the rest is read.
void User::SendForAccount(HttpRequestSpec spec, const char* request, const char* failure_toast,
                          HttpCallBack ok, HttpCallBack fail) {
  // Noted before sending. If the epoch is 4 here and a logout makes it 5, the reply is dropped and
  // neither `ok` nor `fail` runs.
  const std::uint64_t epoch = account_epoch_;
  // `request` and `failure_toast` are captured as bare pointers and read when the reply arrives,
  // so they must outlive the request, as string literals do.
  StartRoutine(Send(std::move(spec), true,
                    [request, failure_toast, ok = std::move(ok), fail = std::move(fail),
                     epoch](const HttpResponse& response) {
                      LoadingPanel::Close();
                      if (epoch != account_epoch_) {
                        Log::Warning(
                            "{}: the pupil changed while it was under way; the reply is "
                            "dropped",
                            request);
                        return;
                      }
                      // A failed exchange does not call `fail`, which is kept for a reply whose
                      // code is not 0. A caller waiting for one of the two callbacks may therefore
                      // get neither.
                      if (!response.ok()) {
                        Log::Warning("{}: {}", request, FailureText(response));
                        Messages::Show(failure_toast);
                        return;
                      }
                      ParseUserInfo(response.body, ok, fail);
                    }));
}

void User::Login(std::string phoneNO, std::string verifyCode, HttpCallBack callBack) {
  HttpRequestSpec spec = Post(Url("/api/login"), {{"phone", std::move(phoneNO)},
                                                  {"code", std::move(verifyCode)},
                                                  {"deviceId", deviceId},
                                                  {"deviceModel", deviceModel},
                                                  {"storeChannel", StoreChannelName(storeChannel)},
                                                  {"appVersion", Settings().app_version}});
  // Only the two logins set a timeout; the other requests keep the default of HttpRequestSpec.
  spec.timeout = std::chrono::seconds(timeout);
  // With an empty `fail`, a refused login shows the server's message and the caller is not told;
  // callBack means success.
  SendForAccount(std::move(spec), "login", kNetworkFailed, std::move(callBack), {});
}

// The token comes from the caller, not from currentUser, so this works with no pupil restored. For
// an empty token `fail` runs before this method returns, so the caller must be ready for it by
// then.
void User::Login(std::string sessionToken, HttpCallBack ok, HttpCallBack fail) {
  if (sessionToken.empty()) {
    Log::Warning("silentLogin: no saved token");
    Call(fail);
    return;
  }
  HttpRequestSpec spec =
      Post(Url("/api/silentLogin"), {{"api_token", std::move(sessionToken)},
                                     {"deviceId", deviceId},
                                     {"deviceModel", deviceModel},
                                     {"storeChannel", StoreChannelName(storeChannel)},
                                     {"appVersion", Settings().app_version}});
  spec.timeout = std::chrono::seconds(timeout);
  SendForAccount(std::move(spec), "silentLogin", kNetworkFailed, std::move(ok), std::move(fail));
}

// Nothing is changed locally at sending. The reply carries the whole account, and ParseUserInfo
// puts it in place of the current one, so the edit shows only once the server has accepted it.
void User::EditUserInfo(std::string nickName, int gender, std::string avatar_face,
                        std::string avatar_clothes, std::optional<std::string> icon,
                        HttpCallBack callBack) {
  const auto token = TokenFor("edit");
  if (!token) return;
  HttpRequestSpec spec = Post(Url("/api/edit"), {{"api_token", *token},
                                                 {"nickname", std::move(nickName)},
                                                 {"gender", std::to_string(gender)},
                                                 {"avatar_face", std::move(avatar_face)},
                                                 {"avatar_clothes", std::move(avatar_clothes)}});
  if (icon) {
    // The content type is declared as the API expects it.
    spec.files.push_back({.field = "icon",
                          .fileName = "icon.jpg",
                          .contentType = "multipart/form-data",
                          .bytes = std::move(*icon)});
  }
  SendForAccount(std::move(spec), "edit", "保存失败", std::move(callBack), {});
}

void User::SelectLevel(int level, HttpCallBack) {
  const auto token = TokenFor("selectLevel");
  if (!token) return;
  const std::uint64_t epoch = account_epoch_;
  StartRoutine(Send(Post(Url("/api/trainingCamp/selectLevel"),
                         {{"api_token", *token}, {"level", std::to_string(level)}}),
                    false, [level, epoch](const HttpResponse& response) {
                      LoadingPanel::Close();
                      // Only a network failure counts: an error status may carry an envelope.
                      if (!response.error.empty()) {
                        Log::Warning("selectLevel: {}", response.error);
                        Messages::Show("失败");
                        return;
                      }
                      Log::Info("selectLevel: {}", response.body);
                      // currentUser is public and could be emptied without a new epoch, so it is
                      // tested as well before it is dereferenced below.
                      if (epoch != account_epoch_ || !currentUser) return;
                      Result<ApiReply> reply = ParseApiReply(response.body);
                      if (!reply) {
                        Log::Warning("selectLevel: {}", reply.error());
                        return;
                      }
                      // A refusal keeps the old level and shows no toast.
                      if (!reply->success()) return;
                      currentUser->Level = level;
                      SaveData();
                      // Raised directly instead of through SetCurrentUser, so handlers hear of it
                      // even when the accepted level equals the old one.
                      levelChanged.Emit(level);
                    }));
}

void User::SaveSingelScore(std::string tag, int star_count, int time, HttpCallBackStr callBack,
                           HttpCallBack error) {
  const auto token = TokenFor("trainingRecord/save");
  if (!token) {
    Call(error);
    return;
  }
  // A token from TokenFor implies a current pupil, which is why the level can be read below
  // without another test.
  const std::uint64_t epoch = account_epoch_;
  StartRoutine(
      Send(Post(Url("/api/trainingRecord/save"), {{"api_token", *token},
                                                  {"level", std::to_string(currentUser->Level)},
                                                  {"tag", std::move(tag)},
                                                  {"star_count", std::to_string(star_count)},
                                                  {"time", std::to_string(time)}}),
           false, [callBack, error, epoch](const HttpResponse& response) {
             LoadingPanel::Close();
             // Neither callback runs for a pupil who has gone, not even `error`.
             if (epoch != account_epoch_) {
               Log::Warning("trainingRecord/save: the pupil changed; dropped");
               return;
             }
             if (!response.ok()) {
               Log::Warning("trainingRecord/save: {}", FailureText(response));
               Messages::Show(FailureText(response));
               Call(error);
               return;
             }
             Log::Info("trainingRecord/save: {}", response.body);
             // The envelope is not read here: a reply with a code other than 0 still goes to
             // callBack, which has to test the code itself.
             Call(callBack, response.body);
           }));
}

void User::GetScore(HttpCallBackStr callBack) {
  const auto token = TokenFor("score");
  if (!token) return;
  const std::uint64_t epoch = account_epoch_;
  // The token travels in the query, so it is encoded: a raw "&" or "+" in it would change what the
  // server reads. The finished address must stay out of the log for the same token's sake.
  StartRoutine(Send({.url = Url("/api/score") + "?api_token=" + UrlEncode(*token)}, false,
                    [callBack, epoch](const HttpResponse& response) {
                      LoadingPanel::Close();
                      if (!response.ok()) {
                        Log::Warning("score: {}", FailureText(response));
                        Messages::Show("获取失败");
                        return;
                      }
                      Log::Info("score: {}", response.body);
                      if (epoch != account_epoch_ || !currentUser) return;
                      Result<ApiReply> reply = ParseApiReply(response.body);
                      if (!reply) {
                        Log::Warning("score: {}", reply.error());
                        return;
                      }
                      if (!reply->success()) {
                        Messages::Show(reply->msg);
                        return;
                      }
                      // A score sent as text, such as "120", or with a fraction is refused; the
                      // old score stays and callBack is not called.
                      if (!reply->data.is_number_integer()) {
                        Log::Warning("score: the data is not a whole number");
                        return;
                      }
                      currentUser->Score = reply->data.get<std::int32_t>();
                      SaveData();
                      Call(callBack, response.body);
                    }));
}

// Sends the `id` it is given, not the static deviceId, and needs no pupil. A failure shows no
// toast.
void User::SendDevice_ADID(std::string id, std::string adid) {
  StartRoutine(
      Send(Post(Url("/api/device/adid"), {{"deviceId", std::move(id)},
                                          {"adid", std::move(adid)},
                                          {"platform", "Android"},
                                          {"storeChannel", StoreChannelName(storeChannel)}}),
           false, [](const HttpResponse& response) {
             if (!response.ok()) {
               Log::Warning("device/adid: {}", FailureText(response));
               return;
             }
             Log::Info("device/adid: {}", response.body);
           }));
}

// A failed exchange is logged without a toast, and callBack is not called. Otherwise the body is
// passed on unread, so the receiver has to test its code.
void User::GetNotice(HttpCallBackStr callBack) {
  const auto token = TokenFor("announcement");
  if (!token) return;
  const std::uint64_t epoch = account_epoch_;
  StartRoutine(Send({.url = Url("/api/announcement") + "?api_token=" + UrlEncode(*token)}, false,
                    [callBack, epoch](const HttpResponse& response) {
                      if (!response.ok()) {
                        Log::Warning("announcement: {}", FailureText(response));
                        return;
                      }
                      Log::Info("announcement: {}", response.body);
                      if (epoch != account_epoch_) return;
                      Call(callBack, response.body);
                    }));
}

// All checks come before the first change, so a refused or unreadable reply leaves pupil and
// record as they were. `fail` runs only for a code other than 0; an unreadable reply calls neither
// callback.
void User::ParseUserInfo(std::string_view json, HttpCallBack ok, HttpCallBack fail) {
  Result<ApiReply> reply = ParseApiReply(json);
  if (!reply) {
    Log::Error("the account reply cannot be read: {}", reply.error());
    Messages::Show(kUnreadable);
    return;
  }
  if (!reply->success()) {
    Log::Warning("{}", reply->msg);
    Messages::Show(reply->msg);
    Call(fail);
    return;
  }
  Result<UserInfo> user = UserInfoFromReply(reply->data);
  if (!user) {
    Log::Error("the account reply cannot be read: {}", user.error());
    Messages::Show(kUnreadable);
    return;
  }
  // SaveData writes currentUser, so the pupil is set first, and `ok` comes last to find everything
  // in place. levelChanged is raised inside this call, before isLogin is set, so its handlers
  // still see the earlier isLogin. A failed save is logged and does not hold back `ok`.
  SetCurrentUser(std::move(*user));
  isLogin = true;
  SaveData();
  Call(ok);
}

}  // namespace geo
