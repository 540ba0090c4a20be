/*
 * Puts a ranking's title, own place and row values on the screen objects whose handles it holds. A
 * missing handle is skipped, so a panel or row may have just some of its parts. Filling a row
 * overwrites what Clear blanked and turns the icon object back on, so a row can be cleared and
 * filled again.
 */
#include "topics/rankings/ranking_list.h"

#include "account/content/web_image.h"
#include "platform/scene/object.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text.h"
#include "topics/puzzles/map_puzzle.h"

namespace geo {

void GameRankingList::SetInfo() {
  if (isRailwayGame || !imgTitle || !game) return;
  const int level = game->level;
  // The level indexes sp, which has three pictures; another level leaves the title picture as it
  // was.
  if (level < 0 || level > 2) return;
  imgTitle->SetSource({.path = sp[static_cast<size_t>(level)]});
}

void GameRankingList::SetTitleTextProvince(const std::string& text) {
  if (titleText) titleText->SetText(text);
}

void GameRankingList::SetMyRank(int index) {
  if (!myRanking) return;
  myRanking->richText = true;  // our own markup round the place; no outside text in it
  myRanking->SetText(MyRankText(index));
}

void RankingListItem::SetInfo(const ScoreInfo& info, int i) {
  // i = 2 shows the medal alone; i = 3 shows "4".
  if (index) index->SetText(i <= 2 && i >= 0 ? "" : std::to_string(i + 1));
  if (indexSprite) {
    const bool medal = i >= 0 && i <= 2;
    if (medal) indexSprite->SetSource({.path = kMedal + std::to_string(i)});
    indexSprite->SetAlpha(medal ? 1 : 0);
  }
  if (imageBG) imageBG->SetColor(Color::White().WithAlpha(IsJiShu(i) ? 0.3f : 1));
  for (Text* text : {userName.get(), score.get(), time.get(), maxCombo.get()}) {
    if (text) text->SetColor(Color::White());
  }
  if (icon) {
    icon->object().SetActive(true);
    // The default goes first, so a row with no picture address does not keep the one of its former
    // use.
    icon->SetSource({.path = kDefaultIcon});
    if (!info.userIcon.empty()) WebImage::Set(*icon, info.userIcon);
  }
  // The name exactly as the pupil typed it: plain text, markup and emoji shown as they are.
  if (userName) {
    userName->richText = false;
    userName->SetText(info.userName);
  }
  if (score) score->SetText(std::to_string(info.score));
  if (time) time->SetText(RowTimeText(info.time));
  if (maxCombo) maxCombo->SetText("x " + std::to_string(info.maxCombo));
}

void RankingListItem::Clear() {
  for (Text* text : {index.get(), userName.get(), score.get(), time.get(), maxCombo.get()}) {
    if (!text) continue;
    text->SetText("");
    text->SetColor(Color::White());
  }
  if (icon) {
    icon->SetSource({});
    icon->object().SetActive(false);
  }
}

}  // namespace geo
