/*
 * Fetches teaching rankings and builds their rows over several frames. Request posts a form and
 * hands the answer to its callback; for a list, the host passes that text to CallBack_GetRankList,
 * which starts BuildRows, and each pooled row is filled by SetInfo. Building adds to whatever
 * listRoot already holds, so ResetAddress has to come before a refill. The loading overlay is
 * shared by the requests and the row building, which makes the order of its Show and Close calls
 * matter.
 */
#include "topics/rankings/jiaofu_rank_control.h"

#include "account/api/api_exchange.h"
#include "account/api/user_helper.h"
#include "account/content/web_image.h"
#include "foundation/shell/tips_canvas.h"
#include "platform/base/log.h"
#include "platform/scene/object.h"
#include "platform/scene/object_pool.h"
#include "platform/scene/world.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text.h"

namespace geo {

void JiaoFuRankControl::GetRankList(std::string sessionToken, std::string block,
                                    HttpCallBackStr callback) {
  // The two flags are overlay and verify: the three list requests run without the overlay and have
  // their reply verified, the two "my rank" requests the reverse.
  StartRoutine(Request("/teaching/pointRank", {"block", std::move(block)}, std::move(sessionToken),
                       false, true, std::move(callback)));
}

void JiaoFuRankControl::GetZhuanTiRankList(std::string sessionToken, std::string block,
                                           HttpCallBackStr callback) {
  StartRoutine(Request("/teaching/topicRank", {"block", std::move(block)}, std::move(sessionToken),
                       false, true, std::move(callback)));
}

void JiaoFuRankControl::GetArchievementList(std::string sessionToken, std::string block,
                                            HttpCallBackStr callback) {
  StartRoutine(Request("/teaching/achievementRank", {"block", std::move(block)},
                       std::move(sessionToken), false, true, std::move(callback)));
}

void JiaoFuRankControl::GetmyTopicRank(std::string sessionToken, std::string tag,
                                       HttpCallBackStr callback) {
  StartRoutine(Request("/teaching/myTopicRank", {"tag", std::move(tag)}, std::move(sessionToken),
                       true, false, std::move(callback)));
}

void JiaoFuRankControl::GetmyChapterRank(std::string sessionToken, std::string tag,
                                         HttpCallBackStr callback) {
  StartRoutine(Request("/teaching/myChapterRank", {"tag", std::move(tag)}, std::move(sessionToken),
                       true, false, std::move(callback)));
}

// The parameters are taken by value because the routine outlives the call that started it: they
// must still be there after each co_await.
Routine JiaoFuRankControl::Request(std::string route, std::pair<std::string, std::string> field,
                                   std::string sessionToken, bool overlay, bool verify,
                                   HttpCallBackStr callback) {
  User::Instance();  // the API's address is read at its first use
  if (overlay) LoadingPanel::Show();
  // The token goes only into the form; the log names the route.
  std::shared_ptr<ApiExchange> exchange =
      SendApiRequest({.method = HttpMethod::Post,
                      .url = User::url_api + route,
                      .form = {{"sessionToken", std::move(sessionToken)}, std::move(field)}});
  // The lambda holds its own share of the exchange, and the routine's share keeps the response
  // reference below valid to the end.
  co_await WaitUntil([exchange] { return exchange->isDone(); });
  co_await WaitSeconds(0.5);
  // Closes before the callback runs, since CallBack_GetRankList may show the overlay again for the
  // row building; closing afterwards would hide that one.
  LoadingPanel::Close();
  const HttpResponse& response = exchange->response();
  if (!response.error.empty()) {
    Log::Warning("{}: {}", route, response.error);
    Messages::Show("网络连接失败");
    co_return;
  }
  Log::Info("{}: {}", route, response.body);
  if (callback) callback(response.body);
  // Comes after the callback, so the callback sees the body even when its code is non-zero.
  if (verify) UserHelper::VerifyInfoSuccess(response.body);
}

void JiaoFuRankControl::CallBack_GetRankList(const std::string& json) {
  auto reply = ReadTeachingRanking(json);
  if (!reply) {
    Log::Warning("teaching ranking: {}", reply.error());
    return;
  }
  // Returning here, as after an unreadable reply, leaves the panel, the place and the present rows
  // as they were.
  if (reply->code != 0) return;
  SetMyRank(reply->myRank);
  if (rankingListPanel) rankingListPanel->SetActive(true);
  // Stays up until BuildRows closes it after the last row.
  LoadingPanel::Show();
  LoadAddressButton(std::move(reply->rows));
}

void JiaoFuRankControl::SetMyRank(int index) {
  if (!myRanking) return;
  myRanking->richText = true;  // our own markup round the place
  myRanking->SetText(MyRankText(index));
}

void JiaoFuRankControl::ResetAddress() {
  if (!listRoot) return;
  ObjectPool& pool = world().Service<ObjectPool>();
  // Walks a copy of the child list, so the loop doesn't depend on what Despawn does to the
  // container.
  const std::vector<Object*> rows = listRoot->children();
  for (Object* row : rows) pool.Despawn(*row);
}

void JiaoFuRankControl::LoadAddressButton(std::vector<JiaoFuRankInfo> listSI) {
  canGetListButton = false;
  StartRoutine(BuildRows(std::move(listSI)));
}

// Adds one row per frame to spread the cost: 50 rows take about 50 frames. An empty list still
// reaches the end, so the flag is set again and the overlay closes.
Routine JiaoFuRankControl::BuildRows(std::vector<JiaoFuRankInfo> rows) {
  co_await WaitEndOfFrame();
  for (size_t i = 0; i < rows.size(); ++i) {
    ResourcesLoadAddressButon(rows[i], static_cast<int>(i));
    co_await NextFrame();
  }
  canGetListButton = true;
  LoadingPanel::Close();
}

// A pooled row may carry the state of an earlier use, so its position, scale and active state are
// set anew. Moving it to the end of its siblings keeps the rows in reply order.
void JiaoFuRankControl::ResourcesLoadAddressButon(const JiaoFuRankInfo& info, int index) {
  if (!listRoot || rankButtonPrefab.empty()) return;
  Object& row = world().Service<ObjectPool>().Spawn(rankButtonPrefab, listRoot.get());
  row.transform().SetLocalPosition(Vec3(0));
  row.transform().SetLocalScale(1);
  row.SetAsLastSibling();
  if (auto* item = row.Get<JiaoFuRankItem>()) item->SetInfo(info, index);
  row.SetActive(true);
}

void JiaoFuRankItem::SetInfo(const JiaoFuRankInfo& info, int i) {
  // The index counts from 0: 0 to 2 show a medal and no number, while 3 shows "4".
  const bool medal = i >= 0 && i <= 2;
  if (index) index->SetText(medal ? "" : std::to_string(i + 1));
  if (indexSprite) {
    if (medal) indexSprite->SetSource({.path = indexSprites[static_cast<size_t>(i)]});
    // Set both ways, as a reused row may still show the medal of its last place.
    indexSprite->SetAlpha(medal ? 1 : 0);
  }
  if (imageBG) imageBG->SetColor(Color::White().WithAlpha(IsJiShu(i) ? 0.3f : 1));
  const auto& me = User::CurrentUser();
  // The own row is matched by nickname; with nobody signed in, no row is coloured.
  const bool own = me && me->NickName == info.NickName;
  if (userName) userName->SetColor(own ? kOwnRow : Color::White());
  if (score) score->SetColor(own ? kOwnRow : Color::White());
  if (icon) {
    icon->object().SetActive(true);
    // The default picture goes in first, replacing a reused row's old one, and it stays when the
    // entry has no picture URL.
    icon->SetSource({.path = defautIcon});
    if (!info.Img.empty()) WebImage::Set(*icon, info.Img);
  }
  if (userName) {
    userName->richText = false;  // the name as typed
    userName->SetText(info.NickName);
  }
  if (score) score->SetText(std::to_string(info.Score));
  if (address) address->SetText(info.Address);
}

}  // namespace geo
