#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/math/color.h"
#include "platform/math/vector.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace geo {

class AudioClip;
class Button;
class Camera;
class Text;

// The latitude/longitude net's panel: which kinds of line show, their names, and the panel's
// slide in and out.
class Globe_JingWeiWangControl : public Component {
 public:
  Handle<Button> btn_Arrow;  // child 0 and 1: its two arrow faces
  Handle<Object> mainUIPanel;
  bool isShow = true;
  Color btn_OptionUp, btn_OptionDown;       // an option's off and on faces
  Handle<Object> jingXian, weiXian, teShu;  // meridians, parallels, special lines
  std::vector<Handle<Object>> weiXianNames, jingXianNames;
  Handle<Button> btn_wxName, btn_jxName;
  bool showWX = true, showJX = true;

  void BtnArrowClickEvent();
  void OptionClickEvent(Object& target);
  void OptionStateControl(Button& button);
  void WXBtnActiveControl();
  void JXBtnActiveControl();
  void PlayAudio(std::shared_ptr<AudioClip> clip);

 protected:
  void OnCreate() override;
};

// A label on a canvas in screen pixels that rides a point of the globe's surface, hidden while
// the point is on the far side.
class GlobeSurfaceLabel : public Component {
 public:
  Handle<Object> anchor;  // the 3D point, a child of the turning globe
  Vec3 normal{0, 1, 0};   // the surface's outward normal there, in the globe's frame

 protected:
  void OnLateFrame() override;
};

// Points along the sphere of radius r between two places, at most `step` degrees apart, on the
// great circle (or along the parallel when alongParallel).
std::vector<Vec3> SphereArc(LonLat from, LonLat to, float radius, float step,
                            bool alongParallel = false);

}  // namespace geo
