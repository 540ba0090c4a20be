// The regular puzzles' ranking: asking the server, reading its list and building the rows.

#include <fmt/core.h>

#include "account/api/api_exchange.h"
#include "account/api/user.h"
#include "account/api/user_helper.h"
#include "foundation/shell/tips_canvas.h"
#include "platform/base/log.h"
#include "platform/motion/tween.h"
#include "platform/scene/object.h"
#include "platform/scene/object_pool.h"
#include "platform/scene/world.h"
#include "platform/ui/scrollbar.h"
#include "topics/puzzles/map_puzzle.h"
#include "topics/rankings/ranking_list.h"

namespace geo {
namespace {

constexpr const char* kAsking = "正在获取排行";
constexpr const char* kNetworkFailed = "网络连接失败";

HttpRequestSpec Post(std::string route, std::vector<std::pair<std::string, std::string>> form) {
  return {.method = HttpMethod::Post, .url = User::url_api + route, .form = std::move(form)};
}

// The exchange's answer, or none after a toast: the overlay closes either way on failure.
Routine Exchange(HttpRequestSpec spec, std::shared_ptr<HttpResponse> out) {
  // Only waits and stores the response in out. The caller tests ok(), and it is the caller that
  // closes the overlay and shows the message.
  std::shared_ptr<ApiExchange> exchange = SendApiRequest(std::move(spec));
  // The condition holds its own share of the exchange, which keeps it alive while the routine is
  // suspended.
  co_await WaitUntil([exchange] { return exchange->isDone(); });
  *out = exchange->response();
}

}  // namespace

std::string MapPuzzle::TagOf(int level) const {
  // tagPrefix must not be null. An empty prefix gives an empty tag, which AskRanking takes to mean
  // that there is no ranking.
  if (!*rules_.tagPrefix) return {};
  return std::string(rules_.tagPrefix) + std::to_string(level);
}

void MapPuzzle::GetRankList() {
  // Refused while rows are still being built, since ResetAddress would clear a list that BuildRows
  // is still filling.
  if (!canGetListButton) return;
  GetRankList(level);
}

void MapPuzzle::GetRankList(int _level) {
  LoadingPanel::Show(kAsking);
  ResetAddress();
  // Stored before TagOf is called, and kept: later calls without an argument ask for this level
  // again.
  level = _level;
  isQueryRanking = true;
  titleText = "全 国 排 行";
  StartRoutine(AskRanking(TagOf(level), false));
}

void MapPuzzle::GetRankListProvince() {
  if (!canGetListButton) return;
  GetRankListProvince(level);
}

// The list of the puzzle's own level; the argument is not used.
void MapPuzzle::GetRankListProvince(int /*_level*/) {
  LoadingPanel::Show(kAsking);
  ResetAddress();
  isQueryRanking = true;
  StartRoutine(AskRanking(TagOf(level), false));
}

void MapPuzzle::GetRankListGaming() {
  LoadingPanel::Show(kAsking);
  ResetAddress();
  isQueryRanking = false;
  // The tag fixed when the game began comes first, because looking at another level's list changes
  // level. A game started at level 1 is still sent as level 1 after GetRankList(2).
  const std::string game_tag = tag.empty() ? TagOf(level) : tag;
  StartRoutine(AskRanking(game_tag, !isPractice && !resultSent_));
}

// Checks the sign-in, sends the result if asked to, then asks for the list. The steps run in that
// order and a failed one closes the overlay and ends the routine, so the list is not asked for
// after a failed save. The tag is taken by value because the routine outlives its caller.
Routine MapPuzzle::AskRanking(std::string tag_asked, bool sendResult) {
  User::Instance();  // the API's address is read at its first use
  const auto& user = User::CurrentUser();
  if (tag_asked.empty() || !user || user->Api_token.empty()) {
    Log::Warning("puzzle: no ranking without a signed-in pupil and a tag");
    LoadingPanel::Close();
    Messages::Show("登录后才能查看排行");
    co_return;
  }
  // Copied so that the requests after each wait do not depend on the user object staying the same.
  const std::string token = user->Api_token;
  auto response = std::make_shared<HttpResponse>();
  // The result goes first so that the list asked for afterwards can already contain it.
  if (sendResult) {
    co_await Exchange(Post("/api/puzzle/save", {{"api_token", token},
                                                {"tag", tag_asked},
                                                {"score", std::to_string(GetAllScore())},
                                                {"time", fmt::format("{:.3f}", usedTime_Server)},
                                                {"maxCombo", std::to_string(maxComboValue)}}),
                      response);
    if (!response->ok()) {
      Log::Warning("puzzle: the result was not sent: {}", response->Describe());
      LoadingPanel::Close();
      Messages::Show(kNetworkFailed);
      co_return;
    }
    // resultSent_ stays false after a refusal, so the next press of the button sends the result
    // again.
    if (!UserHelper::VerifyInfoSuccess(response->body)) {
      LoadingPanel::Close();
      co_return;
    }
    // Set before the list is asked for: if that request fails, trying again does not save the same
    // game twice.
    resultSent_ = true;
  }
  co_await Exchange(Post("/api/puzzle/rank", {{"api_token", token}, {"tag", tag_asked}}), response);
  if (!response->ok()) {
    Log::Warning("puzzle: no ranking: {}", response->Describe());
    LoadingPanel::Close();
    Messages::Show(kNetworkFailed);
    co_return;
  }
  CallBack_GetRankList(response->body);
}

void MapPuzzle::CallBack_GetRankList(const std::string& json) {
  auto reply = ReadPuzzleRanking(json);
  if (!reply) {
    Log::Warning("puzzle: the ranking reply could not be read: {}", reply.error());
    LoadingPanel::Close();
    Messages::Show("排行获取失败");
    return;
  }
  Log::Info("puzzle: ranking: {}", reply->msg);
  // The server's own message is shown, and the rows and the panel are left as they were.
  if (reply->code != 0) {
    LoadingPanel::Close();
    Messages::Show(reply->msg);
    return;
  }
  if (rankingList) {
    rankingList->SetMyRank(reply->myRank);
    rankingList->SetTitleTextProvince(titleText);
  }
  Log::Info("puzzle: {} ranking rows", reply->rows.size());
  if (rankingListPanel) {
    rankingListPanel->SetAsLastSibling();  // over the score panel and the level choice
    rankingListPanel->SetActive(true);
  }
  if (rankingList) rankingList->SetInfo();
  // The overlay stays up until BuildRows has placed its last row and closes it.
  LoadingPanel::Show();
  if (!rules_.pagedRanking) return LoadAddressButton(std::move(reply->rows));
  listSI = std::move(reply->rows);
  // Reset before the rows are built, because BuildRows numbers paged rows with this counter.
  currentCount = 0;
  // At 15 a page, a list of 34 is built as 15, 15 and 4 rows; a list of 8 is built at once.
  const auto first = std::min<size_t>(listSI.size(), static_cast<size_t>(defaultCount));
  LoadAddressButton({listSI.begin(), listSI.begin() + static_cast<std::ptrdiff_t>(first)});
}

void MapPuzzle::LoadAddressButton(std::vector<ScoreInfo> rows) {
  // Closed here and opened again by BuildRows after its last row. An empty list passes straight
  // through and opens it too.
  canGetListButton = false;
  StartRoutine(BuildRows(std::move(rows), 0));
}

// One row a frame, after the frame that asked.
Routine MapPuzzle::BuildRows(std::vector<ScoreInfo> rows, int firstIndex) {
  co_await WaitEndOfFrame();
  for (size_t i = 0; i < rows.size(); ++i) {
    if (rules_.pagedRanking) {
      // Paged rows are numbered on from the earlier pages, so the second page starts at index 15;
      // firstIndex matters only for unpaged lists.
      ResourcesLoadAddressButon(rows[i], currentCount++);
    } else {
      ResourcesLoadAddressButon(rows[i], firstIndex + static_cast<int>(i));
    }
    co_await NextFrame();
  }
  canGetListButton = true;
  LoadingPanel::Close();
  Scrollbar* bar = rankingList ? rankingList->scrollbar_rank.get() : nullptr;
  // More rows than the first page holds means that a later page has just arrived.
  if (rules_.pagedRanking && currentCount > defaultCount && bar) {
    // Nudge the list up a little, so that the new rows show they came.
    const float from = bar->value();
    Handle<Scrollbar> handle(bar);
    // With 30 rows and the bar at 0.5 it moves by 2/30 to about 0.433, and it stops at 0. The
    // handle covers the list being destroyed during the half second.
    Tween::Float(bar->life(), from, std::max(0.f, from - 2.f / currentCount), 0.5f,
                 [handle](float value) {
                   if (handle) handle->SetValue(value);
                 });
  }
}

void MapPuzzle::ResourcesLoadAddressButon(const ScoreInfo& info, int index) {
  if (!rankingList || !rankingList->listRoot || rankButtonPrefab.empty()) return;
  Object& row = world().Service<ObjectPool>().Spawn(rankButtonPrefab, rankingList->listRoot.get());
  // A row from the pool may still carry its last use's placing. Position and scale are set again,
  // and moving it to the end keeps the rows in index order.
  row.transform().SetLocalPosition(Vec3(0));
  row.transform().SetLocalScale(1);
  row.SetAsLastSibling();
  if (auto* item = row.Get<RankingListItem>()) item->SetInfo(info, index);
}

void MapPuzzle::ResetAddress() {
  if (!rankingList || !rankingList->listRoot) return;
  ObjectPool& pool = world().Service<ObjectPool>();
  // The children are copied first, as giving a row back may change the list being walked.
  const std::vector<Object*> rows = rankingList->listRoot->children();
  for (Object* row : rows) pool.Despawn(*row);
}

void MapPuzzle::EndDragRankEvent() {
  if (!rules_.pagedRanking || !rankingList || !rankingList->scrollbar_rank) return;
  const Scrollbar& bar = *rankingList->scrollbar_rank;
  // At the list's end, the list longer than its view, and rows left to build.
  if (bar.value() > 0 || bar.size() >= 1) return;
  if (currentCount >= static_cast<int>(listSI.size())) return;
  LoadingPanel::Show();
  StartRoutine(NextPage());
}

Routine MapPuzzle::NextPage() {
  // currentCount is read after this wait. EndDragRankEvent starts the routine only while rows are
  // left, so the range begins inside the list.
  co_await WaitSeconds(0.3);
  const auto from = static_cast<size_t>(currentCount);
  const auto to = std::min(listSI.size(), from + static_cast<size_t>(addCount));
  LoadAddressButton({listSI.begin() + static_cast<std::ptrdiff_t>(from),
                     listSI.begin() + static_cast<std::ptrdiff_t>(to)});
}

}  // namespace geo
