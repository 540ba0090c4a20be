/*
 * Answers the ranking requests as JSON text, from the fields of a call to the finished envelope.
 * Each handler first resolves the session token to a user, then checks its fields, and only then
 * asks the ranking store. The five teaching lists share one body and differ in the measure and the
 * field that narrows them. The handlers keep no state of their own beyond references to the
 * settings and the two stores.
 */
#include "server/api/ranking_handlers.h"

#include <charconv>
#include <chrono>
#include <cmath>

#include "platform/base/json.h"
#include "server/api/field_checks.h"
#include "server/api/secrets.h"

namespace geo {
namespace {

// The data key is present in every reply, as null when there is nothing to give.
std::string Envelope(int code, std::string_view msg, Json data = nullptr) {
  Json reply = Json::object();
  reply["code"] = code;
  reply["msg"] = msg;
  reply["data"] = std::move(data);
  return ToText(reply);
}

// The reply when a store call fails, as opposed to bad input or a lost session.
std::string Trouble() { return Envelope(kServerTrouble, "服务器繁忙，请稍后再试"); }

// A missing field reads as an empty one. The token, tag and number checks refuse empty text, so
// required fields need no separate test for presence.
std::string FieldOr(const ApiCall& call, std::string_view name) {
  const auto found = call.fields.find(name);
  return found == call.fields.end() ? std::string() : found->second;
}

// A decimal number of seconds as "12.5"; none for anything else, NaN and infinity included.
std::optional<double> ParseSeconds(std::string_view text, double max) {
  double value = 0;
  // from_chars also reads "inf" and "nan". NaN would slip through the range test below, as both
  // comparisons are false for it, so isfinite has to come first.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return {};
  if (!std::isfinite(value) || value < 0 || value > max) return {};
  return value;
}

// A user without a picture gets an empty text rather than a link to the bare folder.
std::string IconUrl(const ApiCall& call, const std::string& icon) {
  return icon.empty() ? std::string() : call.base + "/icons/" + icon;
}

}  // namespace

// The outcome of Authorise: either user is set, or refusal holds the complete reply to send back.
struct RankingHandlers::Caller {
  std::optional<UserRecord> user;
  std::string refusal;
};

// Only references are kept, so the settings and both stores must outlive this object.
RankingHandlers::RankingHandlers(const ApiSettings& settings, AccountStore& accounts,
                                 RankingStore& rankings)
    : settings_(settings), accounts_(accounts), rankings_(rankings) {}

// Unix seconds, from the settings' clock when one is set. Session checks and saved results both
// take their time from here, so they follow the same clock.
std::int64_t RankingHandlers::Now() const {
  if (settings_.clock) return settings_.clock();
  return std::chrono::duration_cast<std::chrono::seconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

// The field's name is a parameter because the puzzle requests send the token as api_token and the
// teaching ones as sessionToken.
RankingHandlers::Caller RankingHandlers::Authorise(const ApiCall& call, const char* token_field) {
  Caller caller;
  const std::string token = FieldOr(call, token_field);
  if (!IsToken(token)) {
    caller.refusal = Envelope(kNotSignedIn, "登录已失效，请重新登录");
    return caller;
  }
  // The store is asked by the token's digest, not the token. The result has two layers: a failed
  // lookup is server trouble, while a lookup that finds no user means that the pupil must sign in
  // again.
  auto user = accounts_.UserOfSession(Sha256Hex(token), Now(), settings_.session_idle);
  if (!user) {
    caller.refusal = Trouble();
  } else if (!*user) {
    caller.refusal = Envelope(kNotSignedIn, "登录已失效，请重新登录");
  } else {
    caller.user = std::move(*user);
  }
  return caller;
}

std::string RankingHandlers::PuzzleSave(const ApiCall& call) {
  auto caller = Authorise(call, "api_token");
  if (!caller.user) return caller.refusal;
  const std::string tag = FieldOr(call, "tag");
  const auto score = ParseWhole(FieldOr(call, "score"), 0, 10'000'000);
  // At most a day, 86400 seconds; fractions such as "12.5" are kept.
  const auto seconds = ParseSeconds(FieldOr(call, "time"), 24 * 3600);
  const auto combo = ParseWhole(FieldOr(call, "maxCombo"), 0, 10'000);
  // One bad field refuses the whole result, so nothing is saved in part.
  if (!IsTag(tag) || !score || !seconds || !combo) return Envelope(kBadInput, "成绩数据有误");
  const auto best = rankings_.SavePuzzle(
      caller.user->id, tag, {.score = *score, .seconds = *seconds, .max_combo = *combo}, Now());
  if (!best) return Trouble();
  Json data = Json::object();
  data["best"] = *best;
  return Envelope(kOk, "成功", std::move(data));
}

std::string RankingHandlers::PuzzleRank(const ApiCall& call) {
  auto caller = Authorise(call, "api_token");
  if (!caller.user) return caller.refusal;
  const std::string tag = FieldOr(call, "tag");
  if (!IsTag(tag)) return Envelope(kBadInput, "排行数据有误");
  const auto rows = rankings_.PuzzleTop(tag, kListLength);
  // The place is asked for separately because the caller may stand below the rows listed: someone
  // in place 250 gets myRank 250 beside a list of at most 100.
  const auto place = rankings_.PuzzlePlace(caller.user->id, tag);
  if (!rows || !place) return Trouble();
  Json rank = Json::array();
  for (const RankRow& row : *rows) {
    Json entry = Json::object();
    entry["nickname"] = row.nickname;
    entry["img"] = IconUrl(call, row.icon);
    entry["score"] = row.score;
    entry["time"] = row.seconds;
    entry["maxCombo"] = row.max_combo;
    rank.push_back(std::move(entry));
  }
  Json data = Json::object();
  data["myRank"] = *place;
  data["rank"] = std::move(rank);
  return Envelope(kOk, "成功", std::move(data));
}

// A teaching list of the block or tag in `field`; an empty block counts every course.
std::string RankingHandlers::TeachingList(const ApiCall& call, TeachingMeasure measure,
                                          const char* field) {
  auto caller = Authorise(call, "sessionToken");
  if (!caller.user) return caller.refusal;
  const std::string block = FieldOr(call, field);
  // Only here may the field be empty, so the tag check is skipped for that case alone.
  if (!block.empty() && !IsTag(block)) return Envelope(kBadInput, "排行数据有误");
  const auto rows = rankings_.TeachingTop(measure, block, kListLength);
  const auto place = rankings_.TeachingPlace(measure, block, caller.user->id);
  if (!rows || !place) return Trouble();
  Json rank = Json::array();
  int index = 0;
  for (const RankRow& row : *rows) {
    Json entry = Json::object();
    entry["nickname"] = row.nickname;
    entry["img"] = IconUrl(call, row.icon);
    entry["score"] = row.score;
    // The rank is the row's position in the store's order, from 1, so rows with equal scores still
    // get different numbers.
    entry["rank"] = ++index;
    // Sent as text, unlike the numeric score and rank.
    entry["uid"] = std::to_string(row.user_id);
    entry["address"] = "";  // the accounts hold no address
    rank.push_back(std::move(entry));
  }
  Json data = Json::object();
  data["myRank"] = *place;
  data["rank"] = std::move(rank);
  return Envelope(kOk, "成功", std::move(data));
}

// The public handlers from here on only choose the measure and the field; session, checks and
// reply are TeachingList's.
std::string RankingHandlers::PointRank(const ApiCall& call) {
  return TeachingList(call, TeachingMeasure::Points, "block");
}

std::string RankingHandlers::TopicRank(const ApiCall& call) {
  return TeachingList(call, TeachingMeasure::Topics, "block");
}

std::string RankingHandlers::AchievementRank(const ApiCall& call) {
  return TeachingList(call, TeachingMeasure::Stars, "block");
}

// The stars of a course (and of any whose tag goes on from it), with the pupil's place.
std::string RankingHandlers::MyTopicRank(const ApiCall& call) {
  return TeachingList(call, TeachingMeasure::Stars, "tag");
}

// The pupil's place by the points of the chapter: the courses whose tags start with it.
std::string RankingHandlers::MyChapterRank(const ApiCall& call) {
  return TeachingList(call, TeachingMeasure::Points, "tag");
}

}  // namespace geo
