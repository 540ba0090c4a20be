/*
 * Holds the small moving parts of the relief maps: the height slider, the labels that ride the
 * relief, the four-areas view and the replay of a topic when shown. The slider scales the body and
 * the highlight layer, and the labels then take their new height in the late frame from the slider
 * or from a target that the body carries. The world flag in the rules picks each map's formulas.
 */
#include "models/maps/terrain_map_parts.h"

#include "platform/motion/animator.h"
#include "platform/scene/object.h"
#include "platform/ui/graphic.h"
#include "platform/ui/selectable.h"
#include "platform/ui/slider.h"

namespace geo {

void TerrainMapSlider::OnCreate() {
  if (!slider) return;
  slider->maxValue = maxValue;
  // The callback holds a handle instead of this, so a call after the component is gone does
  // nothing.
  Handle<TerrainMapSlider> self(this);
  changed_ = slider->onValueChanged.Connect([self](float) {
    if (self) self->SliderEvent();
  });
}

float TerrainMapSlider::value() const { return slider ? slider->value() : 0; }

void TerrainMapSlider::SliderEvent() {
  const float v = value();
  if (rules_.world) {
    // The world's height lies along local z, so only z grows: a value of 3 gives 3.586.
    if (mapPlata) mapPlata->transform().SetLocalScale({0.5840005f, 0.5860001f, v + 0.5860001f});
    if (mapEffect) mapEffect->transform().SetLocalScale({1, v * 1.8f + 1, 1});
    return;
  }
  if (mapPlata) {
    // At 8, China's body is 9 times as high and sinks to y -0.1, while the highlight layer reaches
    // 8 / 1.6 + 1 = 6.
    mapPlata->transform().SetLocalScale({1, v + 1, 1});
    mapPlata->transform().SetLocalPosition({0, v / -80, 0});
  }
  if (mapEffect) mapEffect->transform().SetLocalScale({1, v / 1.6f + 1, 1});
}

void TerrainMapSlider::ShowAndHideSlider() {
  if (!slider) return;
  const bool shown = slider->object().activeSelf();
  SetSliderValue(value(), !shown, shown ? image_sliderUp : image_sliderDown);
}

void TerrainMapSlider::SetSliderValue(float value, bool active, std::string sprite) {
  if (!slider) return;
  slider->SetValue(value);
  slider->object().SetActive(active);
  if (!btn_Slider) return;
  if (Object* icon = btn_Slider->object().Find("icon")) {
    if (auto* image = icon->Get<Image>()) image->source.path = std::move(sprite);
  }
}

void TerrainMapTag3D::OnCreate() { originPos = transform().localPosition(); }

void TerrainMapTag3D::ResetOrigin() { originPos = transform().localPosition(); }

void TerrainMapTag3D::OnLateFrame() {
  if (!rules_.world) {
    float y = originPos.y;
    if (isLock) {
      // An origin of 2, a slider at 4 and a ratio of 0.1 give 2 - 0.4 = 1.6. Unlocked and without
      // a target, the label stays at its origin.
      y -= (slider ? slider->value() : 0) * ratio;
    } else if (target) {
      y = target->transform().position().y * ratio;
    }
    transform().SetLocalPosition({originPos.x, y, originPos.z});
    return;
  }
  if (!target) return;
  // An axis other than "Y" or "Z" leaves the label where it is.
  const float height = target->transform().position().y * ratio - lerp;
  if (axis == "Y") {
    transform().SetLocalPosition({originPos.x, height, originPos.z});
  } else if (axis == "Z") {
    transform().SetLocalPosition({originPos.x, originPos.y, height});
  }
}

void ChineseMap_FourAreasControl::HideAllEffects() {
  for (const Handle<Object>& area : areasEffects) {
    if (area) area->SetActive(false);
  }
}

void ChineseMap_FourAreasControl::ShowTargetAreaEffect(int index) {
  // Hiding comes first, so one listed region shows at a time, and an index out of range shows
  // none.
  HideAllEffects();
  if (index < 0 || index >= static_cast<int>(areasEffects.size()) || !areasEffects[index]) return;
  areasEffects[index]->SetActive(true);
  selectObj = areasEffects[index];
}

void ChineseMap_FourAreasControl::PlayFourAreasAim() {
  if (!selectObj) return;
  if (auto* animator = selectObj->Get<Animator>()) animator->SetTrigger("Play");
}

// One binding while shown, none while hidden, however often the view turns off and on.
void ChineseMap_FourAreasControl::OnShown() {
  HideAllEffects();
  selectObj = nullptr;
  if (panel) panel->SetActive(true);
  if (!btn_PlayAim) return;
  Handle<ChineseMap_FourAreasControl> self(this);
  play_ = btn_PlayAim->onClick.Connect([self] {
    if (self) self->PlayFourAreasAim();
  });
}

void ChineseMap_FourAreasControl::OnHidden() {
  play_.Disconnect();
  if (panel) panel->SetActive(false);
}

void ReplayOnShow::OnShown() {
  if (Animator* animator = object().Get<Animator>(); animator && animator->controller) {
    animator->ResetTrigger("Play");
    animator->Play(animator->controller->defaultState(), 0);
  }
}

}  // namespace geo
