/*
 * Runs the lesson on the net of meridians and parallels and writes coordinates as text.
 * Gavo_JingWeiWangControl moves between exploring, where presses pick cities and buttons toggle
 * lines, hemispheres and answers, and the animated lesson, which OpenAni starts and CloseAni ends.
 * ResetBtnClick brings back the plain globe, both on show and on close. NetReadout works
 * separately: it casts a ray through the middle of the view and prints the place it hits.
 */
#include "models/latlon_lesson/net_lesson.h"

#include <cmath>

#include "fmt/format.h"
#include "models/host/lesson_host.h"
#include "models/host/scene_ambient.h"
#include "models/lessons/lesson_common.h"
#include "models/lessons/lesson_widgets.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/camera.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"

namespace geo {
namespace {

void Show(const Handle<Object>& object, bool on) {
  if (object) object->SetActive(on);
}

// Asks the object's own flag, not whether its parents are active, so OnHidden can still tell that
// a lesson was open when the tree above is switched off.
bool Shown(const Handle<Object>& object) { return object && object->activeSelf(); }

void SetMaterial(const std::shared_ptr<Material>& material, Color colour) {
  if (material) material->SetColor(colour);
}

std::string Angle(int degrees, int minutes) { return fmt::format("{}°{:02}′", degrees, minutes); }

}  // namespace

// Zero has no hemisphere, so north is ignored there. LatitudeText(30, 5, true) gives 北纬30°05′.
std::string LatitudeText(int degrees, int minutes, bool north) {
  if (degrees == 0 && minutes == 0) return "纬度0°";
  return (north ? "北纬" : "南纬") + Angle(degrees, minutes);
}

std::string LongitudeText(int degrees, int minutes, bool east) {
  if (degrees == 0 && minutes == 0) return "经度0°";
  if (degrees == 180 && minutes == 0) return "经度180°";
  return (east ? "东经" : "西经") + Angle(degrees, minutes);
}

std::string CoordinatesText(LonLat place) {
  const auto split = [](float value, int& degrees, int& minutes) {
    // Rounding the total minutes first keeps 60 out of the minutes: 39.999 is 2400 minutes, hence
    // 40°00′ and not 39°60′.
    const int total = static_cast<int>(std::lround(std::abs(value) * 60));
    degrees = total / 60;
    minutes = total % 60;
  };
  // 190 becomes 730, then 10, then -170, which reads as 170° west. fmod keeps the sign, so this
  // holds for longitudes from -540 up.
  float lon = std::fmod(place.lon + 540.f, 360.f) - 180;  // -180..180
  int lat_d = 0, lat_m = 0, lon_d = 0, lon_m = 0;
  split(place.lat, lat_d, lat_m);
  split(lon, lon_d, lon_m);
  return LatitudeText(lat_d, lat_m, place.lat >= 0) + " " + LongitudeText(lon_d, lon_m, lon >= 0);
}

// Relies on the order of children: child 0 is the ring, child 1 holds "Answer".
Object* CityAnswer(Object& city) {
  return city.childCount() > 1 ? city.child(1).Find("Answer") : nullptr;
}

// Changes the material object itself, so a city needs one of its own; others sharing it would
// change colour too.
void SetCityColour(Object& city, Color colour) {
  if (auto* renderer = city.Get<MeshRenderer>(); renderer && renderer->material) {
    renderer->material->SetColor(colour);
  }
}

void Gavo_JingWeiWangControl::OnShown() { ResetBtnClick(); }

void Gavo_JingWeiWangControl::OnBegin() {
  if (jingweixianAnimationObj) netAnimator = jingweixianAnimationObj->Get<Animator>();
  if (qianyanAni) introAnimator = qianyanAni->Get<Animator>();
}

void Gavo_JingWeiWangControl::ResetBtnClick() {
  SetMaterial(E_jingxian, kLightBlue);
  SetMaterial(W_jingxian, kLightBlue);
  Show(earthModel, true);
  Show(backArBtn, false);
  Show(banqiu, false);
  Show(jingwei_zi, false);
  jingxianIsShow = banqiuIsShow = false;
  // Killed before the scales are set below, or a tween still running would go on moving its city
  // away from kCityScale.
  for (auto& [name, tween] : tweens_) tween.Kill();
  tweens_.clear();
  for (auto& [name, city] : city_dic) {
    if (!city) continue;
    SetCityColour(*city, kYellow);
    city->transform().SetLocalScale(kCityScale);
    if (city->childCount() > 0) city->child(0).transform().SetLocalScale(0.f);
    if (Object* answer = CityAnswer(*city)) answer->transform().SetLocalScale(0.f);
  }
  city_dic.clear();
  Show(jingweidu, false);
}

void Gavo_JingWeiWangControl::PickCity(Object& city) {
  Tween& tween = tweens_[city.name];
  tween.Kill();
  // erase tells the two cases apart: it returns 1 for a city already picked, which is put back,
  // and 0 for a new one, which is added below. Both maps go by object name, so city names must
  // differ.
  if (city_dic.erase(city.name) > 0) {
    tween = Tween::ScaleTo(city.transform(), Vec3(kCityScale), kTween);
    SetCityColour(city, kYellow);
    if (city.childCount() > 0) Tween::ScaleTo(city.child(0).transform(), Vec3(0), kTween);
    // Its coordinates go with it: a city put back shows no answer.
    if (Object* answer = CityAnswer(city)) Tween::ScaleTo(answer->transform(), Vec3(0), kTween);
    return;
  }
  city_dic[city.name] = &city;
  tween = Tween::ScaleTo(city.transform(), Vec3(kPickedScale), kTween);
  // The ring round a picked city.
  if (city.childCount() > 0) Tween::ScaleTo(city.child(0).transform(), Vec3(1), kTween);
}

void Gavo_JingWeiWangControl::OnFrame() {
  if (Object* pressed = PressedObject(world()); pressed && HasTag(*pressed, "city")) {
    PickCity(*pressed);
  }
  if (netAnimator) netInfo = netAnimator->GetCurrentStateInfo(0);
  if (introAnimator) introInfo = introAnimator->GetCurrentStateInfo(0);
  if (AnimationFinished(jingweixianAnimationObj.get(), netAnimator.get())) {
    jingweixianAnimationObj->SetActive(false);
    if (UI_Control) UI_Control->CloseAni();
    CloseAni();
  }
  // Tested after the net animation, so whatever IntroEnded does to that one is first looked at on
  // the next frame. OpenAni gives the skip button the same objects and number.
  if (AnimationFinished(qianyanAni.get(), introAnimator.get())) {
    IntroEnded(*qianyanAni, jingweixianAnimationObj.get(), 2);
  }
}

// Hides the earth's parent and not earthModel, whose own flag belongs to BanQiuBtnClick and the
// reset. CloseAni has to undo what is shown and hidden here.
void Gavo_JingWeiWangControl::OpenAni() {
  if (earthModel && earthModel->parent()) earthModel->parent()->SetActive(false);
  Show(backArBtn, true);
  Show(qianyanAni, true);
  if (LessonHost* host = LessonHost::Current()) {
    if (Object* pause = host->pauseControl()) pause->SetActive(true);
    if (Button* skip = host->skipButton()) skip->object().SetActive(true);
    host->AddSkipQianYanClickEvent(qianyanAni, jingweixianAnimationObj, 2);
  }
  Show(upRightUI, false);
}

void Gavo_JingWeiWangControl::CloseAni() {
  if (earthModel && earthModel->parent()) earthModel->parent()->SetActive(true);
  Show(jingweixianAnimationObj, false);
  Show(qianyanAni, false);
  ResetBtnClick();
  Show(backArBtn, false);
  if (LessonHost* host = LessonHost::Current()) {
    if (Object* pause = host->pauseControl()) pause->SetActive(false);
    if (Button* skip = host->skipButton()) skip->object().SetActive(false);
  }
  Show(upRightUI, true);
}

void Gavo_JingWeiWangControl::OnHidden() {
  for (auto& [name, tween] : tweens_) tween.Kill();
  // Switched away or left in mid-lesson: no pause, voice or lesson control stays with the host.
  // The next module has already set its light, which stays.
  if (Shown(qianyanAni) || Shown(jingweixianAnimationObj)) {
    // Read before the closing calls and written back after them, so no change they make to the
    // intensity lasts.
    const float light = SceneAmbient(world()).ambientIntensity;
    if (UI_Control) UI_Control->CloseAni();
    CloseAni();
    SetAmbientIntensity(world(), light);
  }
}

void Gavo_JingWeiWangControl::JingXianBtnClick() {
  if (jingxianIsShow) {
    SetMaterial(E_jingxian, kLightBlue);
    SetMaterial(W_jingxian, kLightBlue);
    Show(jingwei_zi, false);
    jingxianIsShow = false;
  } else {
    SetMaterial(E_jingxian, E_jingxian_color);
    SetMaterial(W_jingxian, W_jingxian_color);
    Show(jingwei_zi, true);
    jingxianIsShow = true;
  }
}

void Gavo_JingWeiWangControl::BanQiuBtnClick() {
  // After each press one of the two models is on and the other off; ResetBtnClick resets the flag
  // together with them to keep this true.
  banqiuIsShow = !banqiuIsShow;
  Show(earthModel, !banqiuIsShow);
  Show(banqiu, banqiuIsShow);
}

void Gavo_JingWeiWangControl::ShowAnswer() {
  // The picks stay in city_dic, so a city showing its answer can still be put back by a press.
  for (auto& [name, city] : city_dic) {
    if (!city) continue;
    SetCityColour(*city, kRed);
    if (Object* answer = CityAnswer(*city)) {
      Tween::ScaleTo(answer->transform(), Vec3(kAnswerScale), kTween);
    }
  }
}

void Gavo_JingWeiWangControl::ShowAndHideJingWeiDu() {
  if (jingweidu) jingweidu->SetActive(!jingweidu->activeSelf());
}

void NetReadout::OnLateFrame() {
  Camera* camera = Camera::main();
  if (!camera || !sphere || !sphere->activeInHierarchy()) return;
  const Vec4 pixels = camera->PixelRect();
  const Ray ray = camera->ScreenPointToRay({pixels.x + pixels.z / 2, pixels.y + pixels.w / 2});
  const Vec3 centre = sphere->transform().position();
  // Only the x scale is taken as the radius, so the mesh must be a sphere of radius 1, scaled
  // uniformly.
  const float radius = sphere->transform().lossyScale().x;
  // Where the ray first meets the sphere.
  const Vec3 to = ray.origin - centre;
  // Solves t*t + 2bt + c = 0 for a ray of unit direction. From 3 units away, aimed at the centre
  // of a sphere of radius 1, b is -3, c is 8, disc is 1 and the near root is 2.
  const float b = glm::dot(to, ray.direction), c = glm::dot(to, to) - radius * radius;
  const float disc = b * b - c;
  // disc is tested first to keep a negative number out of sqrt. A near root of 0 or less means
  // that the sphere is behind the camera or around it.
  const bool hit = disc >= 0 && -b - std::sqrt(disc) > 0;
  std::string words = "十字不在地球上";
  if (hit) {
    const Vec3 point = ray.At(-b - std::sqrt(disc));
    // Undoing the globe's rotation keeps a place's coordinates the same however the globe is
    // turned.
    const Vec3 local = Inverse(sphere->transform().rotation()) * Normalized(point - centre);
    place = ToLonLat(local);
    words = CoordinatesText(place);
  }
  // On a miss, place keeps the last hit, so onGlobe tells whether it is current.
  onGlobe = hit;
  if (text && text->text != words) text->SetText(words);
}

}  // namespace geo
