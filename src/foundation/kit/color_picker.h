#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/math/color.h"
#include "platform/math/vector.h"
#include "platform/picture/picture.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/signal.h"
#include "platform/ui/events.h"

namespace geo {

class Button;
class Image;
class Object;
class RawImage;
class Slider;
class Text;

// A colour per pixel, column by column, each column from its bottom row up.
using ColorGrid = std::vector<std::vector<Color>>;

// The hue strip: red at the bottom row, green a third of the way up, blue two thirds, red
// again at the top row, the same in every column.
class ColorRGB : public Component {
 public:
  std::shared_ptr<Picture> tex2d;
  Handle<RawImage> ri;
  int TexPixelWdith = 20;
  int TexPixelHeight = 256;
  ColorGrid arrayColor;

  // Slider 0 reads the top row and 1 the bottom row.
  Color GetColorBySliderValue(float value) const;
  void Fill();  // makes the strip, as at the start

 protected:
  void OnCreate() override;
};

// The saturation and brightness square for one hue: white at the top left, the hue at the top
// right, black along the bottom. A press or a drag on it moves the handle there.
class ColorPanel : public Component, public PointerDownHandler, public DragHandler {
 public:
  std::shared_ptr<Picture> tex2d;
  Handle<RawImage> ri;
  int TexPixelLength = 256;
  ColorGrid arrayColor;
  Handle<Object> rt;          // its rectangle
  Handle<Object> circleRect;  // the handle's rectangle

  void SetColorPanel(Color hue);
  // The pixel at a position from the bottom left, in whole pixels.
  Color GetColorByPosition(Vec2 position) const;

  void OnPointerDown(PointerEventData& event) override;
  void OnDrag(PointerEventData& event) override;

 protected:
  void OnCreate() override;
  void OnFrame() override;

 private:
  void MoveHandle(Vec2 pixel);
};

// The square's handle: dragged, it stays on the square and reports where it is.
class ColorCircle : public Component, public DragHandler {
 public:
  using RetureTextuePosition = Vec2;
  Signal<RetureTextuePosition> getPos;  // its anchored position on the square
  Handle<Object> rt;
  int width = 256, height = 256;

  void OnDrag(PointerEventData& event) override;
  // Keeps the handle on the square and reports its place.
  void SetShowColor();
  // Puts the handle under a screen pixel, on the square.
  void MoveTo(Vec2 pixel);

 protected:
  void OnCreate() override;
};

// The picker: hue strip, square, handle, a preview and the colour's six hexadecimal digits.
class ColorManager : public Component {
 public:
  Handle<Object> rt;
  Handle<ColorRGB> CRGB;
  Handle<ColorPanel> CP;
  Handle<ColorCircle> CC;
  Handle<Slider> sliderCRGB;  // 0..1 along the strip
  Handle<Image> colorShow;
  Handle<Text> color_Code;
  Handle<Button> btn_sure;

  Color chosen() const;

 protected:
  void OnCreate() override;
  void OnBegin() override;

 private:
  void HueChanged(float value);
  void Show(Vec2 position);

  Connection hue_, position_;
};

// Six upper-case hexadecimal digits, red, green and blue.
std::string ColorCode(Color color);

struct ColorPickerParts {
  ColorManager* manager = nullptr;
  Object* root = nullptr;
};
// The picker on a card: the square on the left, the strip beside it, the preview and the code
// below. About 560 x 520 canvas units.
ColorPickerParts BuildColorPicker(Object& parent, std::string name = "ColorPicker");

}  // namespace geo
