#pragma once

#include <vector>

#include "platform/math/color.h"
#include "platform/motion/routine.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "quiz/net/quiz_records.h"

namespace geo {

class Button;
class Image;
class Object;
class Text;

// One row of the room's ranking.
class RankItem : public Component {
 public:
  Handle<Text> text_Index, text_UserName, text_Correct, text_Time, text_Score;
  Handle<Image> imgBg;

  // The score's colour for a place counted from 1.
  static Color ScoreColor(int place);
  // sprite: the row's background for its place.
  void SetInfo(int index, const QA::RankInfo& info, Color sprite);
};

// The last screen of a game: the room's standings, one row a frame, with the pupil's row marked.
class RoomRankPanelController : public Component {
 public:
  static constexpr const char* kRowTemplate = "Prefabs/QA/RankItem";

  Handle<Object> rankListRoot;
  std::vector<Color> rankItems_Bg;  // row backgrounds by place, drawn as rounded cards
  Handle<Object> rankItem_Me;       // the marker of the pupil's row
  Handle<Button> btn_Restart, btn_Quit;
  Handle<RankItem> currentItem;

  void ShowRank(const std::vector<QA::RankInfo>& rankList);
  // rankItems_Bg[index], or its last one past its end.
  Color GetItemSprite(int index) const;
  // Reloads the scene and starts a new match in it.
  void RestartEvent();
  // Reloads the scene: back to the quiz's home panel.
  void QuitEvent();

 protected:
  void OnCreate() override;

 private:
  Routine BuildRows(std::vector<QA::RankInfo> rankList);
  RoutineId building_ = 0;
};

}  // namespace geo
