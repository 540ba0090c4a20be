/*
 * Puts the quiz show's scene together and connects its parts. The stage is built first, then the
 * canvas with its panels, and then the GameManager object receives pointers to both, so it can
 * direct them without searching the scene. The camera's ready event is passed on to it as well.
 * The robots and the server connection get objects of their own. RegisterZorbixScene ties this
 * builder to the scene's name and adds the row templates the panels need.
 */
#include "quiz/show/show_scene.h"

#include <string>

#include "foundation/core/names.h"
#include "foundation/shell/screen_match.h"
#include "foundation/ui/menu_widgets.h"
#include "foundation/ui/theme.h"
#include "foundation/ui/widgets.h"
#include "platform/scene/object.h"
#include "platform/scene/rect_transform.h"
#include "platform/scene/scene.h"
#include "platform/scene/world.h"
#include "platform/ui/graphic.h"
#include "platform/ui/layout.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "quiz/net/ping_label.h"
#include "quiz/net/socket_client_manager.h"
#include "quiz/show/game_manager.h"
#include "quiz/show/home_panel.h"
#include "quiz/show/idle_views.h"
#include "quiz/show/match_panel.h"
#include "quiz/show/question_panel.h"
#include "quiz/show/rank_panel.h"
#include "quiz/show/robot_ai.h"
#include "quiz/show/show_panels.h"
#include "quiz/show/stage/avatar_seats.h"
#include "quiz/show/stage/host_audio_controller.h"
#include "quiz/show/stage/scene_audio_controller.h"
#include "quiz/show/stage/show_scenes.h"
#include "quiz/show/stage/show_stage.h"

namespace geo {

void BuildZorbixScene(Scene& scene) {
  QA::ShowStageParts stage = QA::BuildShowStage(scene);

  // Over the stage's name tags (order 2), under the tips canvas.
  Object& canvas = ui::MakeCanvas(scene, "Canvas", {.sortingOrder = 3});
  canvas.Add<CanvasMatch>();
  ShowPanels panels = BuildShowPanels(canvas);
  // The latency to the quiz server, in the top right corner beside the back button's row.
  QA::BuildPingLabel(canvas, ui::Anchor::TopRight, {-theme::kMargin, -28});

  Object& conductor = scene.Create("GameManager");
  auto& game = conductor.Add<QA::GameManager>();
  // Panels and stage controllers are handed over field by field, so a new one has to be assigned
  // here before the conductor can reach it.
  game.homePanelController = panels.home;
  game.matchPanelController = panels.match;
  game.questionPanelController = panels.question;
  game.roomRankPanelController = panels.rank;
  game.matchSceneController = stage.matchScene;
  game.gameSceneController = stage.gameScene;
  game.avatarStateController = stage.seats;
  game.hostAudioController = stage.host;
  game.sceneAudioController = stage.sceneAudio;
  // The title of the opening flight waits for the game.
  if (stage.gameScene && stage.gameScene->topGroup) stage.gameScene->topGroup->SetActive(false);
  if (stage.cameraEvent) {
    // The camera event and the conductor live on different objects, so the callback holds a handle
    // and does nothing once the conductor is gone.
    Handle<QA::GameManager> conductor_handle(&game);
    stage.cameraEvent->ready.Add([conductor_handle] {
      if (conductor_handle) conductor_handle->GameCameraAnimationEvent();
    });
  }
  scene.Create("RobotAIManager").Add<QA::RobotAIManager>();
  scene.Create("SocketClientManager").Add<QA::SocketClientManager>();
}

void RegisterZorbixScene(World& world) {
  // Registering only stores the builder; the scene is built when it is loaded by this name.
  world.RegisterScene(SceneName::Zorbix, BuildZorbixScene);
  RegisterShowPanelTemplates(world);
}

}  // namespace geo
