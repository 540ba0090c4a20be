#pragma once

#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace geo {

class Button;

// "ExploreMenu": the globe, the two relief maps, the game menu, and by level the course quiz
// (basic at level 0, advanced otherwise) and the special topics (not at level 0).
class ExploreMenuController : public Component {
 public:
  Handle<Button> back;
  Handle<Button> btnBasics;
  Handle<Button> btnElite;
  Handle<Button> btnExtend;
  Handle<Button> btnChinaMap;
  Handle<Button> btnEarth;
  Handle<Button> btnGame;
  Handle<Button> btnWorldMap;

  void SingelQA();
  void Extend();
  void WorldMap();
  void Earth();
  void ChinaMap();
  void Game();
  void Back();

 protected:
  void OnBegin() override;

 private:
  void OpenModel(const char* model, const char* label);
};

// "GameMenu": the map puzzles (behind a panel of two), the draw-on-map scene and the
// plane-to-sphere scene.
class GameMenuController : public Component {
 public:
  Handle<Button> back;
  Handle<Button> btn_game1;
  Handle<Button> btn_game2;
  Handle<Button> btn_game3;
  Handle<Button> btn_puzzle1;
  Handle<Button> btn_puzzle2;
  Handle<Object> puzzlePanel;

  void BtnGame1();
  void BtnGame2();
  void BtnGame3();
  void Puzzle1();
  void Puzzle2();
  void Back();

 protected:
  void OnBegin() override;
};

}  // namespace geo
