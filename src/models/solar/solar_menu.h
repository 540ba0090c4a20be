#pragma once

#include <string>
#include <vector>

#include "platform/math/vector.h"
#include "platform/motion/tween.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/signal.h"

namespace geo {

class Button;
class Camera;
class Slider;
class Text;
class Transform;

// The solar system's menu in the model viewer: the sliding list of the nine bodies and the
// speed slider. Choosing a body from the list flies the camera to it and then opens its planet
// model through the host (ModelManager::SelectPlanet); the host's back button returns to the
// solar system. Where the model has its controller (Globe_SolarSystemMainControl), that is the
// flight of its orbit rig, and 3D taps are the controller's (clickUI set here); without one, the
// viewer's own orbit camera glides (0.5 s) and follows.
class Model_SolarSystem_Ctrl : public Component {
 public:
  // The bodies in the list's order, each the name of its object and of its planet template.
  static constexpr const char* kBodyNames[9] = {"SunTarget",   "SXTarget",  "JXTarget",
                                                "EarthTarget", "HXTarget",  "MXTarget",
                                                "TXTarget",    "TWXTarget", "HWXTarget"};

  Vec3 downPos{0, 0, 0}, upPos{0, 0, 0};  // pointer at press and release, pixels
  Handle<Camera> rayCamera;
  bool clickUI = false;  // when set, 3D taps are ignored here
  Handle<Object> selectStar;
  Handle<Slider> slider;
  std::vector<Handle<Object>> list_trans;  // the nine bodies, in kBodyNames' order
  std::string modelTag;                    // the name last chosen from the list
  Handle<Button> btnCollect;               // slides the list; its first child is the arrow
  bool isOpen = true;
  Tween tween;
  Handle<Object> buttonParent;  // its children are the planet buttons, named as the bodies
  Handle<Object> listPanel;     // the sliding list
  float closedX = -1300;        // the list's anchored x when put away (open: 0)

  void SelectModel(const std::string& modelName);
  void ChangeStar(Object& body, bool isLoad);
  void TogOpen();
  void Reset();

 protected:
  void OnBegin() override;
  void OnShown() override;
  void OnFrame() override;

 private:
  void OpenChosen();
  void Glide(Object& body, bool isLoad);

  Tween arrow_, slide_;
  std::string pending_;  // the planet to open once the flight has ended
  bool reset_bound_ = false;
  Connection flying_;
};

}  // namespace geo
