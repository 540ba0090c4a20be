#pragma once

#include "platform/scene/handle.h"
#include "platform/ui/selectable.h"

namespace geo {

// Calls the component's method on each click, for as long as the component lives.
template <class T>
void BindClick(const Handle<Button>& button, T& component, void (T::*method)()) {
  if (!button) return;
  Handle<T> self(&component);
  button->onClick.Add([self, method] {
    if (self) (self.get()->*method)();
  });
}

}  // namespace geo
