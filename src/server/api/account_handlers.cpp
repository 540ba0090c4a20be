#include "server/api/account_handlers.h"

#include <fmt/core.h>

#include <chrono>
#include <cstdio>
#include <ctime>

#include "platform/base/json.h"
#include "platform/base/log.h"
#include "platform/storage/files.h"
#include "server/api/field_checks.h"
#include "server/api/secrets.h"

namespace geo {
namespace {

constexpr std::int64_t kBeijingOffset = 8 * 3600;  // seconds east of UTC; China has one zone

std::string Envelope(int code, std::string_view msg, Json data = nullptr) {
  Json reply = Json::object();
  reply["code"] = code;
  reply["msg"] = msg;
  reply["data"] = std::move(data);
  return ToText(reply);
}

std::string Refusal(int code, std::string_view msg) { return Envelope(code, msg); }

std::string Trouble() { return Refusal(kServerTrouble, "服务器繁忙，请稍后再试"); }

std::string BadInput(std::string_view msg) { return Refusal(kBadInput, msg); }

std::string BeijingTime(std::int64_t unix_seconds) {
  const std::time_t shifted = static_cast<std::time_t>(unix_seconds + kBeijingOffset);
  std::tm parts{};
  gmtime_r(&shifted, &parts);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &parts);
  return text;
}

const std::string* Field(const ApiCall& call, std::string_view name) {
  const auto found = call.fields.find(name);
  return found == call.fields.end() ? nullptr : &found->second;
}

std::string FieldOr(const ApiCall& call, std::string_view name) {
  const std::string* value = Field(call, name);
  return value ? *value : std::string();
}

std::string IconUrl(const ApiCall& call, const UserRecord& user) {
  return user.icon.empty() ? std::string() : call.base + "/icons/" + user.icon;
}

// The account as login, silent login and edit give it, with the caller's own token.
Json UserJson(const ApiCall& call, const UserRecord& user, const std::string& token) {
  const std::string icon = IconUrl(call, user);
  Json data = Json::object();
  data["id"] = user.id;
  data["phone"] = user.phone;
  data["nickname"] = user.nickname;
  data["gender"] = user.gender;
  data["icon"] = icon;
  data["avatar_face"] = user.avatar_face == "icon" ? icon : user.avatar_face;
  data["avatar_clothes"] = user.avatar_clothes;
  data["api_token"] = token;
  data["score"] = user.score;
  data["level"] = user.level;
  data["last_login_time"] = user.last_login_time;
  data["create_time"] = user.create_time;
  return data;
}

std::optional<ClientInfo> ReadClient(const ApiCall& call) {
  ClientInfo client{
      .device_id = FieldOr(call, "deviceId"),
      .device_model = FieldOr(call, "deviceModel"),
      .store_channel = FieldOr(call, "storeChannel"),
      .app_version = FieldOr(call, "appVersion"),
  };
  for (const std::string* text :
       {&client.device_id, &client.device_model, &client.store_channel, &client.app_version}) {
    if (!IsPlainText(*text, 0, 128)) return std::nullopt;
  }
  return client;
}

std::string CodeHash(const std::string& phone, const std::string& code) {
  return Sha256Hex(phone + ":" + code);
}

}  // namespace

struct AccountHandlers::Caller {
  std::optional<UserRecord> user;
  std::string token;
  std::string refusal;  // the reply when there is no user
};

AccountHandlers::AccountHandlers(const ApiSettings& settings, AccountStore& store,
                                 std::vector<Announcement> announcements)
    : settings_(settings),
      store_(store),
      announcements_(std::move(announcements)),
      icon_folder_(settings.data_folder + "/icons") {}

std::int64_t AccountHandlers::Now() const {
  if (settings_.clock) return settings_.clock();
  return std::chrono::duration_cast<std::chrono::seconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

AccountHandlers::Caller AccountHandlers::Authorise(const ApiCall& call) {
  Caller caller;
  caller.token = FieldOr(call, "api_token");
  if (!IsToken(caller.token)) {
    caller.refusal = Refusal(kNotSignedIn, "登录已失效，请重新登录");
    return caller;
  }
  auto user = store_.UserOfSession(Sha256Hex(caller.token), Now(), settings_.session_idle);
  if (!user) {
    caller.refusal = Trouble();
  } else if (!*user) {
    caller.refusal = Refusal(kNotSignedIn, "登录已失效，请重新登录");
  } else {
    caller.user = std::move(*user);
  }
  return caller;
}

std::string AccountHandlers::SmsCode(const ApiCall& call) {
  const std::string phone = FieldOr(call, "phone");
  if (!IsPhoneNumber(phone)) return BadInput("请输入正确的手机号");
  const std::int64_t now = Now();
  const auto sent_at = store_.CodeSentAt(phone);
  if (!sent_at) return Trouble();
  if (*sent_at && now - **sent_at < settings_.code_interval) {
    return Refusal(kTooSoon, "验证码已发送，请稍后再试");
  }
  const std::string code = RandomDigits(6);
  auto put = store_.PutCode(phone, CodeHash(phone, code), now, now + settings_.code_lifetime,
                            settings_.code_tries);
  if (!put) return Trouble();
  // In place of a text message to the phone: the one place a code is shown.
  const std::string line = fmt::format("验证码 {}: {}", MaskedPhone(phone), code);
  if (settings_.sms_console) {
    settings_.sms_console(line);
  } else {
    fmt::print("{}\n", line);
    std::fflush(stdout);
  }
  return Envelope(kOk, "发送成功");
}

std::string AccountHandlers::Login(const ApiCall& call) {
  const std::string phone = FieldOr(call, "phone");
  const std::string code = FieldOr(call, "code");
  if (!IsPhoneNumber(phone)) return BadInput("请输入正确的手机号");
  if (code.empty()) return BadInput("请输入验证码");
  const auto client = ReadClient(call);
  if (!client) return BadInput("请求参数有误");

  const std::int64_t now = Now();
  const auto check = store_.CheckCode(phone, CodeHash(phone, code), now);
  if (!check) return Trouble();
  switch (*check) {
    case CodeCheck::Right:
      break;
    case CodeCheck::Wrong:
      return Refusal(kBadCode, "验证码错误");
    case CodeCheck::NoTriesLeft:
      return Refusal(kBadCode, "验证码错误次数过多，请重新获取");
    case CodeCheck::Expired:
      return Refusal(kBadCode, "验证码已过期，请重新获取");
    case CodeCheck::NoneSent:
      return Refusal(kBadCode, "请先获取验证码");
  }

  const auto user = store_.LogIn(phone, *client, BeijingTime(now));
  if (!user) return Trouble();
  const std::string token = RandomToken();
  if (!store_.AddSession(Sha256Hex(token), user->id, now, settings_.session_idle)) {
    return Trouble();
  }
  Log::Info("api: account {} signed in", user->id);
  return Envelope(kOk, "登录成功", UserJson(call, *user, token));
}

std::string AccountHandlers::SilentLogin(const ApiCall& call) {
  auto caller = Authorise(call);
  if (!caller.user) return caller.refusal;
  const auto client = ReadClient(call);
  if (!client) return BadInput("请求参数有误");
  const std::string time_text = BeijingTime(Now());
  if (!store_.TouchLogin(caller.user->id, *client, time_text)) return Trouble();
  caller.user->last_login_time = time_text;
  return Envelope(kOk, "登录成功", UserJson(call, *caller.user, caller.token));
}

std::string AccountHandlers::Edit(const ApiCall& call) {
  auto caller = Authorise(call);
  if (!caller.user) return caller.refusal;
  UserRecord& user = *caller.user;

  ProfileChange change{
      .nickname = FieldOr(call, "nickname"),
      .avatar_face = FieldOr(call, "avatar_face"),
      .avatar_clothes = FieldOr(call, "avatar_clothes"),
  };
  if (!IsNickname(change.nickname)) return BadInput("昵称需为1到16个字，不含特殊字符");
  const std::string gender = FieldOr(call, "gender");
  if (gender != "1" && gender != "2") return BadInput("请选择性别");
  change.gender = gender[0] - '0';
  if (!IsClothesId(change.avatar_clothes)) return BadInput("形象服装有误");
  // The face may name the pupil's own picture by its URL; it is kept as "icon", so that it
  // follows the picture when a new one comes.
  const std::string old_icon_url = IconUrl(call, user);
  if (!old_icon_url.empty() && change.avatar_face == old_icon_url) change.avatar_face = "icon";
  if (!IsFaceText(change.avatar_face)) return BadInput("形象脸部有误");
  if (change.avatar_face == "icon" && user.icon.empty() && !call.icon) {
    return BadInput("请点击头像上传图片");
  }

  if (call.icon) {
    if (call.icon->size() > settings_.icons.max_bytes) {
      return BadInput(fmt::format("头像图片不能超过 {} MB", settings_.icons.max_bytes / (1 << 20)));
    }
    auto saved = SaveIcon(*call.icon, icon_folder_, settings_.icons);
    if (!saved) {
      Log::Warning("api: account {}: picture refused: {}", user.id, saved.error());
      return BadInput("头像需为 PNG 或 JPEG 图片");
    }
    change.icon = *saved;
  }
  const auto replaced = store_.UpdateProfile(user.id, change);
  if (!replaced) {
    if (change.icon) (void)RemoveFile(icon_folder_ + "/" + *change.icon);
    return Trouble();
  }
  // The old picture goes only once nothing refers to it any more.
  if (!replaced->empty()) (void)RemoveFile(icon_folder_ + "/" + *replaced);

  const auto updated = store_.FindUser(user.id);
  if (!updated || !*updated) return Trouble();
  Log::Info("api: account {} saved the profile", user.id);
  return Envelope(kOk, "保存成功", UserJson(call, **updated, caller.token));
}

std::string AccountHandlers::SelectLevel(const ApiCall& call) {
  auto caller = Authorise(call);
  if (!caller.user) return caller.refusal;
  const auto level = ParseWhole(FieldOr(call, "level"), 0, 1);
  if (!level) return BadInput("等级有误");
  if (!store_.SetLevel(caller.user->id, *level)) return Trouble();
  Json data = Json::object();
  data["level"] = *level;
  return Envelope(kOk, "成功", std::move(data));
}

std::string AccountHandlers::SaveTrainingRecord(const ApiCall& call) {
  auto caller = Authorise(call);
  if (!caller.user) return caller.refusal;
  const auto level = ParseWhole(FieldOr(call, "level"), -1, 1);
  const std::string tag = FieldOr(call, "tag");
  const auto stars = ParseWhole(FieldOr(call, "star_count"), 0, 1000);
  const auto seconds = ParseWhole(FieldOr(call, "time"), 0, 24 * 3600);
  if (!level || !stars || !seconds || !IsTag(tag)) return BadInput("成绩数据有误");
  const auto change =
      store_.SaveTrainingRecord(caller.user->id, *level, tag, *stars, *seconds, Now());
  if (!change) return Trouble();
  Json data = Json::object();
  data["score"] = change->score;
  data["incr"] = change->incr;
  return Envelope(kOk, "成功", std::move(data));
}

std::string AccountHandlers::Score(const ApiCall& call) {
  auto caller = Authorise(call);
  if (!caller.user) return caller.refusal;
  return Envelope(kOk, "成功", caller.user->score);
}

std::string AccountHandlers::DeviceReport(const ApiCall& call) {
  const std::string device_id = FieldOr(call, "deviceId");
  const std::string adid = FieldOr(call, "adid");
  const std::string platform = FieldOr(call, "platform");
  const std::string channel = FieldOr(call, "storeChannel");
  if (!IsPlainText(device_id, 1, 128) || !IsPlainText(adid, 0, 128) ||
      !IsPlainText(platform, 0, 32) || !IsPlainText(channel, 0, 64)) {
    return BadInput("设备信息有误");
  }
  if (!store_.SaveDevice(device_id, adid, platform, channel, Now())) return Trouble();
  return Envelope(kOk, "成功");
}

std::string AccountHandlers::Announcements(const ApiCall& call) {
  auto caller = Authorise(call);
  if (!caller.user) return caller.refusal;
  Json list = Json::array();
  for (const Announcement& notice : announcements_) {
    const bool full = notice.image.starts_with("http://") || notice.image.starts_with("https://");
    Json entry = Json::object();
    entry["id"] = notice.id;
    entry["title"] = notice.title;
    entry["content"] = notice.content;
    entry["image"] = full ? notice.image : call.base + "/" + notice.image;
    entry["click_url"] = notice.click_url;
    list.push_back(std::move(entry));
  }
  return Envelope(kOk, "成功", std::move(list));
}

std::string AccountHandlers::ChapterList(const ApiCall& call) {
  auto caller = Authorise(call);
  if (!caller.user) return caller.refusal;
  return Envelope(kOk, "成功", courses_.Catalogue(call.base + "/course/packages/"));
}

std::string AccountHandlers::Questions(const ApiCall& call) {
  auto caller = Authorise(call);
  if (!caller.user) return caller.refusal;
  const std::string tag = FieldOr(call, "tag");
  if (!IsTag(tag) || courses_.CourseId(tag) < 0) return BadInput("没有这门课程");
  return Envelope(kOk, "成功", courses_.Questions(tag, caller.user->level));
}

std::string AccountHandlers::TrainingRecords(const ApiCall& call) {
  auto caller = Authorise(call);
  if (!caller.user) return caller.refusal;
  const auto level = ParseWhole(FieldOr(call, "level"), -1, 1);
  if (!level) return BadInput("级别有误");
  auto entries = store_.TrainingRecords(caller.user->id, *level);
  if (!entries) return Trouble();
  Json list = Json::array();
  for (const auto& entry : *entries) {
    const int id = courses_.CourseId(entry.tag);
    if (id < 0) continue;  // a course that has left the catalogue
    list.push_back(
        {{"course_id", id}, {"star_count", entry.best_stars}, {"time", entry.last_time}});
  }
  return Envelope(kOk, "成功", std::move(list));
}

}  // namespace geo
