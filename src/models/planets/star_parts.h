#pragma once

#include <memory>

#include "platform/math/vector.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/ui/draw_list.h"

namespace geo {

class Button;
class Camera;
class Material;
class MeshRenderer;
class Object;
class Globe_StarMainControl;

// Venus with and without its clouds: the surface under them is drawn from the radar maps.
class Globe_StarVenusControl : public Component {
 public:
  std::shared_ptr<Material> mat_Normal, mat_Cloud;
  Handle<MeshRenderer> venusRenderer;
  ImageSource spr_Cloud, spr_Normal;  // the switch's face with and without the clouds
  Handle<Button> btn_Change;

  void RemoveCloud();
  void VenusReset();
};

// The cut-away's labels, shown when its opening animation ends, hidden with it.
class Globe_StarProfileEventControl : public Component {
 public:
  Handle<Object> tags;

  void ShowTags();

 protected:
  void OnHidden() override;
};

// The cut-away's opening: it grows from the middle in 0.6 s, then shows its labels.
class ProfileOpening : public Component {
 protected:
  void OnShown() override;
};

// The rings' shadow on Saturn: a band turned with the body's tilt, whose mask widens a little
// with the turn of `center` about z.
class Globe_StarRingShadow : public Component {
 public:
  Handle<Object> center;
  std::shared_ptr<Material> mat;
  Vec2 vec2{1, 1};  // the mask's last scale

  // The mask's scale for a turn of `z` degrees about the centre's z.
  static Vec2 MaskScale(float z);

 protected:
  void OnFrame() override;
};

// Keeps a tag facing the camera of the view shown: the rig's in the 3D view, else the main one.
class Globe_StarTagControl : public Component {
 public:
  Vec3 Normal{0, 1, 0};  // the tag's own facing axis
  Quat direction = kNoRotation;
  Handle<Globe_StarMainControl> starMainControl;
  Handle<Camera> normalCamera;

 protected:
  void OnBegin() override;
  void OnLateFrame() override;
};

// A free camera around `target`: one finger turns it, two pinch its distance.
class Globe_StarCameraMove : public Component {
 public:
  Handle<Object> target;
  float sensiblity = 0.05f;  // the distance from the target
  float x = 0, y = 0;        // yaw and pitch, degrees
  float x1 = 0, y1 = 0;
  Vec2 oldPosition1{0, 0}, oldPosition2{0, 0};
  bool follow = true;
  float mixFieldView = 0.02f, maxFieldView = 1;  // distance limits
  float sensiblitySpeed = 1;
  bool test = false;
  bool clickUI = false;

 protected:
  void OnBegin() override;
  void OnFrame() override;
  void OnLateFrame() override;
};

}  // namespace geo
