/*
 * Ties registrations to an object's life through a trigger component on it; on destruction the
 * handles are moved out first, so the loop runs over a private set.
 */
#include "foundation/framework/unregister_trigger.h"

#include "platform/scene/object.h"

namespace geo::Framework {

void UnRegisterOnDestroyedTrigger::OnDestroyed() {
  auto handles = std::move(mUnRegisters);
  mUnRegisters.clear();
  for (const auto& handle : handles) handle->UnRegister();
}

void UnRegisterExtension::UnRegisterWhenObjectDestroyed(UnRegisterHandle handle, Object& object) {
  object.GetOrAdd<UnRegisterOnDestroyedTrigger>().AddUnRegister(std::move(handle));
}

}  // namespace geo::Framework
