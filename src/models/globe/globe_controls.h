#pragma once

#include <string>
#include <vector>

#include "platform/math/vector.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/signal.h"

namespace geo {

class Button;
class Image;

// Holds one module of the globe at a time (the plain earth or a lesson) under modularParent.
class Globe_MainControl : public Component {
 public:
  static inline Handle<Globe_MainControl> instance;
  Handle<Object> modularParent;
  Handle<Object> selectModular;
  std::string path = "Prefabs/Globe/Earth_Normal";
  Signal<> moduleChanged;  // before the new module is made

  void LoadTargetModularResource(const std::string& resource);
  // Back to the plain earth; hides the menu's outline in every case.
  void DeleteSelectModular();

 protected:
  void OnCreate() override;
  void OnShown() override;
};

// The ambient light of a module, set when it is shown.
class Globe_EnvironmentalLightControl : public Component {
 public:
  float intensity = 1;

 protected:
  void OnShown() override;
};

// Turns the globe by a horizontal drag, scales it by a pinch and turns it slowly by itself.
// In the model viewer the orbit camera already turns the view on a drag, so turnByDrag is off
// there and only the slow turn and the scaling are this component's.
class Globe_Move : public Component {
 public:
  Handle<Object> target;  // what is scaled
  float startScale = 0.2f, maxScale = 2, mixScale = 0.2f;
  float sensiblity = 0.05f;  // scale step a frame of pinching
  float x = 0, y = 0;        // yaw and pitch at start, degrees
  bool canDarg = true;
  Vec2 oldPosition1{0, 0}, oldPosition2{0, 0};
  bool onDrag = false, Draged = false;
  float tempSpeed = 0;
  float axisX = 0, axisY = 0, cXY = 1;
  bool autoRotate = false;
  bool scale = false;
  bool can = false;
  bool turnByDrag = true;
  float autoRotateSpeed = -5;  // degrees a second about the world's up axis

  void MouseDown();
  void MouseUp();

 protected:
  void OnShown() override;
  void OnBegin() override;
  void OnFrame() override;
  void OnLateFrame() override;
};

class Globe_ModePosControl;
class Globe_SatellitePosControl;

// The switch between the AR view on the picture target and the plain 3D view. The model viewer
// has no AR host, so there it stays in the 3D view (isAR false).
class Globe_ModeControl : public Component {
 public:
  static inline Handle<Globe_ModeControl> instance;
  Handle<Object> arCamera;
  Handle<Globe_ModePosControl> posControl;
  Handle<Globe_SatellitePosControl> statellitePosControl;
  std::string ar_Spr, normal_Spr;
  Handle<Button> btn_ARMode;
  Handle<Object> arBackground;
  bool isAR = true;

  void ChangeMode();

 protected:
  void OnCreate() override;
  void OnHidden() override;
};

// Where the model and its info panel stand in each view: element 0 the local position,
// 1 the local Euler angles, 2 the local scale.
class Globe_ModePosControl : public Component {
 public:
  Handle<Object> infoPanel;
  std::vector<Vec3> targetVec3, targetOriginVec3, infoVec3, infoOriginVec3;
  bool haveInfoPanel = false, needScale = false;

  void ChangePositon(bool is_ar);

 protected:
  void OnShown() override;
};

class Globe_SatellitePosControl : public Component {
 public:
  std::vector<Vec3> targetVec3, targetOriginVec3;

  void ChangePositon(bool is_ar);

 protected:
  void OnShown() override;
};

}  // namespace geo
