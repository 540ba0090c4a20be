/*
 * Turns the text of a ranking reply into typed rows and formats the lines shown with them. Both
 * readers first go through ReadEnvelope, which checks the outer object and points at the rank
 * array, then convert the rows one by one. A row that is no object fails the whole reply, while a
 * missing whole number or text falls back to 0 or an empty string.
 */
#include "topics/rankings/ranking_reply.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>

#include "platform/base/json.h"

namespace geo {
namespace {

// A number, or a decimal number given as text.
Result<float> ReadSeconds(const Json& value) {
  if (value.is_number()) return value.get<float>();
  if (!value.is_string()) return Failure{"a time is neither a number nor text"};
  const std::string& text = value.get_ref<const std::string&>();
  float seconds = 0;
  // from_chars takes no locale and stops at the first character it cannot use, so the end is
  // compared too: "45.5" gives 45.5, "45.5s" fails. It also accepts "inf" and "nan", hence the
  // finite check.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
  if (text.empty() || error != std::errc() || end != text.data() + text.size() ||
      !std::isfinite(seconds)) {
    return Failure{"a time is not a number: " + text};
  }
  return seconds;
}

int WholeAt(const Json& row, const char* key) {
  // The conditional makes a copy, or a null when the key is absent, and the reference keeps that
  // temporary alive to the end of the function.
  const Json& value = row.contains(key) ? row[key] : Json();
  return value.is_number_integer() ? value.get<int>() : 0;
}

std::string TextAt(const Json& row, const char* key) {
  const Json& value = row.contains(key) ? row[key] : Json();
  if (value.is_string()) return value.get<std::string>();
  if (value.is_number()) return value.dump();
  return {};
}

// The envelope; on success `rows` points at the rank array of `json`'s data.
template <class Row>
Result<RankReply<Row>> ReadEnvelope(std::string_view text, Json& json, const Json*& rows) {
  auto parsed = ParseJson(text);
  if (!parsed || !parsed->is_object()) return Failure{"the ranking reply is no JSON object"};
  json = std::move(*parsed);
  if (!json.contains("code") || !json["code"].is_number_integer()) {
    return Failure{"the ranking reply has no code"};
  }
  RankReply<Row> reply;
  reply.code = json["code"].get<int>();
  reply.msg = TextAt(json, "msg");
  // A refusal needs no data: it returns before the checks below, with rows still null.
  if (reply.code != 0) return reply;
  if (!json.contains("data") || !json["data"].is_object()) {
    return Failure{"the ranking reply has no data"};
  }
  const Json& data = json["data"];
  reply.myRank = WholeAt(data, "myRank");
  if (!data.contains("rank") || !data["rank"].is_array()) {
    return Failure{"the ranking reply has no rank list"};
  }
  // This points into the caller's json, which must therefore outlive the use of rows and stay
  // unchanged.
  rows = &data["rank"];
  return reply;
}

}  // namespace

Result<RankReply<ScoreInfo>> ReadPuzzleRanking(std::string_view json) {
  Json whole;
  const Json* rows = nullptr;
  auto reply = ReadEnvelope<ScoreInfo>(json, whole, rows);
  if (!reply || !rows) return reply;
  for (const Json& row : *rows) {
    if (!row.is_object()) return Failure{"a ranking row is no object"};
    // A missing time becomes a null, which ReadSeconds refuses, so the reply fails instead of
    // showing 0 seconds.
    auto seconds = ReadSeconds(row.contains("time") ? row["time"] : Json());
    if (!seconds) return Failure{seconds.error()};
    reply->rows.push_back({.score = WholeAt(row, "score"),
                           .userIcon = TextAt(row, "img"),
                           .userName = TextAt(row, "nickname"),
                           .time = *seconds,
                           .maxCombo = WholeAt(row, "maxCombo")});
  }
  return reply;
}

Result<RankReply<JiaoFuRankInfo>> ReadTeachingRanking(std::string_view json) {
  Json whole;
  const Json* rows = nullptr;
  auto reply = ReadEnvelope<JiaoFuRankInfo>(json, whole, rows);
  if (!reply || !rows) return reply;
  for (const Json& row : *rows) {
    if (!row.is_object()) return Failure{"a ranking row is no object"};
    reply->rows.push_back({.Score = WholeAt(row, "score"),
                           .NickName = TextAt(row, "nickname"),
                           .Img = TextAt(row, "img"),
                           .Uid = TextAt(row, "uid"),
                           .Rank = WholeAt(row, "rank"),
                           .Address = TextAt(row, "address")});
  }
  return reply;
}

std::string MyRankText(int index) {
  if (index == -1) return "我的排名：";
  // The place is printed as given, unlike a row's i, which gets 1 added: 3 shows 3.
  const std::string place = index == 0 ? "无" : std::to_string(index);
  return fmt::format("我的排名： <color=#FF5213FF><size=29>{}</size></color>", place);
}

std::string RowTimeText(float seconds) {
  // fmt does not follow the locale unless asked: a full stop everywhere.
  return fmt::format("{:.2f} 秒", seconds);
}

}  // namespace geo
