#include "models/lessons/rotation_lesson.h"

#include "models/host/lesson_host.h"
#include "models/host/scene_ambient.h"
#include "models/lessons/lesson_common.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"

namespace geo {
namespace {

void Show(Handle<Object>& object, bool on) {
  if (object) object->SetActive(on);
}

}  // namespace

void Gavo_ZiZhuanControl::OnShown() {
  HostAmbient(0);
  Show(qianyanAni, false);
  Show(zizhuanAni, false);
}

void Gavo_ZiZhuanControl::OnBegin() {
  if (zizhuanAni) ani = zizhuanAni->Get<Animator>();
  if (qianyanAni) ani_qianyan = qianyanAni->Get<Animator>();
}

void Gavo_ZiZhuanControl::OpenAnimation() {
  Show(qianyanAni, true);
  Show(backArBtn, true);
  Show(arUpRightUi, false);
  Show(arObject, false);
  LessonHost* host = LessonHost::Current();
  if (!host) return;
  if (Object* pause = host->pauseControl()) pause->SetActive(true);
  host->EnvironmentLightingSet(kLitAmbient);
  host->AddSkipQianYanClickEvent(qianyanAni, zizhuanAni, 0);
  if (Object* back = host->backControl()) {
    backWasShown_ = back->activeSelf();
    back->SetActive(false);
  }
}

void Gavo_ZiZhuanControl::OnFrame() {
  if (Object* pressed = PressedObject(world()); pressed && HasTag(*pressed, "city_other")) {
    MagnifyCityTimeText(*pressed);
  }
  if (ani) aniInfo = ani->GetCurrentStateInfo(0);
  if (ani_qianyan) aniInfo_qianyan = ani_qianyan->GetCurrentStateInfo(0);
  if (AnimationFinished(zizhuanAni.get(), ani.get())) {
    zizhuanAni->SetActive(false);
    HostAmbient(kLitAmbient);
    CloseAnimation();
  }
  if (AnimationFinished(qianyanAni.get(), ani_qianyan.get())) {
    IntroEnded(*qianyanAni, zizhuanAni.get(), 0);
  }
  if (topCityTime && topTextTime && topTextTime->text != topCityTime->text) {
    topTextTime->SetText(topCityTime->text);
  }
}

void Gavo_ZiZhuanControl::MagnifyCityTimeText(Object& obj) {
  if (lastCityText) {
    // The enlarged clock goes back to the size of the one now chosen.
    shrink_ =
        Tween::ScaleTo(lastCityText->transform(), obj.transform().localScale(), kMagnifySeconds);
  }
  if (lastCityText.get() == &obj) return;
  lastCityText = {};
  if (topText) {
    topText->SetText(obj.name);
    // The name pops in: from a little smaller back to its own size.
    topText->transform().SetLocalScale(0.6f);
    pop_ = Tween::ScaleTo(topText->transform(), Vec3(1), kMagnifySeconds);
  }
  topCityTime = obj.childCount() > 0 ? obj.child(0).Get<Text>() : nullptr;
  obj.SetAsLastSibling();  // drawn over its neighbours while it is large
  Handle<Gavo_ZiZhuanControl> self = this;
  Handle<Object> chosen = &obj;
  grow_ = Tween::ScaleTo(obj.transform(), obj.transform().localScale() * kMagnify, kMagnifySeconds)
              .OnComplete([self, chosen] {
                if (self) self->lastCityText = chosen;
              });
}

void Gavo_ZiZhuanControl::CloseAnimation() {
  Show(qianyanAni, false);
  Show(zizhuanAni, false);
  Show(backArBtn, false);
  Show(arUpRightUi, true);
  Show(arObject, true);
  LessonHost* host = LessonHost::Current();
  if (!host) return;
  host->EnvironmentLightingSet(0);
  if (host->skipButton()) host->skipButton()->object().SetActive(false);
  if (Object* pause = host->pauseControl()) pause->SetActive(false);
  // The model viewer's back control is for planets and hides on the globe: it comes back only
  // where the lesson found it.
  if (Object* back = host->backControl()) back->SetActive(backWasShown_);
  host->Pause(false);
}

void Gavo_ZiZhuanControl::OnHidden() {
  // Switched away or left in mid-lesson: the host keeps no pause, voice or lesson controls. The
  // next module is already shown and has set its light, which stays.
  if ((qianyanAni && qianyanAni->activeSelf()) || (zizhuanAni && zizhuanAni->activeSelf())) {
    const float light = SceneAmbient(world()).ambientIntensity;
    CloseAnimation();
    SetAmbientIntensity(world(), light);
  }
}

}  // namespace geo
