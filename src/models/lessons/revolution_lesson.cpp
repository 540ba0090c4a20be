/*
 * Runs a lesson that has two hands-on views and an animation in two parts, an intro and a main
 * one. Showing the lesson starts an idle turn; SijiBtnClick and JiZhouBtnClick each put one view
 * away and grow the panel of the other. OpenAnimation resets both views and starts the intro,
 * OnFrame watches for each part's end, and CloseAnimation gives the screen back and returns to the
 * idle turn. In the city view, SunRotate stores the sun's position, and ShowCityTime later uses it
 * with the pressed object's name to pick the dial's figures.
 */
#include "models/lessons/revolution_lesson.h"

#include "models/host/lesson_host.h"
#include "models/host/scene_ambient.h"
#include "models/lessons/earth_move_control.h"
#include "models/lessons/lesson_common.h"
#include "models/lessons/lesson_widgets.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/object.h"
#include "platform/scene/rect_transform.h"
#include "platform/scene/world.h"
#include "platform/ui/graphic.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_tweens.h"

namespace geo {
namespace {

constexpr float kTilt = 23.5f;  // degrees the sun moves north or south in the dial view
constexpr float kDialShown = 1.7f;

// Day and night for the three cities at the solstices (the sun over a tropic); at the
// equinoxes every city has twelve hours of each.
constexpr CityDial kDials[] = {
    {"北京", -21.875f, 0.37875f, "夜晚：9h09m", "白天：14h51m"},
    {"北京", 21.875f, 0.62125f, "夜晚：14h51m", "白天：9h09m"},
    {"赫尔辛基", -48.744f, 0.2292f, "夜晚：5h30m", "白天：18h30m"},
    {"赫尔辛基", 48.744f, 0.7708f, "夜晚：18h30m", "白天：5h30m"},
    {"悉尼", 16.254f, 0.5903f, "夜晚：14h10m", "白天：9h50m"},
    {"悉尼", -16.254f, 0.4097f, "夜晚：9h50m", "白天：14h10m"},
};
// The rows must stay in the order of FindCityDial's city numbers: 北京 0, 赫尔辛基 1, 悉尼 2.
constexpr CityDial kEquinox[] = {
    {"北京", 0, 0.5f, "夜晚：12h00m", "白天：12h00m"},
    {"赫尔辛基", 0, 0.5f, "夜晚：12h00m", "白天：12h00m"},
    {"悉尼", 0, 0.5f, "夜晚：12h00m", "白天：12h00m"},
};

void Show(const Handle<Object>& object, bool on) {
  if (object) object->SetActive(on);
}

void Scale(const Handle<Object>& object, float scale) {
  if (object) object->transform().SetLocalScale(scale);
}

Object* FirstChild(const Handle<Object>& object) {
  return object && object->childCount() > 0 ? &object->child(0) : nullptr;
}

void SetMarkerColour(Object& marker, Color colour) {
  if (auto* renderer = marker.Get<MeshRenderer>(); renderer && renderer->material) {
    renderer->material->SetColor(colour);
  }
}

}  // namespace

// `sun` is -1, 0 or 1; any other value, or an unknown name, gives null. kDials holds two rows for
// each city, first for -1 (long days in the north), then for 1. "Helsinki" with 1 is row 1 * 2 + 1
// = 3, a night of 18h30m.
const CityDial* FindCityDial(std::string_view name, int sun) {
  const int city = name == "BeiJing" ? 0 : name == "Helsinki" ? 1 : name == "Sydney" ? 2 : -1;
  if (city < 0) return nullptr;
  if (sun == 0) return &kEquinox[city];
  if (sun != -1 && sun != 1) return nullptr;
  return &kDials[city * 2 + (sun == 1 ? 1 : 0)];
}

void Gavo_GongZhuanControl::OnBegin() {
  if (qianyanAni) ani_qianyan = qianyanAni->Get<Animator>();
  if (gongzhuanAni) ani = gongzhuanAni->Get<Animator>();
}

void Gavo_GongZhuanControl::OnShown() {
  JieQiIdle();
  Show(qianyanAni, false);
  Show(gongzhuanAni, false);
  // With jiaoChai set the lesson opens straight into this view, which stops the idle turn just
  // started.
  if (jiaoChai) SijiBtnClick();
}

void Gavo_GongZhuanControl::OnHidden() {
  // Switched away or left in mid-lesson: no pause, voice, lesson control or held camera stays.
  // The next module is already shown and has set its light, which stays.
  if ((qianyanAni && qianyanAni->activeSelf()) || (gongzhuanAni && gongzhuanAni->activeSelf())) {
    // Read before CloseAnimation, which has the host apply litAmbient, and written back after it.
    const float light = SceneAmbient(world()).ambientIntensity;
    if (UIControler) UIControler->CloseAni();
    CloseAnimation();
    SetAmbientIntensity(world(), light);
  }
  // Has to follow CloseAnimation, whose JieQiIdle starts the endless turn again; this stops it.
  ResetJieqi();
  ResetZhouYe();
}

void Gavo_GongZhuanControl::OpenAnimation() {
  // Arms the check in OnFrame that closes the lesson when the main animation finishes.
  canPlayAni = true;
  ResetJieqi();
  ResetZhouYe();
  Show(qianyanAni, true);
  Show(backArBtn, true);
  Show(arUpRightUi, false);
  Show(arObject, false);
  LessonHost* host = LessonHost::Current();
  if (!host) return;
  host->AddSkipQianYanClickEvent(qianyanAni, gongzhuanAni, litAmbient);
  if (Object* back = host->backControl()) {
    // Recorded before the control is hidden, so that CloseAnimation can put it back as it was.
    backWasShown_ = back->activeSelf();
    back->SetActive(false);
  }
  if (Object* pause = host->pauseControl()) pause->SetActive(true);
  if (Button* skip = host->skipButton()) skip->object().SetActive(true);
}

void Gavo_GongZhuanControl::OnFrame() {
  if (!jiaoChai) {
    if (Object* pressed = PressedObject(world()); pressed && HasTag(*pressed, "city")) {
      ShowCityTime(*pressed);
    }
  }
  if (ani_qianyan) aniInfo_qianyan = ani_qianyan->GetCurrentStateInfo(0);
  if (ani) aniInfo = ani->GetCurrentStateInfo(0);
  if (AnimationFinished(qianyanAni.get(), ani_qianyan.get())) {
    IntroEnded(*qianyanAni, gongzhuanAni.get(), litAmbient);
  }
  if (canPlayAni && AnimationFinished(gongzhuanAni.get(), ani.get())) {
    // Cleared first, so the end of the animation is handled once for each OpenAnimation.
    canPlayAni = false;
    if (UIControler) UIControler->CloseAni();
    CloseAnimation();
  }
}

void Gavo_GongZhuanControl::CloseAnimation() {
  Show(qianyanAni, false);
  Show(gongzhuanAni, false);
  Show(backArBtn, false);
  Show(arUpRightUi, true);
  Show(arObject, true);
  if (LessonHost* host = LessonHost::Current()) {
    host->EnvironmentLightingSet(litAmbient);
    if (Object* pause = host->pauseControl()) pause->SetActive(false);
    // The model viewer's back control is for planets: it comes back only where it was.
    if (Object* back = host->backControl()) back->SetActive(backWasShown_);
    if (Button* skip = host->skipButton()) skip->object().SetActive(false);
    host->Pause(false);
  }
  JieQiIdle();
  Show(gongzhuanAni, false);
}

// The idle state: the earth circles, and the panel is active but scaled to 0, ready for
// SijiBtnClick to grow it. The old tweens are stopped first, or two of them would turn the same
// arm.
void Gavo_GongZhuanControl::JieQiIdle() {
  tweenerPath.Kill();
  tweenerRotate.Kill();
  jieqiIsShow = false;
  canClick = true;
  indexAnother = 0;
  Show(jieqiObj, true);
  Show(diZhou, false);
  Show(zhiSheGuangXian, false);
  if (jieqiUI) {
    jieqiUI->SetActive(true);
    Scale(jieqiUI, 0);
  }
  if (!rotateObj) return;
  rotateObj->transform().SetLocalEulerAngles({0, 0, 0});
  // Endless and linear, each turn on from the last: the earth goes round, the way it does
  // (the yaw falls).
  Handle<Object> arm = rotateObj;
  tweenerRotate = Tween::Run(arm->life(), kTurnSeconds,
                             [arm](float t) {
                               // t runs from 0 to 1 in each loop: a quarter of the way the yaw is
                               // -90, and at the end -360 is the same pose as 0, so the loop
                               // restarts without a jump.
                               if (arm) arm->transform().SetLocalEulerAngles({0, -360 * t, 0});
                             })
                      .SetEase(Ease::Linear)
                      .SetLoops(-1);
}

void Gavo_GongZhuanControl::SijiBtnClick() {
  if (!jieqiIsShow) {
    // Without this the idle turn would go on moving the arm that is set to 0 below, before the
    // earth's position is read.
    tweenerRotate.Kill();
    jizhouIsShow = true;
    Show(jieqiObj, true);
    Show(diZhou, true);
    Show(zhiSheGuangXian, true);
    if (jieqiUI) {
      jieqiUI->SetActive(true);
      Scale(jieqiUI, 0);
      Handle<Gavo_GongZhuanControl> self = this;
      panelScale_ = Tween::ScaleTo(jieqiUI->transform(), Vec3(1), 1).OnComplete([self] {
        if (!self) return;
        self->jieqiIsShow = true;
        self->jizhouIsShow = false;
      });
    }
    if (rotateObj) rotateObj->transform().SetLocalEulerAngles({0, 0, 0});
    if (earthMove) {
      earthMove->SetEnabled(true);
      earthMove->GetEarthPositon();  // the marker shows where the earth stands now
    }
  }
  ResetZhouYe();
}

void Gavo_GongZhuanControl::JiZhouBtnClick() {
  if (jizhouIsShow) return;
  jieqiIsShow = true;
  ResetJieqi();
  Show(zhouYeObj, true);
  // ResetJieqi switches this object on, so it can only be hidden after that call.
  Show(jieqiObj, false);
  // Scales the panel's body to 0, so it has to run before the tween that grows it to 1.
  ZhouYeIdle();
  if (Object* body = FirstChild(zhouYeUI)) {
    Handle<Gavo_GongZhuanControl> self = this;
    panelScale_ = Tween::ScaleTo(body->transform(), Vec3(1), 1).OnComplete([self] {
      if (!self) return;
      self->jieqiIsShow = false;
      self->jizhouIsShow = true;
    });
  }
}

// On a chart the position is scaled by chartUnit and its z is dropped: with a unit of 100, (1, 2,
// 0) lands at (100, 200). A marker without a rect takes the position as it is.
void Gavo_GongZhuanControl::PlaceMarker(Vec3 at) {
  if (!moveObj) return;
  if (RectTransform* rect = moveObj->rect()) {
    const float unit = earthMove ? earthMove->chartUnit : 1;
    rect->anchoredPosition = {at.x * unit, at.y * unit};
  } else {
    moveObj->transform().SetLocalPosition(at);
  }
}

void Gavo_GongZhuanControl::ResetJieqi() {
  tweenerPath.Kill();
  tweenerRotate.Kill();
  PlaceMarker(kMarkerRest);
  jieqiIsShow = false;
  indexAnother = 0;
  canClick = true;
  Scale(jieqiUI, 0);
  Show(jieqiObj, true);
  Show(jieqiUI, false);
  if (rotateObj) rotateObj->transform().SetLocalEulerAngles({0, 0, 0});
  if (earthMove) earthMove->SetEnabled(false);
}

// With jiaoChai set the city view and its flag are left alone and only the globe turns back. (90,
// 0, 90) is its rest pose, the one SunRotate reaches for index 0.
void Gavo_GongZhuanControl::ResetZhouYe() {
  if (!jiaoChai) {
    jizhouIsShow = false;
    Show(zhouYeUI, false);
    Show(zhouYeObj, false);
  }
  if (fenJieQiuRotate) fenJieQiuRotate->transform().SetLocalEulerAngles({90, 0, 90});
}

void Gavo_GongZhuanControl::ZhouYeIdle() {
  sunRotateValue = 0;
  cityCanClick = true;
  Show(zhouYeUI, true);
  if (Object* body = FirstChild(zhouYeUI)) body->transform().SetLocalScale(0);
  Scale(dialParent, 0);
  if (sunRotate) sunRotate->transform().SetLocalEulerAngles({0, 0, 0});
  if (lastCity) lastCity->SetActive(false);
}

// For index 1 the sun turns to 23.5 degrees and the globe to 113.5 about x, its rest of 90
// included. Cities ignore presses until the dial has shrunk away; its words are cleared only then,
// so they do not vanish while still in sight.
void Gavo_GongZhuanControl::SunRotate(int index) {
  cityCanClick = false;
  sunRotateValue = index;
  if (lastCity) lastCity->SetActive(false);
  const float tilt = static_cast<float>(index) * kTilt;
  if (sunRotate) sunTurn_ = Tween::LocalRotateTo(sunRotate->transform(), {tilt, 0, 0}, 1);
  if (fenJieQiuRotate) {
    globeTurn_ = Tween::LocalRotateTo(fenJieQiuRotate->transform(), {tilt + 90, 0, 90}, 1);
  }
  if (!dialParent) return;
  Handle<Gavo_GongZhuanControl> self = this;
  dialScale_ = Tween::ScaleTo(dialParent->transform(), Vec3(0), 1).OnComplete([self] {
    if (!self) return;
    self->cityCanClick = true;
    for (auto* text : {self->cityName.get(), self->dayTime.get(), self->nightTime.get()}) {
      if (text) text->SetText("");
    }
  });
}

void Gavo_GongZhuanControl::ShowCityTime(Object& obj) {
  if (!cityCanClick) return;
  cityCanClick = false;
  if (cityTimeImage) cityTimeImage->SetFillAmount(0);
  if (cityName) cityName->SetText("");
  Scale(dialParent, 0);
  if (lastCity) {
    // The blink makes an odd number of passes, so it leaves the marker red; it is set to white
    // again before it is hidden.
    SetMarkerColour(*lastCity, Color::White());
    lastCity->SetActive(false);
  }
  lastCity = obj.childCount() > 0 ? &obj.child(0) : nullptr;
  if (lastCity) {
    lastCity->SetActive(true);
    // It blinks red: five passes there and back.
    Handle<Object> marker = lastCity;
    blink_ = Tween::Run(marker->life(), 0.5f, [marker](float t) {
               if (marker) SetMarkerColour(*marker, Color{1, 1 - t, 1 - t, 1});
             }).SetLoops(5, LoopType::Yoyo);
  }
  if (!dialParent) return;
  Handle<Gavo_GongZhuanControl> self = this;
  // A copy, because the dial's completion uses the name a second later without relying on the
  // pressed object.
  std::string name = obj.name;
  dialScale_ =
      Tween::ScaleTo(dialParent->transform(), Vec3(kDialShown), 1).OnComplete([self, name] {
        if (!self) return;
        // Started before the look-up, so a name with no dial still lets the cities be pressed
        // again.
        self->StartRoutine(self->SetCityCanClick());
        const CityDial* dial = FindCityDial(name, self->sunRotateValue);
        if (!dial) return;
        if (self->cityName) self->cityName->SetText(dial->city);
        if (!self->cityTimeImage) return;
        // The fill is the night's share of the day, and the angle is half the arc by which it
        // departs from half a circle. For Helsinki's short night, 5.5 / 24 = 0.2292 and (0.2292 -
        // 0.5) * 180 = -48.744.
        self->cityTimeImage->transform().SetLocalEulerAngles({0, 0, dial->angle});
        self->dialFill_ = FillTo(*self->cityTimeImage, dial->fill, 2);
        if (self->nightTime) self->nightTime->SetText(dial->night);
        if (self->dayTime) self->dayTime->SetText(dial->day);
      });
}

// The wait begins once the dial has grown, so a press blocks further ones for that second and
// cityLock seconds more.
Routine Gavo_GongZhuanControl::SetCityCanClick() {
  co_await WaitSeconds(cityLock);
  cityCanClick = true;
}

}  // namespace geo
