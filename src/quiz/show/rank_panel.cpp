/*
 * Builds the final standings row by row and offers a restart or a way back. ShowRank starts a
 * routine that adds a row a frame, each unfolding a little after the one before, and then moves
 * the single marker object into the pupil's row. Both buttons reload the active scene; restarting
 * also asks the new scene's home panel for a match.
 */
#include "quiz/show/rank_panel.h"

#include <fmt/core.h>

#include "account/screens/bind_click.h"
#include "foundation/core/global.h"
#include "foundation/core/tools.h"
#include "foundation/shell/tips_canvas.h"
#include "foundation/ui/theme.h"
#include "platform/scene/object.h"
#include "platform/scene/rect_transform.h"
#include "platform/scene/world.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_tweens.h"
#include "quiz/show/home_panel.h"

namespace geo {
namespace {

// Turns 0 to 255 channels into the 0 to 1 range, fully opaque: 231 becomes about 0.906.
constexpr Color Bytes(int r, int g, int b) { return {r / 255.f, g / 255.f, b / 255.f, 1}; }

}  // namespace

Color RankItem::ScoreColor(int place) {
  switch (place) {
    case 1:
      return Bytes(231, 55, 42);
    case 2:
      return Bytes(116, 43, 167);
    case 3:
      return Bytes(208, 130, 1);
    default:
      return Bytes(43, 104, 167);
  }
}

// `index` is the place counted from 1, as ScoreColor expects, while GetItemSprite counts from 0.
// The time is shown with two decimals, so 3.5 reads "3.50".
void RankItem::SetInfo(int index, const QA::RankInfo& info, Color sprite) {
  if (text_Index) text_Index->SetText(std::to_string(index));
  if (text_UserName) text_UserName->SetText(info.userName);
  if (text_Correct) text_Correct->SetText(std::to_string(info.answerScore));
  if (text_Time) text_Time->SetText(fmt::format("{:.2f}", info.time));
  if (text_Score) {
    text_Score->SetText(fmt::format("+{}", info.sysScore));
    text_Score->SetColor(ScoreColor(index));
  }
  if (imgBg) imgBg->SetColor(sprite);
}

void RoomRankPanelController::OnCreate() {
  BindClick(btn_Restart, *this, &RoomRankPanelController::RestartEvent);
  BindClick(btn_Quit, *this, &RoomRankPanelController::QuitEvent);
}

// With 3 backgrounds, index 5 gives the third and -1 the first; with none, the theme's control
// colour is used.
Color RoomRankPanelController::GetItemSprite(int index) const {
  if (rankItems_Bg.empty()) return theme::kControl;
  if (index < 0) index = 0;
  if (index >= static_cast<int>(rankItems_Bg.size())) return rankItems_Bg.back();
  return rankItems_Bg[index];
}

void RoomRankPanelController::ShowRank(const std::vector<QA::RankInfo>& rankList) {
  object().SetActive(true);
  // Stops a build still in progress, so that two routines don't add rows to the same list by
  // turns.
  if (building_) StopRoutine(building_);
  building_ = StartRoutine(BuildRows(rankList));
}

// Takes the list by value because the routine goes on over later frames, when the caller's vector
// may no longer exist.
Routine RoomRankPanelController::BuildRows(std::vector<QA::RankInfo> rankList) {
  // The marker is hidden and the found row forgotten first, so a ranking without the pupil shows
  // no marker.
  if (rankItem_Me) rankItem_Me->SetActive(false);
  currentItem.reset();
  for (std::size_t i = 0; i < rankList.size(); ++i) {
    co_await WaitEndOfFrame();
    if (!rankListRoot) co_return;
    Object* row = world().Instantiate(kRowTemplate, rankListRoot.get());
    if (!row) co_return;
    auto* item = row->Get<RankItem>();
    if (!item) continue;
    Vec3 scale = row->transform().localScale();
    // Folded to zero width before it is activated, so the row doesn't flash at full size while it
    // waits for its delay.
    row->transform().SetLocalScale({0, scale.y, scale.z});
    item->SetInfo(static_cast<int>(i) + 1, rankList[i], GetItemSprite(static_cast<int>(i)));
    row->SetActive(true);
    Transform& transform = row->transform();
    Tween::Float(row->life(), 0, 1, 0.7f,
                 [&transform](float x) {
                   Vec3 s = transform.localScale();
                   s.x = x;
                   transform.SetLocalScale(s);
                 })
        .SetEase(Ease::InOutExpo)
        .SetDelay(static_cast<float>(i) * 0.1f);
    if (rankList[i].userId == GlobalInfo::currentUserId) currentItem = item;
  }
  if (currentItem && rankItem_Me) {
    Object& marker = *rankItem_Me;
    // As a child of the row the marker unfolds with it. Its scale and position are set after the
    // change of parent, so that they are relative to the row.
    marker.SetParent(&currentItem->object());
    marker.SetAsFirstSibling();
    marker.transform().SetLocalScale(1);
    if (RectTransform* rect = marker.rect()) rect->anchoredPosition = {0, 0};
    marker.SetActive(true);
    CanvasGroup& group = marker.GetOrAdd<CanvasGroup>();
    group.SetAlpha(0);
    FadeTo(group, 1, 0.4f);
  }
  building_ = 0;
}

void RoomRankPanelController::RestartEvent() {
  World& here = world();
  here.LoadScene(here.activeScene().name());
  LoadingPanel::Show();
  // The reload replaces this panel, so the delayed call captures nothing and looks up the home
  // panel through its static handle half a second later. If none is there by then, no match is
  // started.
  Tools::DelayInvoke(
      [] {
        if (HomePanelController::instance) HomePanelController::instance->Event_Match();
      },
      0.5f);
}

void RoomRankPanelController::QuitEvent() {
  World& here = world();
  here.LoadScene(here.activeScene().name());
}

}  // namespace geo
