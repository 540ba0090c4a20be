#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace geo {

class Animator;
class BoxCollider;
class Button;
class Image;
class Object;
class Space_ShowAndHide;
class VideoPlayer;

// Shows one spacecraft of a group at a time: the close view beside the video panel.
class Space_Satellite : public Component {
 public:
  static inline Handle<Space_Satellite> instance;
  std::vector<Handle<Object>> satellite;  // by the spacecraft's index
  std::vector<Handle<BoxCollider>> colliders;

  void ShowSatellite(int index);
  void HideSatellite();
  void HideSatelliteCollider();
  void ShowSatelliteCollider();

 protected:
  void OnCreate() override;
};

// Turns its object about its own y axis by `speed` degrees a frame.
class Space_SatelliteRotate : public Component {
 public:
  float speed = 0.2f;

 protected:
  void OnFrame() override;
};

// The globe's satellite module: three spacecraft circle the earth; choosing one (by tapping it
// or with the satellite menu's buttons) shows it close with its video on the sliding panel.
class Globe_SatelliteControl : public Component {
 public:
  static inline Handle<Globe_SatelliteControl> instance;
  Handle<Object> satellite;                   // the group circling the earth
  Handle<Animator> aim_Satellite, aim_Earth;  // with the flag "Hide"
  Handle<VideoPlayer> satelliteMovie;
  Handle<Image> pic;  // not used by this module
  Handle<Space_ShowAndHide> movieUI;
  Handle<Object> moviePanel;
  Handle<Button> btn_Arrow;
  Handle<Object> image_Arrow;
  bool isShow = true;
  float panelShownX = -281, panelHiddenX = 281, panelY = -10;

  // Shows the spacecraft and opens its video, not yet playing. Asked again for the one already
  // shown (as a finger held on it does each frame), it changes nothing.
  void ShowTargetSatellite(int index, const std::string& file, const std::string& title);
  // The arrow: slides the panel out (back to the spacecraft circling) or in again.
  void SatelliteMoviePanelControl();

  int shownIndex() const { return shown_; }

 protected:
  void OnCreate() override;
  void OnShown() override;

 private:
  void ShowOrbit();
  int shown_ = -1;
};

// The folder of the spacecraft's videos, under the streaming assets.
std::string SatelliteVideoPath(const std::string& file);

// An animator whose bool "Hide" shrinks the object to nothing in `seconds` and whose clearing
// grows it back to the scale it had when this was called.
// `hidden`, when given, runs as the shrinking ends (an animation event).
Animator& AddHideAnimator(Object& object, float seconds = 0.6f,
                          std::function<void(Object&)> hidden = {});

// Opens a video on a panel's player without starting it; the picture shows once it is there.
void OpenPanelVideo(VideoPlayer& player, const std::string& path);

}  // namespace geo
