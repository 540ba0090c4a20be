#pragma once

#include <functional>
#include <memory>
#include <string>

#include "models/space/geologic_time.h"
#include "platform/math/vector.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/ui/events.h"

namespace geo {

class Button;
class Image;
class Text;
class VideoPlayer;

// A drag area of a time bar: it hands its press, drag and release to whoever set them.
class PlateBarDrag : public Component,
                     public PointerDownHandler,
                     public DragHandler,
                     public PointerUpHandler {
 public:
  std::function<void()> down, drag, up;
  void OnPointerDown(PointerEventData&) override {
    if (down) down();
  }
  void OnDrag(PointerEventData&) override {
    if (drag) drag();
  }
  void OnPointerUp(PointerEventData&) override {
    if (up) up();
  }
};

// The bar's travel and the videos' time in step: the bar goes down `barLength` units over the
// whole video. Shared by the simple and the detailed bar.
struct PlateBar {
  float barLength = 330;  // units
  // Where the bar stands for a time in milliseconds of a video of the length, and back.
  float YAt(float ms, float length_ms) const;
  float MsAt(float y, float length_ms) const;
  // y + finger travel × units a pixel, kept on the bar: 0 at the top, -barLength at the end.
  float Dragged(float y, float travel_pixels, float units_per_pixel) const;
};

// The plate-motion module: the continents' video and the life video of the same time, played
// in step and driven by the vertical time bar, whose labels name the eon and era of its place.
// Two panels (the simple bar, and the detailed bar with two mirror bars over the era and period
// columns) replace each other by slides; the plates show on the sphere or on a flat screen.
class Globe_PlateMotionControl : public Component {
 public:
  Handle<Object> simplePanel, detailedPanel;
  Handle<Button> btn_SimpleControl, btn_DetailedControl;
  Handle<Object> simpleBar;
  Handle<Object> triggerPanel_Detailed, triggerPanel_Simple;
  Handle<Object> btn_MovieControl;
  std::string image_Play = "Icons/play", image_Pause = "Icons/pause";
  Handle<Text> zhou_Text, dai_Text;
  Handle<Text> time_Text;    // the time of the bar, "约2.5亿年前"
  Handle<Text> detail_Text;  // the same on the detailed panel
  Handle<VideoPlayer> mediaPlayer, animalMedia;
  PlateBar bar;
  Handle<Object> sphereMovie, panelMovie;
  float speed = 0, mediaLength = 0, nowProgress = 0;
  bool showDetailedPanel = false;
  float barSpeed = 1;  // units a pixel of finger travel, measured at each press
  float originY = 0, nowY = 0;
  Vec3 nowSimBarPos{0}, oldSimBarPos{0};
  bool autoFollow = true, isPlay = true, canShow = true;
  std::shared_ptr<const GeologicTime> table;
  // Where the panels and the flat screen rest, in the canvas's units from the right edge.
  float simpleShownX = -114.2f, simpleHiddenX = 115, simpleY = -40;
  float detailedShownX = -285, detailedHiddenX = 310, detailedY = -40;
  Vec2 flatBySimple{65, 0}, flatByDetailed{-105, 0};
  Vec2 flatSizeSimple{520, 260}, flatSizeDetailed{380, 190};
  float sphereScale = 0.72f;

  void PointerDown();
  void PointEnterEvent();
  void PointUpEvent();
  void MovieControl();
  void ChangeMovieObj(bool sphere);
  void SimplePanelControlEvent(bool show);
  void DetailedPanelControlEvent();
  // Sets the labels for a bar at y; on a boundary of the table they stay as they were.
  void UpdateLabels(float y) { UpdateLabels(y, bar); }
  void UpdateLabels(float y, const PlateBar& along);

 protected:
  void OnCreate() override;
  void OnBegin() override;
  void OnFrame() override;
  void OnHidden() override;

 private:
  void SetPlayFace(bool playing);
  void PauseBoth();
  void PlayBoth();
  void SeekBoth(float ms);
  Handle<Object> flatScreen() const;
};

class Globe_PlateMotionDetailedControl : public Component {
 public:
  Handle<Globe_PlateMotionControl> mainControl;
  Handle<Object> progressBar, barTwo, barThree;
  Handle<VideoPlayer> mediaPlayer, animalMedia;
  PlateBar bar;
  float speed = 0, mediaLength = 0, nowProgress = 0;
  float barSpeed = 1, originY = 0, nowY = 0;
  Vec3 nowSimBarPos{0}, oldSimBarPos{0};
  bool autoFollow = true;

  void PointerDown();
  void PointEnterEvent();
  void PointUpEvent();

 protected:
  void OnFrame() override;
};

// The videos' folder under the streaming assets, and the table's resource.
std::string PlateVideoPath(const std::string& file);
std::shared_ptr<const GeologicTime> LoadGeologicTime();

}  // namespace geo
