#pragma once

namespace geo {

class HomePanelController;
class MatchPanelController;
class Object;
class QuestionPanelController;
class RoomRankPanelController;
class World;

// The show's 2D panels on its canvas, each hidden until the conductor shows it, save the start
// panel.
struct ShowPanels {
  HomePanelController* home = nullptr;
  MatchPanelController* match = nullptr;
  QuestionPanelController* question = nullptr;
  RoomRankPanelController* rank = nullptr;
};
ShowPanels BuildShowPanels(Object& canvas);

// "Prefabs/QA/RankItem" (a ranking row) and "Prefabs/QA/UserItemState" (a row of the players'
// list).
void RegisterShowPanelTemplates(World& world);

}  // namespace geo
