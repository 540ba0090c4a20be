#pragma once

#include "platform/math/color.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace geo {

class Object;

// On a child of the rig's pivot: puts the camera holder back at the default distance, whenever
// it is switched on and when its button is pressed.
class CameraReset : public Component {
 public:
  void Reset();

 protected:
  void OnShown() override { Reset(); }
};

// Switches the solar and planet views between the AR view (the camera picture, the AR camera,
// the picture tracked) and the 3D view (the rig's own camera before the stars, tracking off).
// The sky of each view is an object: the one of the view shown is switched on, the other off.
class Globe_CameraControl : public Component {
 public:
  static inline Handle<Globe_CameraControl> instance;

  Handle<Object> normalCamera;  // the 3D view's rig; its first child carries the camera
  Handle<Object> arCamera;      // its camera is switched off in the 3D view
  Handle<Object> normalSkyBox;  // the AR view's sky: the camera picture
  Handle<Object> starSkyBox;    // the 3D view's sky: the stars

  // True: the AR view. False: the 3D view. On a picture target the AR host tracks it afresh,
  // or lets it go for the free view.
  void CameraControl(bool isAR);
  // The AR view's camera draws, or gives the screen to the rig's.
  void SetArCameraOn(bool on);

 protected:
  // The views shown last are the ones switched: a model shown again takes the slot back from
  // another that was made after it and is now hidden.
  void OnCreate() override { instance = this; }
  void OnShown() override { instance = this; }
};

// Flat ambient light of the given colour while it is on, so that a body is lit on every side.
class Globe_SceneLigtingSettingControl : public Component {
 public:
  enum class lightModel { Flat = 0, SkyBox = 1 };

  Color flatColor = Color::Hex(0x808080);
  lightModel model = lightModel::Flat;  // kept with the template; the light is always flat

 protected:
  void OnShown() override;
};

}  // namespace geo
