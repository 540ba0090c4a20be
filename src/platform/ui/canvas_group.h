#pragma once

#include "platform/scene/component.h"

namespace geo {

// Fades its object and children together, and can make them ignore the pointer.
class CanvasGroup : public Component {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;

  void SetAlpha(float value);
};

// Clips its children to its rectangle, rounded like the image on its object when it has one.
class Mask : public Component {
 public:
  bool showMaskGraphic = true;
};

}  // namespace geo
