/*
 * Turns the buttons of the study menu and the game menu into scene changes. When a menu begins, it
 * ties its buttons to handlers and calls up the guide under its own name. The handlers that lead
 * onward count an analytics event and then load a scene asynchronously. The three model buttons
 * share one scene, and Global::ModelName carries the choice to it.
 */
#include "account/menus/explore_menu.h"

#include "account/api/user.h"
#include "account/screens/bind_click.h"
#include "foundation/core/global.h"
#include "foundation/core/names.h"
#include "foundation/shell/scene_loader.h"
#include "foundation/ui/guide_manager.h"
#include "foundation/ui/guide_template.h"
#include "platform/device/analytics.h"
#include "platform/scene/object.h"

namespace geo {
namespace {

void Load(const char* scene) { SceneLoader::Instance().LoadAsyncScene(scene); }

void ShowIf(const Handle<Button>& button, bool shown) {
  if (button) button->object().SetActive(shown);
}

}  // namespace

void ExploreMenuController::OnBegin() {
  const auto& user = User::CurrentUser();
  // Without a user the level is -1, which passes the "not 0" tests below. So level 0 shows
  // btnBasics alone of the three, while level 1 or -1 shows btnElite and btnExtend instead.
  const int level = user ? user->Level : -1;
  ShowIf(btnBasics, level == 0);
  ShowIf(btnElite, level != 0);
  ShowIf(btnExtend, level != 0);
  BindClick(btnBasics, *this, &ExploreMenuController::SingelQA);
  // Both quiz buttons lead to the same scene, and the handler passes nothing on about which one
  // was tapped.
  BindClick(btnElite, *this, &ExploreMenuController::SingelQA);
  BindClick(btnExtend, *this, &ExploreMenuController::Extend);
  BindClick(btnWorldMap, *this, &ExploreMenuController::WorldMap);
  BindClick(btnEarth, *this, &ExploreMenuController::Earth);
  BindClick(btnChinaMap, *this, &ExploreMenuController::ChinaMap);
  BindClick(btnGame, *this, &ExploreMenuController::Game);
  BindClick(back, *this, &ExploreMenuController::Back);
  PlaceGuide(object().scene()).SetShow("ExploreMenu");
}

void ExploreMenuController::SingelQA() {
  Analytics::Count(AnalyticsEventName::Study, "Training");
  Load(SceneName::SingelQA);
}

void ExploreMenuController::Extend() {
  Analytics::Count(AnalyticsEventName::Study, "ExtendTraning");
  Load(SceneName::ZhuanTiScene);
}

void ExploreMenuController::OpenModel(const char* model, const char* label) {
  Analytics::Count(AnalyticsEventName::Study, label);
  // Set before the load is requested, so the name is in place whenever the new scene starts.
  Global::ModelName = model;
  Load(SceneName::Model);
}

void ExploreMenuController::WorldMap() { OpenModel("WorldMap", "WorldMap"); }

void ExploreMenuController::Earth() { OpenModel("Globe", "Globe"); }

void ExploreMenuController::ChinaMap() { OpenModel("ChineseMap", "ChineseMap"); }

void ExploreMenuController::Game() {
  Analytics::Count(AnalyticsEventName::Study, "Game");
  Load(SceneName::GameMenu);
}

void ExploreMenuController::Back() { Load(SceneName::Home); }

void GameMenuController::OnBegin() {
  BindClick(btn_game1, *this, &GameMenuController::BtnGame1);
  BindClick(btn_game2, *this, &GameMenuController::BtnGame2);
  BindClick(btn_game3, *this, &GameMenuController::BtnGame3);
  BindClick(btn_puzzle1, *this, &GameMenuController::Puzzle1);
  BindClick(btn_puzzle2, *this, &GameMenuController::Puzzle2);
  BindClick(back, *this, &GameMenuController::Back);
  PlaceGuide(object().scene()).SetShow("GameMenu");
}

// Opens the choice of puzzles within this scene, so nothing is counted or loaded until Puzzle1 or
// Puzzle2 is tapped.
void GameMenuController::BtnGame1() {
  if (puzzlePanel) puzzlePanel->SetActive(true);
}

void GameMenuController::BtnGame2() {
  Analytics::Count(AnalyticsEventName::Home, "SimpleDrawWorld");
  Load(SceneName::SimpleDrawWorld);
}

void GameMenuController::BtnGame3() {
  Analytics::Count(AnalyticsEventName::Home, "PlaneToSphere");
  Load(SceneName::PlaneToSphere);
}

void GameMenuController::Puzzle1() {
  Analytics::Count(AnalyticsEventName::Home, "ProvincesGame");
  Load(SceneName::Gavo_ProvincesGame);
}

void GameMenuController::Puzzle2() {
  Analytics::Count(AnalyticsEventName::Home, "NeighboursGame");
  Load(SceneName::Gavo_NeighboursGame);
}

// One step back, to the study menu rather than to Home.
void GameMenuController::Back() { Load(SceneName::ExploreMenu); }

}  // namespace geo
