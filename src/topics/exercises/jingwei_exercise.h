#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace geo {

class Image;
class Object;
class Slider;
class Text;

// A place of the exercise, whole degrees: east and north positive.
struct JingWeiPoint {
  int JingDu = 0;  // longitude
  int WeiDu = 0;   // latitude
};

// Reads "JingWeiPoints": a JSON array of {"JingDu", "WeiDu"}, each read as text and parsed
// as a whole number; an entry that does not parse is left out with a log line.
std::vector<JingWeiPoint> ParseJingWeiPoints(const std::string& text);
// "120° E", "75° W", "0° ": the degrees, the sign, and the hemisphere's letter.
std::string JingWeiLabel(int degrees, bool longitude);

// The longitude and latitude exercise: a map net with one marked place at a time; the pupil
// sets the longitude slider and the latitude slider to its coordinates. A slider let go within
// 5° of its target snaps to it; both right shows the answer, and after 3 s the next place.
class Gavo_SpecialJingWeiMainControl : public Component {
 public:
  Handle<Slider> slider_X, slider_Y;
  Handle<Image> line_X, line_Y;
  Handle<Text> text_JingXian, text_WeiXian, text_Answer;
  Handle<Object> pointsParent;
  std::vector<Handle<Object>> list_Points;
  int x = 0, y = 0;
  bool isWaitTime = false;
  int pointIndex = 0;
  std::vector<JingWeiPoint> jsonData;
  std::string resource = "Text/JingWeiPoints";  // the text resource of the places

  static constexpr float kWait = 3;  // seconds before the next place
  static constexpr float kSnap = 5;  // degrees

  void SliderEvent(Slider& slider);
  void RestartBtnClickEvent();
  void JingXianEvent();  // the longitude slider let go
  void WeiXianEvent();   // the latitude slider let go
  void Judge();

 protected:
  void OnShown() override;
  void OnBegin() override;
  void OnHidden() override;

 private:
  void ReadPoint();
  void ShowOnlyMarker(int index);
  void UpdateColours();
  void SetLineColour(Image* line, bool right);
  void SetFrame(Text* text, bool shown);
  void Release(Slider* slider, int target);
  RoutineId waiting_ = 0;
};

}  // namespace geo
