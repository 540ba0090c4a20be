#pragma once

#include <string>

#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace geo {

class InputField;
class Text;

// The map-scale exercise: the number n typed by the pupil becomes the scale 1 : 100n, shown as
// a ratio, a fraction and a line segment of one centimetre standing for 100n centimetres.
class Gavo_HuDongBiLiChiControl : public Component {
 public:
  static constexpr size_t kLongest = 7;  // digits; more overflow the display

  Handle<InputField> InputField;
  Handle<Text> text_shuzi0, text_shuzi1, text_xianduan;
  Handle<Object> shuzi, xianduan, jiantou;  // the figures, the segment and the arrow
  bool isShow = false;                      // a warning was toasted for this input

  // For binding: the warning that the number is too big, once an input.
  void ShowMessge();

 protected:
  void OnBegin() override;
  void OnFrame() override;

 private:
  void ShowParts(bool on);
  void Warn(const char* text);

  std::string warned_;  // the last warning toasted
};

}  // namespace geo
