#pragma once

#include <vector>

#include "platform/math/vector.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace geo {

class Animator;
class Image;
class Move;
class SphereCollider;
class VideoPlayer;

// Plays and rewinds the crust's labels: each child of crustTags slides and fades in, one after
// another, from the start of its own animation.
class Space_TagsController : public Component {
 public:
  Handle<Object> crustTags;
  std::vector<Handle<Object>> tags;

  void ShowCrustTags();
  void Rewind();

 protected:
  void OnShown() override;

 private:
  std::vector<Vec3> rest_;  // each label's place when shown
};

// The earth in space: the earth with its atmosphere and the spacecraft round it; a double tap
// on the earth opens the ring menu, from which the pupil enters one of four views (the
// spacecraft, the crust, the earth at night, a film); the return button goes back one step.
class Space_EarthController : public Component {
 public:
  static inline Handle<Space_EarthController> instance;
  Handle<Object> waiQuan, satellite, earth, theEarth, movie, earthEmission, UI, returnBtn, earth_P,
      crustTags, gavojiegou, daqi;
  Handle<Image> pic;
  Handle<Object> nightCaption;  // the night view's words, shown with earthEmission
  Handle<Animator> aim_WaiQuan, aim_Satellite, aim_Earth;
  Handle<VideoPlayer> themovie, satelliteMovie;
  bool theClassOne = true, theClassTwo = false, theCrust = false, theMovie = false,
       theGeography = false;
  double t1 = 0, t2 = 0;  // the last and this tap on the earth, in milliseconds
  Handle<Move> move;

  static constexpr double kDoubleTap = 500;  // ms between the two taps that open the ring

  void ShowSatelliteUI();
  void Geography();
  void Crust();
  void CrustResert();
  void Movie();
  void Exit();
  void Return();
  void Resert();
  void TheCrustReset();
  void EarthMaterial();
  void ShowReturn();
  void HideReturn();
  void ShowCrustTags();
  void ShowDaQi();
  // What a press on an object does (the earth, or one of the spacecraft), at `now_ms`.
  void PressOn(const Object& hit, double now_ms);

 protected:
  void OnCreate() override;
  void OnBegin() override;
  void OnFrame() override;
  void OnShown() override;
  void OnHidden() override;

 private:
  void ShowRing();
  double NowMs() const;
  bool nightFace_ = false;
};

// The animation events of the earth in space's objects, forwarded to its controller.
class Space_EarthEvent : public Component {
 public:
  Handle<Space_EarthController> earthController;

  void HideEarthEvent();
  void ShowReturnBtnEvent();
  void HideReturnBtnEvent();
  void HideSatelliteEvent();
  void CrustResertEvent();
  void HideColliderEvent();
  void ShowColliderEvent();
  void ShowCrustTagsEvent();
  void ShowDaQiEvent();
};

}  // namespace geo
