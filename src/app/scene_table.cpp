/*
 * Fills the world's registry, through which scenes and templates are found by name. Two scenes are
 * bound here directly to their builder functions; the other entries come from register functions
 * of the feature modules, which are passed the same world. No scene is built by the direct
 * bindings.
 */
#include "app/scene_table.h"

#include "account/menus/menu_scenes.h"
#include "account/profile/profile_templates.h"
#include "app/login_scene.h"
#include "foundation/core/names.h"
#include "foundation/kit/kit_templates.h"
#include "models/host/model_scene.h"
#include "platform/scene/world.h"
#include "quiz/show/show_scene.h"
#include "quiz/show/stage/show_stage.h"
#include "quiz/single/quiz_scene_parts.h"
#include "topics/menu/zhuanti_scene.h"
#include "topics/puzzles/puzzle_scenes.h"
#include "topics/video/topic_templates.h"

namespace geo {

void RegisterScenes(World& world) {
  world.RegisterScene(SceneName::Login, BuildLoginScene);
  RegisterAccountScenes(world);
  RegisterModelScenes(world);
  RegisterKitTemplates(world);
  RegisterProfileTemplates(world);
  RegisterPuzzleScenes(world);
  RegisterTopicTemplates(world);
  RegisterTopicMenuScene(world);
  // Passes the builder itself, as for the login scene; it is not called here.
  world.RegisterScene(SceneName::SingelQA, BuildSingelQAScene);
  QA::RegisterShowStageTemplates(world);
  RegisterZorbixScene(world);
}

}  // namespace geo
