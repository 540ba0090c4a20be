#pragma once

#include <memory>
#include <set>

#include "foundation/framework/action.h"
#include "platform/scene/component.h"

namespace geo {
class Object;
}

namespace geo::Framework {

// Ends the registrations tied to its object when the object is destroyed.
class UnRegisterOnDestroyedTrigger : public Component {
 public:
  void AddUnRegister(UnRegisterHandle handle) { mUnRegisters.insert(std::move(handle)); }
  size_t size() const { return mUnRegisters.size(); }

 protected:
  void OnDestroyed() override;

 private:
  std::set<UnRegisterHandle> mUnRegisters;
};

struct UnRegisterExtension {
  static void UnRegisterWhenObjectDestroyed(UnRegisterHandle handle, Object& object);
};

}  // namespace geo::Framework
