#pragma once

#include "foundation/framework/architecture.h"
#include "foundation/framework/unregister_trigger.h"
#include "platform/scene/component.h"

namespace geo {

// The quiz's architecture: the countdown under ICountDownSystem and the model under
// ISingelQAModel. Built by the first controller that asks; it lives until the process ends.
class KuzoGavo : public Framework::Architecture<KuzoGavo> {
 protected:
  void Init() override;
};

// A scene component that belongs to the quiz's architecture.
class AbstractGameController : public Component, public Framework::IController {
 public:
  Framework::IArchitecture* GetArchitecture() const override { return KuzoGavo::Interface(); }

 protected:
  // Registers for an event until this component's object is destroyed.
  template <class T>
  void Listen(Framework::Action<T> on_event) {
    Framework::UnRegisterExtension::UnRegisterWhenObjectDestroyed(
        RegisterEvent<T>(std::move(on_event)), object());
  }
};

}  // namespace geo
