/*
 * A colour picker made of a hue strip, a square of shades and a handle. The slider's value picks a
 * hue from the strip's grid, the hue repaints the square, and the handle's position picks the
 * final colour from the square's grid. Changes end in ColorCircle::SetShowColor, whose getPos
 * signal makes ColorManager refresh the preview and the code. Grids are indexed [x][y] with y
 * going up, and colours are read from them, not from the pictures.
 */
#include "foundation/kit/color_picker.h"

#include <algorithm>

#include "foundation/core/tools.h"
#include "foundation/kit/ui_geometry.h"
#include "foundation/ui/theme.h"
#include "foundation/ui/widgets.h"
#include "platform/motion/clock.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/ui/graphic.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_system.h"

namespace geo {
namespace {

constexpr float kSquare = 360;  // canvas units, one a pixel of the square's picture
constexpr float kStrip = 56;
constexpr float kHandle = 36;

// Writes a grid into a picture, whose rows run from the top down.
void Paint(const ColorGrid& grid, Picture& picture) {
  const int width = static_cast<int>(grid.size());
  const int height = width ? static_cast<int>(grid[0].size()) : 0;
  if (picture.width != width || picture.height != height) picture = Picture(width, height);
  for (int x = 0; x < width; ++x) {
    // Row 0 of the grid is the bottom one, so with a height of 360 it goes to picture row 359.
    for (int y = 0; y < height; ++y) picture.Set(x, height - 1 - y, grid[x][y]);
  }
}

void Show(RawImage* image, const std::shared_ptr<Picture>& picture) {
  if (!image) return;
  ImageSource source;
  source.picture = picture;
  // The picture is repainted in place and its pointer stays the same, so the raised version is
  // what sets the new source apart.
  source.version = image->source.version + 1;
  image->SetSource(source);
}

Color Channel(float r, float g, float b) { return {r, g, b, 1}; }

}  // namespace

// Drops the hash sign and the alpha digits: "#FF8000FF" gives "FF8000".
std::string ColorCode(Color color) { return Tools::ColorToHtmlString(color).substr(1, 6); }

// ---- the hue strip

void ColorRGB::OnCreate() {
  if (!ri) ri = Get<RawImage>();
  Fill();
}

void ColorRGB::Fill() {
  // At least 4 rows make t at least 1, so no band divides by zero.
  const int h = std::max(4, TexPixelHeight);
  const int w = std::max(1, TexPixelWdith);
  const int t = (h - 1) / 3;
  // The last band takes what the division leaves: 360 rows give t = 119 and d = 121, so red is at
  // row 0, green at 119, blue at 238 and red again at 359.
  const int d = h - 1 - 2 * t;
  std::vector<Color> column(h);
  for (int row = 0; row < h; ++row) {
    if (row < t) {
      const float f = static_cast<float>(row) / t;
      column[row] = Channel(1 - f, f, 0);
    } else if (row < 2 * t) {
      const float f = static_cast<float>(row - t) / t;
      column[row] = Channel(0, 1 - f, f);
    } else {
      const float f = static_cast<float>(row - 2 * t) / d;
      column[row] = Channel(f, 0, 1 - f);
    }
  }
  arrayColor.assign(w, column);
  if (!tex2d) tex2d = std::make_shared<Picture>();
  Paint(arrayColor, *tex2d);
  Show(ri.get(), tex2d);
}

Color ColorRGB::GetColorBySliderValue(float value) const {
  if (arrayColor.empty() || arrayColor[0].empty()) return Color::White();
  const int rows = static_cast<int>(arrayColor[0].size());
  // Value 0 is the top row and 1 the bottom one; with 360 rows 0.5 gives 179.501, cut to 179. The
  // small addition keeps a product just under a whole number from losing a row.
  const int row =
      std::clamp(static_cast<int>((1 - value) * static_cast<float>(rows - 1) + 1e-3f), 0, rows - 1);
  return arrayColor[0][row];
}

// ---- the square

void ColorPanel::OnCreate() {
  if (!ri) ri = Get<RawImage>();
  if (!rt) rt = object();
  SetColorPanel(Channel(1, 0, 0));
}

void ColorPanel::SetColorPanel(Color hue) {
  // Two cells at least, since n - 1 is a divisor below.
  const int n = std::max(2, TexPixelLength);
  arrayColor.assign(n, std::vector<Color>(n));
  for (int x = 0; x < n; ++x) {
    const float across = static_cast<float>(x) / (n - 1);
    const Color top = Mix(Color{1, 1, 1, 1}, hue, across);
    for (int y = 0; y < n; ++y) {
      // Each column runs from black at the bottom to its top colour, which itself goes from white
      // on the left to the hue on the right.
      arrayColor[x][y] = Mix(Color{0, 0, 0, top.a}, top, static_cast<float>(y) / (n - 1));
      arrayColor[x][y].a = top.a;
    }
  }
  if (!tex2d) tex2d = std::make_shared<Picture>();
  Paint(arrayColor, *tex2d);
  Show(ri.get(), tex2d);
}

Color ColorPanel::GetColorByPosition(Vec2 position) const {
  if (arrayColor.empty()) return Color::White();
  const int n = static_cast<int>(arrayColor.size());
  // The cut and the clamp turn a position outside the square into a valid index: x = 400 reads
  // column 359 of 360.
  const int x = std::clamp(static_cast<int>(position.x), 0, n - 1);
  const int y = std::clamp(static_cast<int>(position.y), 0, n - 1);
  return arrayColor[x][y];
}

void ColorPanel::MoveHandle(Vec2 pixel) {
  if (!circleRect) return;
  if (auto* circle = circleRect->Get<ColorCircle>()) circle->MoveTo(pixel);
}

void ColorPanel::OnPointerDown(PointerEventData& event) { MoveHandle(event.position); }
void ColorPanel::OnDrag(PointerEventData& event) { MoveHandle(event.position); }

void ColorPanel::OnFrame() {
  // Space while typing belongs to the text field.
  if (!world().input().GetKeyDown(Key::Space) || world().Service<UiSystem>().focused) return;
  SetColorPanel(Channel(Random::Value(), Random::Value(), Random::Value()));
  // The handle stays put, but the colour under it is new, so its position is sent again.
  if (circleRect) {
    if (auto* circle = circleRect->Get<ColorCircle>()) circle->SetShowColor();
  }
}

// ---- the handle

void ColorCircle::OnCreate() {
  if (!rt) rt = object();
}

void ColorCircle::MoveTo(Vec2 pixel) {
  Object* square = object().parent();
  if (!square || !rt || !rt->rect()) return;
  const auto local = ScreenToLocal(*square, pixel);
  const auto size = LocalSize(*square);
  if (!local || !size) return;
  const Vec2 pivot = square->rect() ? square->rect()->pivot : Vec2{0.5f, 0.5f};
  // The local point counts from the square's pivot, the anchored position from its lower left
  // corner. With pivot (0, 1) and size 360, local (100, -60) becomes (100, 300).
  rt->rect()->anchoredPosition = *local + pivot * *size;
  SetShowColor();
}

void ColorCircle::OnDrag(PointerEventData& event) { MoveTo(event.position); }

void ColorCircle::SetShowColor() {
  if (!rt || !rt->rect()) return;
  Vec2& at = rt->rect()->anchoredPosition;
  // Changes the rect itself, so the handle stops at the edge; width and height must be at least 1,
  // or clamp gets an upper bound below the lower.
  at.x = std::clamp(at.x, 0.f, static_cast<float>(width - 1));
  at.y = std::clamp(at.y, 0.f, static_cast<float>(height - 1));
  world().MarkChanged();
  getPos.Emit(at);
}

// ---- the picker

void ColorManager::OnCreate() {
  if (!rt) rt = object();
  if (!CRGB) CRGB = object().GetInChildren<ColorRGB>(true);
  if (!CP) CP = object().GetInChildren<ColorPanel>(true);
  if (!CC) CC = object().GetInChildren<ColorCircle>(true);
}

void ColorManager::OnBegin() {
  if (sliderCRGB) {
    hue_ = sliderCRGB->onValueChanged.Connect([this](float value) { HueChanged(value); });
  }
  if (CC) {
    position_ = CC->getPos.Connect([this](Vec2 position) { Show(position); });
    // Sent after connecting, so the preview and the code show the starting colour.
    CC->SetShowColor();
  }
}

void ColorManager::HueChanged(float value) {
  if (!CRGB || !CP) return;
  // The repaint must come first, because SetShowColor leads to Show reading the square's grid.
  CP->SetColorPanel(CRGB->GetColorBySliderValue(value));
  if (CC) CC->SetShowColor();
}

void ColorManager::Show(Vec2 position) {
  if (!CP) return;
  const Color colour = CP->GetColorByPosition(position);
  if (colorShow) colorShow->SetColor(colour);
  if (color_Code) color_Code->SetText(ColorCode(colour));
}

Color ColorManager::chosen() const {
  if (!CP || !CC || !CC->rt || !CC->rt->rect()) return Color::White();
  // Read anew from the handle's place, so there is no stored colour to keep in step.
  return CP->GetColorByPosition(CC->rt->rect()->anchoredPosition);
}

// ---- the picker's scenery

ColorPickerParts BuildColorPicker(Object& parent, std::string name) {
  Object& root = ui::Child(parent, std::move(name));
  // The square takes the top 360 of 500 units; the 140 below hold the preview and the code, both
  // 100 high.
  ui::Place(root, ui::Anchor::Center, {kSquare + kStrip + 3 * theme::kGap, kSquare + 140});
  auto& manager = root.Add<ColorManager>();

  Object& square = ui::Child(root, "square");
  square.MakeRect();
  square.rect()->anchorMin = square.rect()->anchorMax = {0, 1};
  square.rect()->pivot = {0, 1};
  square.rect()->sizeDelta = {kSquare, kSquare};
  square.rect()->anchoredPosition = {0, 0};
  auto& square_image = square.Add<RawImage>();
  auto& panel = square.Add<ColorPanel>();
  panel.TexPixelLength = static_cast<int>(kSquare);
  panel.ri = square_image;

  Object& handle = ui::Child(square, "handle");
  handle.MakeRect();
  // Anchored at the square's lower left corner, where grid cell (0, 0) lies, so anchoredPosition
  // serves as the grid index; the start at (359, 359) is the pure hue.
  handle.rect()->anchorMin = handle.rect()->anchorMax = {0, 0};
  handle.rect()->sizeDelta = {kHandle, kHandle};
  handle.rect()->anchoredPosition = {kSquare - 1, kSquare - 1};
  auto& ring = handle.Add<Image>();
  ring.SetRadius(kHandle / 2);
  ring.color = Color::Clear();
  ring.borderWidth = 5;
  ring.borderColor = Color::White();
  ring.shadowBlur = 6;
  ring.shadowColor = theme::kShadow;
  auto& circle = handle.Add<ColorCircle>();
  // Must match TexPixelLength, or the handle's range and the grid would no longer cover each
  // other.
  circle.width = circle.height = static_cast<int>(kSquare);
  panel.circleRect = handle;

  Object& strip = ui::Child(root, "strip");
  strip.MakeRect();
  strip.rect()->anchorMin = strip.rect()->anchorMax = {1, 1};
  strip.rect()->pivot = {1, 1};
  strip.rect()->sizeDelta = {kStrip, kSquare};
  auto& strip_image = strip.Add<RawImage>();
  auto& hue = strip.Add<ColorRGB>();
  hue.TexPixelWdith = 4;
  hue.TexPixelHeight = static_cast<int>(kSquare);
  hue.ri = strip_image;
  auto& slider = strip.Add<Slider>();
  // Fits GetColorBySliderValue, which puts value 0 at the top row.
  slider.direction = SlideDirection::TopToBottom;
  slider.targetGraphic = strip_image;
  slider.pressedTint = Color::White();
  Object& track = ui::Child(strip, "track");
  ui::Fill(track);
  Object& knob = ui::Child(track, "knob");
  knob.MakeRect();
  knob.rect()->sizeDelta = {kStrip + 16, 14};
  auto& knob_image = knob.Add<Image>();
  knob_image.SetRadius(7);
  knob_image.color = Color::Clear();
  knob_image.borderWidth = 4;
  knob_image.borderColor = Color::White();
  knob_image.raycastTarget = false;
  slider.handleRect = knob;

  Object& preview = ui::Child(root, "preview");
  preview.MakeRect();
  preview.rect()->anchorMin = preview.rect()->anchorMax = {0, 0};
  preview.rect()->pivot = {0, 0};
  preview.rect()->sizeDelta = {100, 100};
  auto& swatch = preview.Add<Image>();
  swatch.SetRadius(theme::kSmallCorner);
  swatch.borderWidth = theme::kEdge;
  swatch.borderColor = theme::kCardEdge;

  Text& code = ui::MakeLabel(root, "code", "FFFFFF",
                             {.size = theme::kHeadingSize, .bold = true, .wrap = false});
  code.object().rect()->anchorMin = code.object().rect()->anchorMax = {0, 0};
  code.object().rect()->pivot = {0, 0};
  code.object().rect()->sizeDelta = {260, 100};
  code.object().rect()->anchoredPosition = {100 + theme::kGap, 0};

  manager.CRGB = hue;
  manager.CP = panel;
  manager.CC = circle;
  // OnCreate has no fallback for the slider, the swatch and the label; the slider must be set
  // before OnBegin, which connects it.
  manager.sliderCRGB = slider;
  manager.colorShow = swatch;
  manager.color_Code = code;
  return {&manager, &root};
}

}  // namespace geo
