/*
 * Fills a target's content root when it is shown and empties it when it is hidden. OnShown passes
 * targetName through SetObjActive to the LoadResources routine, which looks at the root again
 * after its wait.
 */
#include "models/ar/ar_load_target.h"

#include "models/host/scene_ambient.h"
#include "platform/base/log.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"

namespace geo {

void AR_LoadTarget::OnShown() {
  if (object().childCount() == 0) SetObjActive(targetName);
}

void AR_LoadTarget::SetObjActive(std::string name) { StartRoutine(LoadResources(std::move(name))); }

Routine AR_LoadTarget::LoadResources(std::string name) {
  co_await NextFrame();  // answered later, as every load is
  const std::string path = kTemplateFolder + name;
  if (!world().HasTemplate(path)) {
    Log::Warning("AR: no content {}", path);
    co_return;
  }
  // Two requests in one frame both pass the wait; the second finds the first one's content and
  // stops.
  if (object().childCount() > 0) co_return;  // made meanwhile
  Object* content = world().Instantiate(path, &object());
  if (!content) co_return;
  content->transform().SetLocalPosition({0, 0, 0});
  content->transform().SetLocalEulerAngles({0, 0, 0});
  content->transform().SetLocalScale(1);
}

void AR_LoadTarget::OnHidden() {
  if (object().childCount() > 0) world().Destroy(object().child(0));
  SetAmbientIntensity(world(), 0);
}

}  // namespace geo
