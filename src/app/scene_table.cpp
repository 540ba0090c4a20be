#include "app/scene_table.h"

#include "account/profile/profile_templates.h"
#include "app/login_scene.h"
#include "foundation/kit/kit_templates.h"
#include "foundation/core/names.h"
#include "models/host/model_scene.h"
#include "platform/scene/world.h"

namespace geo {

void RegisterScenes(World& world) {
  world.RegisterScene(SceneName::Login, BuildLoginScene);
  RegisterModelScenes(world);
  RegisterKitTemplates(world);
  RegisterProfileTemplates(world);
}

}  // namespace geo
