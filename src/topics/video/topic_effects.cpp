/*
 * Builds the interactive content of a topic's explanation menu: maps to zoom or draw on, 3D
 * models, terrain cards, a longitude and latitude exercise and a puzzle. The Build functions add
 * widgets to the content object they are given and wire the handlers on the spot. Both map
 * builders take one path: AspectOf gives the shape, MapBox fits it to the area, MapUv turns a
 * place into a fraction from the top left, and AddLabel turns that into canvas units. Relief
 * surfaces and the town picture are made at first use and kept in function statics. Handlers
 * capture Handles and test them, since widgets can go before a press arrives.
 */
#include "topics/video/topic_effects.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <optional>

#include "foundation/kit/draw_line_tool.h"
#include "foundation/kit/textures_move_zoom.h"
#include "foundation/kit/video_clock.h"
#include "foundation/ui/menu_widgets.h"
#include "foundation/ui/widgets.h"
#include "models/maps/relief_surface.h"
#include "platform/base/log.h"
#include "platform/render/lazy_mesh.h"
#include "platform/render/line_renderer.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/mesh_shapes.h"
#include "platform/scene/camera.h"
#include "platform/scene/collider.h"
#include "platform/scene/light.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/storage/resources.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"
#include "platform/ui/selectable.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "topics/exercises/draw_toolbar.h"
#include "topics/exercises/jingwei_exercise.h"
#include "topics/exercises/range_around_camera.h"
#include "topics/exercises/terrain_cards.h"
#include "topics/exercises/topic_stage.h"
#include "topics/video/region_maps.h"

namespace geo::topic_effects {
namespace {

using ui::Anchor;

// The content area of the menu, in units of the player's 1334 x 750 canvas.
constexpr Vec2 kContent{1160, 460};
constexpr float kLabel = 20, kLargeLabel = 24;
constexpr float kPi = 3.14159265f;

// Keeps one surface for the path ending in China.heights and one for any other path, so a third
// file would need its own slot. A failed load is not remembered: the caller gets null, and the
// next call tries and warns again. A filled slot is never replaced, so the returned pointer stays
// good for the rest of the run.
const ReliefSurface* Surface(const char* path) {
  static std::optional<ReliefSurface> china, world;
  auto& slot = std::string_view(path).ends_with("China.heights") ? china : world;
  if (!slot) {
    auto loaded = ReliefSurface::Load(path);
    if (!loaded) {
      Log::Warning("{}: {}", path, loaded.error());
      return nullptr;
    }
    slot = std::move(*loaded);
  }
  return &*slot;
}

const ReliefSurface* ChinaSurface() { return Surface("Data/Relief/China.heights"); }
const ReliefSurface* WorldSurface() { return Surface("Data/Relief/World.heights"); }

// Width over height of the map for a base. The window holds west, south, east and north in degrees
// as x, y, z and w, and matters for the world base alone. The whole world, {-180, -90, 180, 90},
// gives 360 / 180 = 2. North must lie above south, or the division has no meaning.
float AspectOf(Base base, Vec4 window) {
  switch (base) {
    case Base::World:
      return (window.z - window.x) / (window.w - window.y);
    case Base::China:
      return 2048.f / 1536.f;
    case Base::Town:
      // The shape of the 960 by 600 picture that TownPicture draws; a change to one needs the
      // other, or the plan is stretched.
      return 1.6f;
    case Base::SunPath:
      return 2.2f;
  }
  return 2;
}

// The largest box of the given aspect inside the given one. For 1160 by 460, whose own aspect is
// about 2.52, an aspect of 2 is bound by the height and gives 920 by 460, while an aspect of 4 is
// bound by the width and gives 1160 by 290.
Vec2 FitIn(Vec2 box, float aspect) {
  return box.x / box.y > aspect ? Vec2{box.y * aspect, box.y} : Vec2{box.x, box.x / aspect};
}

// Where a label's place falls on the map, 0..1 from the top left.
Vec2 MapUv(Base base, Vec4 window, Vec2 place) {
  // The place is longitude and latitude here, and y counts down from the north edge. On the whole
  // world {90, 45} becomes {0.75, 0.25}. A place outside the window gives a fraction outside 0..1,
  // so its label lands off the map.
  if (base == Base::World) {
    return {(place.x - window.x) / (window.z - window.x),
            (window.w - place.y) / (window.w - window.y)};
  }
  if (base == Base::China) {
    const ReliefSurface* surface = ChinaSurface();
    // Without the surface there is no projection, and the labels of a China map all fall on its
    // centre.
    return surface ? surface->UvOf(place) : Vec2{0.5f, 0.5f};
  }
  return place;  // drawn maps give their places as fractions already
}

// The part of a whole-world picture that a window covers, as fractions with the origin at 180° W
// and 90° N. The window {60, 0, 150, 60} gives x 0.667, y 0.167, width 0.25 and height 0.333. It
// relies on the picture spreading 360° by 180° evenly.
Rect WorldCrop(Vec4 window) {
  return {(window.x + 180) / 360, (90 - window.w) / 180, (window.z - window.x) / 360,
          (window.w - window.y) / 180};
}

// A text on a dark pill, so it reads on any ground; it takes no pointer.
void AddLabel(Object& map, Vec2 size, const Label& label, Vec2 uv) {
  const float font = label.large ? kLargeLabel : kLabel;
  // From a fraction with y down to an offset from the map's centre with y up. On a map of 920 by
  // 460, {0.75, 0.25} becomes {230, 115}.
  const Vec2 at{(uv.x - 0.5f) * size.x, (0.5f - uv.y) * size.y};
  if (label.dot) {
    Object& dot = ui::Child(map, "dot " + label.text);
    ui::Place(dot, Anchor::Center, {12, 12}, at);
    auto& disc = dot.Add<Image>();
    disc.color = theme::kAccent;
    disc.SetRadius(6);
    disc.borderWidth = 2;
    disc.borderColor = theme::kBackdropTop;
    disc.raycastTarget = false;
  }
  Object& pill = ui::Child(map, "label " + label.text);
  // size() counts bytes, and a Chinese character takes three in UTF-8, so a third of it is the
  // number of characters. "火车站" is 9 bytes, which makes 3 x 20 + 18 = 78 units. Latin letters
  // count as a third of a character each.
  const float width = static_cast<float>(label.text.size()) / 3 * font + 18;
  // With a dot the pill moves up by font + 2. At size 20 it is 32 high with its centre 22 above
  // the place, so its lower edge is 6 above, just at the rim of the dot.
  ui::Place(pill, Anchor::Center, {width, font + 12}, at + Vec2{0, label.dot ? font + 2 : 0});
  auto& back = pill.Add<Image>();
  back.color = Color{0.04f, 0.09f, 0.19f, label.large ? 0.45f : 0.7f};
  back.SetRadius((font + 12) / 2);
  back.raycastTarget = false;
  Text& text = ui::MakeLabel(pill, "text", label.text,
                             {.size = font,
                              .color = label.large ? theme::kAccent : theme::kText,
                              .bold = label.large,
                              .align = TextAlign::Centre,
                              .wrap = false});
  ui::Fill(text.object());
}

// The town of the map-reading topic, drawn as a plan: blocks, streets, a river and a park.
std::shared_ptr<const Picture> TownPicture() {
  // Drawn on the first call and shared afterwards by the zoom map and the drawing map. It is
  // handed out as const because they hold the same pixels.
  static std::shared_ptr<const Picture> made;
  if (made) return made;
  constexpr int kW = 960, kH = 600;
  auto picture = std::make_shared<Picture>(kW, kH, Color::Hex(0xEDE6D3));
  // Fills from x0, y0 up to but not including x1, y1, with y counted down from the top. The loops
  // are clamped to the picture, so callers may pass rectangles that reach past its edges.
  const auto fill = [&](int x0, int y0, int x1, int y1, Color color) {
    for (int y = std::max(0, y0); y < std::min(kH, y1); ++y) {
      for (int x = std::max(0, x0); x < std::min(kW, x1); ++x) picture->Set(x, y, color);
    }
  };
  const Color block = Color::Hex(0xD9CBB0), street = Color::Hex(0xFFFFFF);
  for (int bx = 0; bx < 6; ++bx) {
    for (int by = 0; by < 4; ++by)
      fill(20 + bx * 160, 20 + by * 150, 150 + bx * 160, 140 + by * 150, block);
  }
  // The sums come to x from 160 i to 160 i + 10, the gaps between the blocks. i = 0 gives 0 to 10;
  // i = 6 starts at 960, past the last column, and draws nothing.
  for (int i = 0; i <= 6; ++i) fill(150 + i * 160 - 160 + 10, 0, 170 + i * 160 - 160, kH, street);
  for (int j = 0; j <= 4; ++j) fill(0, j * 150 + 2, kW, j * 150 + 18, street);
  // The river runs from the north-west to the south-east, with a bridge on each street.
  for (int x = 0; x < kW; ++x) {
    // Integer steps from 80 at the left edge to 519 at the right, the middle of a band 32 pixels
    // high.
    const int centre = 80 + x * 440 / kW;
    fill(x, centre - 16, x + 1, centre + 16, Color::Hex(0x7FB7E6));
  }
  // Painted after the river, so the park covers the river where the two overlap. The places in
  // TownLabels follow from these rectangles.
  fill(500, 320, 650, 440, Color::Hex(0x8CCB7A));  // the park
  fill(180, 320, 310, 440, Color::Hex(0xF2B6A0));  // the school
  fill(660, 20, 790, 140, Color::Hex(0xE3A6C8));   // the hospital
  fill(820, 470, 950, 590, Color::Hex(0xB9B2E8));  // the station
  made = picture;
  return made;
}

// Places are fractions of the 960 by 600 plan. The school is filled from 180 to 310 and from 320
// to 440, so its middle is 245 / 960 = 0.255 and 380 / 600 = 0.633. Move a rectangle in
// TownPicture and its label has to move here too.
const std::vector<Label>& TownLabels() {
  static const std::vector<Label> labels{{"学校", {0.255f, 0.633f}}, {"公园", {0.6f, 0.633f}},
                                         {"医院", {0.755f, 0.133f}}, {"火车站", {0.92f, 0.883f}},
                                         {"清水河", {0.22f, 0.28f}}, {"人民路", {0.5f, 0.515f}},
                                         {"文化路", {0.497f, 0.2f}}};
  return labels;
}

// The scale bar, the north arrow and the legend of the town plan.
void AddTownFurniture(Object& map, Vec2 size, Object& legend_parent, Anchor corner) {
  // The legend goes on a parent of its own, while the scale bar and the north arrow go on the map.
  // On a zoom map the legend therefore stays put, and the bar grows together with the streets it
  // measures.
  Image& legend = ui::MakePanel(legend_parent, "legend", {.radius = 12, .shadow = false});
  ui::Place(legend.object(), corner, {250, 150},
            {corner == Anchor::TopLeft ? 0.f : 12.f, corner == Anchor::TopLeft ? 0.f : 12.f});
  const std::array<std::pair<const char*, Color>, 4> keys{{{"学校", Color::Hex(0xF2B6A0)},
                                                           {"公园", Color::Hex(0x8CCB7A)},
                                                           {"医院", Color::Hex(0xE3A6C8)},
                                                           {"河流", Color::Hex(0x7FB7E6)}}};
  for (std::size_t i = 0; i < keys.size(); ++i) {
    Object& chip = ui::Child(legend.object(), std::string("key") + std::to_string(i));
    // Two columns and two rows, by remainder and whole division: the fourth key, i = 3, lands at
    // {134, -80}.
    ui::Place(chip, Anchor::TopLeft, {28, 20},
              {14 + 120 * static_cast<float>(i % 2), -20 - 60 * static_cast<float>(i / 2)});
    chip.Add<Image>().color = keys[i].second;
    Text& name = ui::MakeLabel(legend.object(), std::string("name") + std::to_string(i),
                               keys[i].first, {.size = kLabel, .wrap = false});
    ui::Place(name.object(), Anchor::TopLeft, {80, 30},
              {48 + 120 * static_cast<float>(i % 2), -15 - 60 * static_cast<float>(i / 2)});
  }
  Object& bar = ui::Child(map, "scale");
  // A sixth of the map's width is 160 of the plan's 960 pixels, the distance from one street to
  // the next, so that distance reads as 200 metres. The bar must stay a fraction of size.x for
  // this to hold at any map size.
  ui::Place(bar, Anchor::BottomRight, {size.x / 6, 8}, {-24, 44});
  bar.Add<Image>().color = theme::kBubbleText;
  Text& metres = ui::MakeLabel(map, "scaleText", "0    200 米",
                               {.size = kLabel, .color = theme::kBubbleText, .wrap = false});
  ui::Place(metres.object(), Anchor::BottomRight, {size.x / 6 + 40, 30}, {-20, 10});
  Image& arrow = ui::MakeIcon(map, "north", "Icons/arrow-left", theme::kBubbleText);
  ui::Place(arrow.object(), Anchor::TopRight, {48, 48}, {-30, -40});
  // A quarter turn clockwise makes the left arrow point up, the north of the plan.
  arrow.transform().SetLocalEulerAngles({0, 0, -90});
  Text& north = ui::MakeLabel(
      map, "northText", "北",
      {.size = kLargeLabel, .color = theme::kBubbleText, .bold = true, .wrap = false});
  ui::Place(north.object(), Anchor::TopRight, {40, 34}, {-34, -6});
}

// The latitude of the direct sun through the year: a day's dot on a chart of months.
void AddSunPath(Object& map, Vec2 size) {
  map.Add<Image>().color = theme::kCard;
  const float left = 70, right = size.x - 30, top = 30, bottom = size.y - 60;
  // Spreads latitudes 30 to -30 from top to bottom and returns a distance downwards, which is why
  // the callers negate it for offsets from the top left. On a chart 460 high, top is 30 and bottom
  // 400, so the equator falls at 215 and 23.44° N at about 70.
  const auto y_of = [&](float lat) { return top + (30 - lat) / 60 * (bottom - top); };
  const std::array<std::pair<float, const char*>, 3> lines{
      {{23.44f, "北回归线 23.5°N"}, {0, "赤道 0°"}, {-23.44f, "南回归线 23.5°S"}}};
  for (std::size_t i = 0; i < lines.size(); ++i) {
    Object& line = ui::Child(map, std::string("line") + std::to_string(i));
    ui::Place(line, Anchor::TopLeft, {right - left, 3}, {left, -y_of(lines[i].first)});
    line.Add<Image>().color = theme::kTextSoft.WithAlpha(0.6f);
    Text& name = ui::MakeLabel(map, std::string("lineName") + std::to_string(i), lines[i].second,
                               {.size = kLabel, .color = theme::kTextSoft, .wrap = false});
    // Late October, where the sun is south of the equator: the tropics named below their
    // lines, the equator above.
    const float x = left + (right - left) * 290 / 365.f;
    ui::Place(name.object(), Anchor::TopLeft, {220, 28},
              {x, -y_of(lines[i].first) + (i == 1 ? 30.f : -4.f)});
  }
  for (int day = 0; day < 365; day += 5) {
    // Day 0 is 1 January; the March equinox falls on about day 79.
    const float lat = 23.44f * std::sin(2 * kPi * static_cast<float>(day - 79) / 365.f);
    Object& dot = ui::Child(map, "d" + std::to_string(day));
    ui::Place(dot, Anchor::TopLeft, {10, 10},
              {left + (right - left) * static_cast<float>(day) / 365.f - 5, -y_of(lat) + 5});
    auto& image = dot.Add<Image>();
    image.color = theme::kAccent;
    image.SetRadius(5);
  }
  const std::array<std::pair<int, const char*>, 4> terms{{{79, "春分 3月21日前后"},
                                                          {172, "夏至 6月22日前后"},
                                                          {265, "秋分 9月23日前后"},
                                                          {355, "冬至 12月22日前后"}}};
  for (const auto& [day, name] : terms) {
    // The curve the dots follow, so the names stay beside it. Day 79 gives 0, day 172 about 23.4
    // and day 355 about -23.4.
    const float lat = 23.44f * std::sin(2 * kPi * static_cast<float>(day - 79) / 365.f);
    Text& text = ui::MakeLabel(map, name, name,
                               {.size = kLabel,
                                .color = theme::kText,
                                .bold = true,
                                .align = TextAlign::Centre,
                                .wrap = false});
    const float x = left + (right - left) * static_cast<float>(day) / 365.f;
    // A name goes under the curve when the sun is in the south and over it otherwise; day 79, at
    // exactly 0, counts as over. The clamp keeps the 220 units of text on the chart: on one 1012
    // wide, day 355 would start at 847 and is held at 792.
    ui::Place(text.object(), Anchor::TopLeft, {220, 28},
              {std::clamp(x - 110, 0.f, size.x - 220), -y_of(lat) + (lat < 0 ? -14 : 44)});
  }
  for (int month = 1; month <= 12; ++month) {
    Text& text = ui::MakeLabel(
        map, "m" + std::to_string(month), std::to_string(month) + "月",
        {.size = kLabel, .color = theme::kTextSoft, .align = TextAlign::Centre, .wrap = false});
    // Minus a half puts the number in the middle of its month's twelfth of the axis, and 35 is
    // half the label's width.
    ui::Place(text.object(), Anchor::TopLeft, {70, 28},
              {left + (right - left) * (static_cast<float>(month) - 0.5f) / 12 - 35, -bottom - 14});
  }
}

void SetSource(Image& image, Base base, Vec4 window) {
  ImageSource source;
  switch (base) {
    case Base::World:
      source.path = "Textures/Relief/World";
      image.uvRect = WorldCrop(window);
      break;
    case Base::China:
      source.path = "Textures/Relief/China";
      break;
    case Base::Town:
      source.picture = TownPicture();
      break;
    case Base::SunPath:
      // The sun chart is built from widgets by AddSunPath and has no picture to set.
      return;
  }
  image.SetSource(source);
}

// The region map's colours over the land, and its legend at the right.
void AddRegions(Object& viewport, Object& map, Vec2 size, Vec4 window, const RegionMap& regions,
                const std::vector<std::string>& within) {
  const ReliefSurface* world = WorldSurface();
  // Without the relief there is nothing to paint the regions over, so the colours are left out;
  // the legend below is still built.
  if (world) {
    Object& overlay = ui::Child(map, "regions");
    ui::Fill(overlay);
    auto& image = overlay.Add<RawImage>();
    image.color = Color{1, 1, 1, 0.78f};
    image.raycastTarget = false;
    ImageSource source;
    // Painted at one pixel for each canvas unit of the map's width, and for the same window as the
    // map, so the colours line up with the land beneath.
    source.picture = PaintRegions(regions, *world, window, static_cast<int>(size.x), within);
    image.SetSource(source);
    overlay.SetSiblingIndex(1);
  }
  const float rows = static_cast<float>(regions.kinds.size());
  Image& legend = ui::MakePanel(viewport, "legend", {.radius = 14, .shadow = false});
  // The height follows the number of kinds: five give 20 + 5 x 32 = 180. The panel hangs on the
  // viewport and not on the map, so it stays in its corner while the map is moved.
  ui::Place(legend.object(), Anchor::TopRight, {250, 20 + 32 * rows}, {-8, -8});
  legend.color = theme::kCard.WithAlpha(0.92f);
  for (std::size_t i = 0; i < regions.kinds.size(); ++i) {
    const float y = -12 - 32 * static_cast<float>(i);
    Object& chip = ui::Child(legend.object(), "chip" + std::to_string(i));
    ui::Place(chip, Anchor::TopLeft, {26, 18}, {12, y - 6});
    auto& face = chip.Add<Image>();
    face.color = regions.kinds[i].color;
    face.SetRadius(4);
    Text& name = ui::MakeLabel(legend.object(), "kind" + std::to_string(i), regions.kinds[i].name,
                               {.size = 19, .wrap = false});
    ui::Place(name.object(), Anchor::TopLeft, {210, 30}, {46, y});
  }
}

Object& MapBox(Object& parent, Vec2 area, float aspect, Vec2 offset = {0, 0}) {
  Object& box = ui::Child(parent, "map");
  ui::Place(box, Anchor::Center, FitIn(area, aspect), offset);
  return box;
}

}  // namespace

// Two layers: the map with all that must move and zoom with it, and the viewport with what must
// stay still. A new part belongs on one or the other by that rule.
void BuildZoomMap(Object& content, const ZoomMap& spec) {
  Object& viewport = ui::Child(content, "viewport");
  ui::Fill(viewport);
  viewport.Add<Image>().color = Color::Hex(0x0B1B38);
  // A zoomed map outgrows the content area; the mask cuts it off at the viewport's edge.
  viewport.Add<Mask>();
  const float aspect = AspectOf(spec.base, spec.window);
  Object& map = MapBox(viewport, kContent, aspect);
  // MapBox has set the size through FitIn, and labels, furniture and regions are placed in these
  // units.
  const Vec2 size = map.rect()->sizeDelta;
  if (spec.base == Base::SunPath) {
    AddSunPath(map, size);
  } else {
    auto& picture = map.Add<Image>();
    SetSource(picture, spec.base, spec.window);
  }
  if (spec.base == Base::Town) AddTownFurniture(map, size, viewport, Anchor::BottomLeft);
  // Before the labels, so that they come later among the map's children and are drawn over the
  // colours.
  if (spec.regions) AddRegions(viewport, map, size, spec.window, *spec.regions, spec.within);
  // The town brings its own labels, and those in the spec are then ignored.
  for (const Label& label : spec.base == Base::Town ? TownLabels() : spec.labels) {
    AddLabel(map, size, label, MapUv(spec.base, spec.window, label.place));
  }
  // Sits on the map itself, so its children follow every drag and pinch, while the hint and the
  // legend on the viewport do not.
  map.Add<TexturesMoveZoom>();
  Object& pill = ui::Child(viewport, "hint");
  ui::Place(pill, Anchor::Bottom, {330, 36}, {0, 8});
  auto& back = pill.Add<Image>();
  back.color = Color{0.04f, 0.09f, 0.19f, 0.78f};
  back.SetRadius(18);
  back.raycastTarget = false;
  Text& hint = ui::MakeLabel(
      pill, "text", "单指拖动地图，双指缩放",
      {.size = 20, .color = theme::kTextSoft, .align = TextAlign::Centre, .wrap = false});
  ui::Fill(hint.object());
}

// The map here is a sheet in a small 3D scene, shown through the stage's picture, because the pen
// draws with lines in that scene. The name labels are widgets over the picture. Both use the same
// aspect and MapUv, which keeps them on the same spot.
void BuildDrawMap(Object& content, const DrawMap& spec) {
  const float aspect = AspectOf(spec.base, spec.window);
  // The box gives up 96 units of height and moves up by half of that. Its top stays at the
  // content's top edge, and a strip of 96 is left free below for the tools.
  Object& map = MapBox(content, {kContent.x, kContent.y - 96}, aspect, {0, 48});
  const Vec2 size = map.rect()->sizeDelta;
  const TopicStageParts stage = PlaceTopicStage(map, 5);
  Camera& camera = *stage.camera;
  // Ten units tall, as the world map of the drawing scene, so that the widths match.
  constexpr float kHalf = 5;
  camera.orthographic = true;
  // Half the height of the view. The sheet is 10 units tall and 10 times the aspect wide, so it
  // fills the picture exactly.
  camera.orthographicSize = kHalf;
  Object& sheet = map.scene().Create("sheet", stage.set);
  auto& renderer = sheet.Add<MeshRenderer>();
  renderer.material = Material::Make(MaterialKind::Unlit);
  if (spec.base == Base::World) {
    renderer.material->SetTexture("Textures/Relief/World");
    const Rect crop = WorldCrop(spec.window);
    renderer.material->SetTextureOffset({crop.x, crop.y});
    renderer.material->SetTextureScale({crop.width, crop.height});
  } else if (spec.base == Base::China) {
    renderer.material->SetTexture("Textures/Relief/China");
  } else {
    // Any base other than the world and China gets the town plan.
    renderer.material->SetTexture(TownPicture());
  }
  sheet.Add<LazyMesh>().data = Quad({2 * kHalf * aspect, 2 * kHalf});
  // A collider over the whole view, so that a stroke off the sheet stays where it was drawn.
  Object& backstop = map.scene().Create("backstop", stage.set);
  auto& wall = backstop.Add<BoxCollider>();
  // With a depth of 0.1 its front face lies at z = 0, in the plane of the sheet, so strokes beside
  // the sheet get the same depth as strokes on it.
  wall.centre = {0, 0, 0.05f};
  wall.size = {400, 400, 0.1f};
  Object& pen = map.scene().Create("drawTool", stage.set);
  auto& tool = pen.Add<DrawLineTool>();
  tool.lineCamera = camera;
  tool.viewImage = stage.picture;
  tool.SetCanDraw(true);

  // The answer, as the pupil should have drawn it.
  Object& answer = map.scene().Create("answer", stage.set);
  for (std::size_t i = 0; i < spec.answer.size(); ++i) {
    Object& line = map.scene().Create("line" + std::to_string(i), &answer);
    auto& drawn = line.Add<LineRenderer>();
    // The points are local to the answer object under the stage's set, so they move with the set
    // wherever it is placed.
    drawn.useWorldSpace = false;
    drawn.width = 5;
    drawn.SetColor(theme::kAccent);
    std::vector<Vec3> points;
    for (const Vec2& place : spec.answer[i]) {
      const Vec2 uv = MapUv(spec.base, spec.window, place);
      // From a fraction to sheet units with y up: with an aspect of 2, {0.75, 0.25} becomes {5,
      // 2.5}. The small negative z brings the line just in front of the sheet, so the two surfaces
      // do not fight for the same pixels.
      points.push_back({(uv.x - 0.5f) * 2 * kHalf * aspect, (0.5f - uv.y) * 2 * kHalf, -0.005f});
    }
    drawn.SetPoints(std::move(points));
  }
  SetTopicLayer(*stage.set);
  // Hidden until the answer button is pressed; that button turns the whole group on or off through
  // this one object.
  answer.SetActive(false);
  for (const Label& label : spec.base == Base::Town ? TownLabels() : spec.labels) {
    AddLabel(map, size, label, MapUv(spec.base, spec.window, label.place));
  }
  if (spec.base == Base::Town) AddTownFurniture(map, size, content, Anchor::TopLeft);

  Object& tools = BuildDrawToolbar(content, tool);
  tools.transform().SetLocalScale(0.66f);
  tools.rect()->anchoredPosition = {-60, -2};
  // No answer in the spec, no button: the empty answer object alone has nothing to show.
  if (!spec.answer.empty()) {
    Button& show = ui::MakeButton(content, "btn_Answer", {.label = "看答案", .textSize = 20});
    ui::Place(show.object(), Anchor::BottomRight, {130, 62}, {0, 10});
    Handle<Object> lines(&answer);
    Handle<DrawLineTool> pen_held(&tool);
    show.onClick.Add([lines, pen_held] {
      if (lines) lines->SetActive(!lines->activeSelf());
      if (pen_held) pen_held->OnClearLastClick();  // the press's own stroke
    });
  }
}

namespace {

Object& Sphere(Object& parent, const std::string& name, float radius,
               std::shared_ptr<Material> material) {
  Object& ball = parent.scene().Create(name, &parent);
  auto& renderer = ball.Add<MeshRenderer>();
  renderer.material = std::move(material);
  ball.Add<LazyMesh>().data = UvSphere(48, 96, radius);
  return ball;
}

std::shared_ptr<Material> EarthMaterial() {
  auto material = Material::Make(MaterialKind::Lit);
  material->SetTexture("Textures/Earth/Day2k");
  return material;
}

struct View {
  const char* name;
  Vec2 angles;  // pitch, yaw
};

// Buttons that turn the camera to the given views.
void AddViews(Object& content, RangeAroundCameraController& orbit, const std::vector<View>& views) {
  Handle<RangeAroundCameraController> held(&orbit);
  // Buttons are 170 wide and set 182 apart, which leaves gaps of 12: they start at 12, 194 and
  // 376.
  float x = 12;
  for (const View& view : views) {
    Button& button = ui::MakeButton(content, view.name, {.label = view.name, .textSize = 20});
    ui::Place(button.object(), Anchor::TopLeft, {170, 62}, {x, -12});
    x += 182;
    // Copied out because the list of views is a temporary of the caller, gone long before a button
    // is pressed.
    const Vec2 angles = view.angles;
    button.onClick.Add([held, angles] {
      if (held) held->targetAngles = angles;
    });
    // The view holds still while a control over it is pressed.
    auto& press = button.object().Add<PressSignals>();
    press.down.Add([held] {
      if (held) held->PointerDown();
    });
    press.up.Add([held] {
      if (held) held->PointerUp();
    });
  }
}

void AddNote(Object& content, const std::string& text) {
  Image& card = ui::MakePanel(content, "note", {.radius = 16, .shadow = false});
  ui::Place(card.object(), Anchor::BottomLeft, {420, 150}, {12, 12});
  card.color = theme::kCard.WithAlpha(0.9f);
  Text& body = ui::MakeLabel(card.object(), "text", text,
                             {.size = 19, .color = theme::kText, .lineSpacing = 1.3f});
  ui::Fill(body.object(), 16, 10, 16, 10);
}

}  // namespace

// Sets up one stage with an orbiting camera and fills it according to the model. Whatever a case
// builds goes under the pivot, the point the camera turns about, so a model has to be centred
// there. Cases that need another distance or first view replace the common settings after this
// set-up.
void BuildModel(Object& content, Model model) {
  const TopicStageParts stage = PlaceTopicStage(content, 4.2f, 32);
  Object& set = *stage.set;
  Object& pivot = content.scene().Create("pivot", &set);
  auto& orbit = stage.camera->object().Add<RangeAroundCameraController>();
  orbit.cameraTarget = pivot;
  orbit.viewImage = stage.picture;
  orbit.distanceRange = {2.2f, 9};
  switch (model) {
    case Model::LandWaterGlobe: {
      Sphere(pivot, "earth", 1, EarthMaterial());
      // The land hemisphere is centred near 47° N, 2° W (western France); the water
      // hemisphere on its opposite side, near 47° S, 178° E (by New Zealand).
      AddViews(content, orbit, {{"陆半球", {47, 92}}, {"水半球", {-47, -88}}});
      AddNote(content,
              "陆半球：以西欧为中心，集中了大部分陆地，但陆地面积仍小于海洋。\n"
              "水半球：以新西兰附近为中心，海洋约占九成。");
      break;
    }
    case Model::ClimateGlobe: {
      auto material = Material::Make(MaterialKind::Lit);
      // If the relief cannot be loaded, the globe is still built, with a plain material in place
      // of the climate colours.
      if (const ReliefSurface* world = WorldSurface()) {
        // A copy, because the painted picture is shared and const, and the loop below writes into
        // it.
        auto picture = std::make_shared<Picture>(
            *PaintRegions(WorldClimates(), *world, {-180, -90, 180, 90}, 1024));
        for (int y = 0; y < picture->height; ++y) {
          for (int x = 0; x < picture->width; ++x) {
            // Pixels with zero alpha belong to no climate region. The flat maps let the relief
            // show through them, but a globe has nothing beneath, so they are painted blue.
            if (picture->At(x, y)[3] == 0) picture->Set(x, y, Color::Hex(0x1E4F8C));
          }
        }
        material->SetTexture(std::shared_ptr<const Picture>(picture));
      }
      Sphere(pivot, "earth", 1, material);
      AddViews(content, orbit, {{"亚洲", {25, -105}}, {"非洲", {5, -20}}, {"美洲", {10, 80}}});
      AddNote(content,
              "同一纬度，大陆东岸和西岸的气候常常不同：\n亚洲东部是季风气候，欧洲西部是温带海洋性气"
              "候。");
      break;
    }
    case Model::ChinaSteps: {
      const ReliefSurface* china = ChinaSurface();
      Object& relief = content.scene().Create("relief", &pivot);
      // Without the surface the relief object stays empty, while the view buttons and the note are
      // still added.
      if (china) {
        auto& renderer = relief.Add<MeshRenderer>();
        renderer.material = Material::Make(MaterialKind::Lit);
        renderer.material->SetTexture("Textures/Relief/China");
        // The sheet keeps the 4 : 3 shape of the China picture. Heights are strongly exaggerated:
        // 4000 m becomes 0.32 units, while at that scale the full width of 3.2 units would be a
        // mere 40 km.
        relief.Add<LazyMesh>().data = china->BuildMesh(
            // A quarter of the map's own grid: the detail is in the picture.
            {.columns = 93, .rows = 70, .size = {3.2f, 2.4f}, .unitsPerMetre = 8e-5f});
      }
      orbit.distanceRange = {1.6f, 6};
      stage.camera->transform().SetLocalEulerAngles({50, 0, 0});
      AddViews(content, orbit, {{"从东向西看", {30, -90}}, {"俯视", {80, 0}}});
      AddNote(content,
              "地势西高东低，呈三级阶梯：\n第一级 青藏高原，平均海拔 4000 米以上；\n"
              "第二级 海拔 1000～2000 米；第三级 多在 500 米以下。");
      break;
    }
    case Model::Seasons: {
      // Unlit, because the point light below stands at the middle of this ball and could not reach
      // its outer side.
      auto sun = Material::Make(MaterialKind::Unlit);
      sun->SetColor(Color::Hex(0xFFD45A));
      Sphere(pivot, "sun", 0.45f, sun);
      // Angles run round the ring from the right: 0 is to the right, 90 beyond the sun, 180 to the
      // left and 270 nearest the camera.
      const std::array<std::pair<float, const char*>, 4> seasons{
          {{0, "夏至"}, {90, "秋分"}, {180, "冬至"}, {270, "春分"}}};
      std::vector<Vec3> ring;
      // 97 points for 96 steps: the last one falls on the first and closes the ring.
      for (int i = 0; i <= 96; ++i) {
        const float a = 2 * kPi * static_cast<float>(i) / 96;
        ring.push_back({2.2f * std::cos(a), 0, 2.2f * std::sin(a)});
      }
      Object& orbit_line = content.scene().Create("orbit", &pivot);
      auto& line = orbit_line.Add<LineRenderer>();
      line.useWorldSpace = false;
      line.SetPoints(ring);
      line.SetColor(theme::kTextSoft);
      for (const auto& [angle, name] : seasons) {
        const float a = angle * kPi / 180;
        Object& earth = Sphere(pivot, name, 0.32f, EarthMaterial());
        // Seen from above the north, the earth goes round anticlockwise: March nearest the
        // camera, June to the right, September beyond the sun, December to the left. At the June
        // solstice the north pole leans towards the sun; the axis keeps its direction all year.
        earth.transform().SetLocalPosition({2.2f * std::cos(a), 0, 2.2f * std::sin(a)});
        // Turns the north pole towards the left. For the June earth on the right that is towards
        // the sun, for the December earth on the left away from it. All four get the same turn,
        // which is what keeps their axes parallel.
        earth.transform().SetLocalEulerAngles({0, 0, 23.5f});
        // Its name rides over it in the picture.
        Object& tag = ui::Child(*stage.picture, std::string("tag ") + name);
        ui::Place(tag, Anchor::Center, {80, 32});
        auto& pill = tag.Add<Image>();
        pill.color = Color{0.04f, 0.09f, 0.19f, 0.75f};
        pill.SetRadius(16);
        pill.raycastTarget = false;
        Text& text = ui::MakeLabel(tag, "text", name,
                                   {.size = kLabel,
                                    .color = theme::kAccent,
                                    .bold = true,
                                    .align = TextAlign::Centre,
                                    .wrap = false});
        ui::Fill(text.object());
        auto& ride = tag.Add<StageLabel>();
        ride.camera = stage.camera;
        ride.target = earth;
        ride.lift = 52;
      }
      // Wider than the common range, since the ring alone has a radius of 2.2 and the camera
      // starts 8 units away.
      orbit.distanceRange = {4, 14};
      stage.camera->transform().SetLocalPosition({0, 0, -8});
      stage.camera->transform().SetLocalEulerAngles({38, 0, 0});
      // The sun lights the earths, outshining the view's key light.
      Object& light = content.scene().Create("sunlight", &pivot);
      auto& shine = light.Add<Light>();
      shine.type = LightType::Point;
      shine.intensity = 1.6f;
      shine.range = 20;
      AddNote(content,
              "地球绕太阳公转，地轴倾斜且方向不变：\n夏至 6月22日前后  秋分 9月23日前后\n"
              "冬至 12月22日前后  春分 3月21日前后");
      break;
    }
    case Model::PolarGlobe: {
      Sphere(pivot, "earth", 1, EarthMaterial());
      // 88 and not 90 keeps the view just off the pole, where a turn in yaw would merely spin the
      // picture.
      AddViews(content, orbit, {{"北极地区", {88, 0}}, {"南极地区", {-88, 0}}});
      AddNote(content,
              "北极地区以北冰洋为主，周围是亚洲、欧洲和北美洲；\n"
              "南极地区以南极洲为主，是被海洋包围的大陆。");
      break;
    }
  }
  // Called after the switch, when whatever the chosen model needs already stands under the set.
  SetTopicLayer(set);
}

void BuildTerrainCards(Object& content) {
  struct Card {
    const char* name;
    const char* text;
    Vec2 place;
  };
  // The place is longitude and latitude; it picks the piece of the relief picture shown on the
  // card. Names and texts must outlive the call as literals do, since the table keeps bare
  // pointers to them.
  static const std::array<Card, 12> kCards{{
      {"内蒙古高原", "地面坦荡，一望无际", {112, 43}},
      {"黄土高原", "千沟万壑，支离破碎", {109, 37}},
      {"云贵高原", "地形崎岖，多山间坝子", {104.5f, 26}},
      {"青藏高原", "海拔4000米以上，雪山连绵", {88, 33}},
      {"塔里木盆地", "我国面积最大的盆地", {83, 39.5f}},
      {"准噶尔盆地", "在天山和阿尔泰山之间", {87, 45}},
      {"四川盆地", "四周高山环绕，又称紫色盆地", {105, 30}},
      {"华北平原", "黄河、海河、淮河冲积而成", {116, 36}},
      {"长江中下游平原", "地势低平，河湖众多", {116, 30.5f}},
      {"珠江三角洲", "珠江冲积而成，河网密布", {113.3f, 22.8f}},
      {"东南丘陵", "低山丘陵连绵起伏", {114, 26.5f}},
      {"太行山", "第二、三级阶梯分界之一", {113.5f, 37.5f}},
  }};
  // The index of a category becomes the name of its button, and a press hands that button to the
  // control. Reordering the list therefore changes which name a category carries. The first entry
  // is also the one pressed at the start.
  static const std::array<const char*, 8> kCategories{
      "全部", "山地丘陵", "盆地平原", "高原", "第二级阶梯", "第一级阶梯", "温带", "亚热带"};
  auto& control = content.Add<Gavo_TerrainMainControl>();
  Object& buttons = ui::Child(content, "btnsPatent");
  ui::Place(buttons, Anchor::Top, {kContent.x, 60}, {0, 0});
  control.btnsPatent = buttons;
  Handle<Gavo_TerrainMainControl> held(&control);
  for (std::size_t i = 0; i < kCategories.size(); ++i) {
    Button& button =
        ui::MakeButton(buttons, std::to_string(i), {.label = kCategories[i], .textSize = 19});
    // Eight buttons, 136 wide and 145 apart, end at 7 x 145 + 136 = 1151, inside the 1160 of the
    // row; a ninth would need narrower ones.
    ui::Place(button.object(), Anchor::Left, {136, 56}, {static_cast<float>(i) * 145, 0});
    Handle<Object> self(&button.object());
    button.onClick.Add([held, self] {
      if (held && self) held->OnClick(*self);
    });
  }
  Object& cards = ui::Child(content, "itemPatent");
  // The 386 units below the buttons hold two rows: 180 + 12 + 180 = 372.
  ui::Place(cards, Anchor::Bottom, {kContent.x, kContent.y - 74});
  control.itemPatent = cards;
  const ReliefSurface* china = ChinaSurface();
  constexpr float kW = 180, kH = 180;
  for (std::size_t i = 0; i < kCards.size(); ++i) {
    const Card& data = kCards[i];
    Image& card = ui::MakePanel(cards, std::string("card") + std::to_string(i),
                                {.radius = 14, .shadow = false});
    // Six to a row, by remainder and whole division: card 7 is second in the lower row, at {203,
    // -192}.
    ui::Place(card.object(), Anchor::TopLeft, {kW, kH},
              {static_cast<float>(i % 6) * (kW + 15) + 8, -static_cast<float>(i / 6) * (kH + 12)});
    card.color = theme::kControl;
    // Its face: the relief around the place, its name and what marks it.
    Object& face = ui::Child(card.object(), "face");
    ui::Fill(face);
    auto& picture = face.Add<Image>();
    ImageSource source;
    source.path = "Textures/Relief/China";
    picture.SetSource(source);
    const Vec2 uv = china ? china->UvOf(data.place) : Vec2{0.5f, 0.5f};
    // A cut of 14 % of the map's width and 10.5 % of its height around the place. Without the
    // surface the twelve cards show the same middle piece.
    picture.uvRect = {uv.x - 0.07f, uv.y - 0.05f, 0.14f, 0.105f};
    picture.SetRadius(14);
    picture.raycastTarget = false;
    Object& band = ui::Child(face, "band");
    ui::Place(band, Anchor::Bottom, {kW, 100});
    auto& shade = band.Add<Image>();
    shade.color = Color{0.04f, 0.09f, 0.19f, 0.82f};
    shade.radii = {14, 14, 0, 0};
    shade.raycastTarget = false;
    Text& name = ui::MakeLabel(band, "name", data.name,
                               {.size = 19, .color = theme::kAccent, .bold = true, .wrap = false});
    ui::Place(name.object(), Anchor::Top, {kW - 16, 28}, {0, -4});
    Text& text =
        ui::MakeLabel(band, "text", data.text, {.size = 19, .maxLines = 2, .lineSpacing = 1.1f});
    ui::Place(text.object(), Anchor::Bottom, {kW - 12, 62}, {0, 4});
    // Its back: the course's mark, to be turned over.
    Object& back = ui::Child(card.object(), "back");
    ui::Fill(back);
    // Put first here, then pushed to second when the face is made first below. The order ends as
    // face, back, whatever order they were created in.
    back.SetAsFirstSibling();
    Text& mark = ui::MakeLabel(back, "mark", "？",
                               {.size = 60,
                                .color = theme::kTextSoft,
                                .bold = true,
                                .align = TextAlign::Centre,
                                .wrap = false});
    ui::Fill(mark.object());
    face.SetAsFirstSibling();  // the face is the card's first child
    auto& button = card.object().Add<Button>();
    button.targetGraphic = card;
    // The face is scaled to nothing and the card, on the next line, to no width. Cards therefore
    // start out of sight and show once something scales them up.
    face.transform().SetLocalScale(0);
    card.transform().SetLocalScale({0, 1, 1});
    Handle<Object> self(&card.object());
    button.onClick.Add([held, self] {
      if (held && self) held->OnClickBtn(self->transform());
    });
  }
  // The first button made above, the one for "全部". Pressing it through the delayed call opens the
  // menu with that category chosen, and the delay lets the building finish first. Both handles are
  // tested again, as the menu may be closed by then.
  Handle<Object> all(&buttons.child(0));
  control.Invoke("start", 0.01f, [held, all] {
    if (held && all) held->OnClick(*all);
  });
}

void BuildJingWei(Object& content) {
  auto& control = content.Add<Gavo_SpecialJingWeiMainControl>();
  Object& net = ui::Child(content, "Image_JingWeiWang");
  // Two units to a degree both ways: 720 for 360° and 360 for 180°. Lines, degrees and markers
  // below all use this scale from the centre of the net.
  const Vec2 size{720, 360};
  ui::Place(net, Anchor::Center, size, {-80, 30});
  auto& picture = net.Add<Image>();
  ImageSource source;
  source.path = "Textures/Earth/Day2k";
  picture.SetSource(source);
  // Meridians and parallels every 30°, with their degrees.
  for (int lon = -150; lon <= 150; lon += 30) {
    Object& line = ui::Child(net, "lon" + std::to_string(lon));
    // The division by 360.f keeps the fraction that whole numbers would lose: 60° gives 120 units
    // to the right. The prime meridian is drawn twice as thick, as is the equator below.
    ui::Place(line, Anchor::Center, {lon == 0 ? 3.f : 1.5f, size.y}, {lon / 360.f * size.x, 0});
    line.Add<Image>().color = Color{1, 1, 1, 0.45f};
    Text& degree = ui::MakeLabel(
        net, "lonText" + std::to_string(lon), JingWeiLabel(lon, true),
        {.size = 17, .color = theme::kTextSoft, .align = TextAlign::Centre, .wrap = false});
    ui::Place(degree.object(), Anchor::Top, {70, 20}, {lon / 360.f * size.x, 22});
  }
  for (int lat = -60; lat <= 60; lat += 30) {
    Object& line = ui::Child(net, "lat" + std::to_string(lat));
    ui::Place(line, Anchor::Center, {size.x, lat == 0 ? 3.f : 1.5f}, {0, lat / 180.f * size.y});
    line.Add<Image>().color = Color{1, 1, 1, 0.45f};
    Text& degree = ui::MakeLabel(
        net, "latText" + std::to_string(lat), JingWeiLabel(lat, false),
        {.size = 17, .color = theme::kTextSoft, .align = TextAlign::Right, .wrap = false});
    ui::Place(degree.object(), Anchor::Left, {60, 20}, {-64, lat / 180.f * size.y});
  }
  Object& points = ui::Child(net, "Points");
  control.pointsParent = points;
  // If the list of points is missing, the net and the sliders are still built, with no markers on
  // it.
  if (auto text = LoadResourceText("Text/JingWeiPoints")) {
    for (const JingWeiPoint& place : ParseJingWeiPoints(*text)) {
      Object& marker = ui::Child(points, "point");
      // A point at 116° E and 40° N lands at {232, 80} from the centre of the net.
      ui::Place(marker, Anchor::Center, {26, 26},
                {place.JingDu / 360.f * size.x, place.WeiDu / 180.f * size.y});
      auto& dot = marker.Add<Image>();
      dot.color = theme::kAccent;
      dot.SetRadius(13);
      dot.borderWidth = 3;
      dot.borderColor = theme::kBackdropTop;
      dot.raycastTarget = false;
    }
  }
  // The longitude slider runs along the net's foot, its handle carrying a meridian over the
  // net; the latitude slider up its side, carrying a parallel.
  Slider& lon = ui::MakeSlider(content, "slider_X", size.x + theme::kTouch / 2);
  ui::Place(lon.object(), Anchor::Center, {size.x + theme::kTouch / 2, 60},
            {-80, 30 - size.y / 2 - 36});
  // Whole degrees over the full span. This and the ranges are set before the change handlers are
  // added below, so setting up does not reach the control.
  lon.wholeNumbers = true;
  lon.minValue = -180;
  lon.maxValue = 180;
  Slider& lat = ui::MakeSlider(content, "slider_Y", 60);
  ui::Place(lat.object(), Anchor::Center, {60, size.y + theme::kTouch / 2},
            {-80 - size.x / 2 - 96, 30});
  // The slider is made lying down; its track is reshaped to stand as tall as the net.
  if (Object* track = lat.object().Find("track")) track->rect()->sizeDelta = {12, size.y};
  lat.direction = SlideDirection::BottomToTop;
  lat.wholeNumbers = true;
  lat.minValue = -90;
  lat.maxValue = 90;
  // Hangs a red line and a tag for its degrees on a slider's handle, so both follow the handle
  // without any code of their own. A slider that runs left to right gets an upright line, any
  // other a level one, so the direction must be set before the call.
  const auto line_on = [](Slider& slider, const char* label_name, float length, float offset) {
    const bool upright = slider.direction == SlideDirection::LeftToRight;
    Object& line = ui::Child(*slider.handleRect, "Line");
    ui::Place(line, Anchor::Center, upright ? Vec2{4, length} : Vec2{length, 4},
              upright ? Vec2{0, offset} : Vec2{-offset, 0});
    auto& image = line.Add<Image>();
    image.color = {1, 0, 0, 1};
    image.raycastTarget = false;
    Object& frame = ui::Child(line, "Image_OutLine");
    ui::Place(frame, upright ? Anchor::Top : Anchor::Right, {110, 34},
              upright ? Vec2{0, 36} : Vec2{120, 0});
    auto& back = frame.Add<Image>();
    back.color = theme::kRight;
    back.SetRadius(17);
    Text& text = ui::MakeLabel(frame, label_name, "",
                               {.size = 20,
                                .color = theme::kAccentText,
                                .bold = true,
                                .align = TextAlign::Centre,
                                .wrap = false});
    ui::Fill(text.object());
    frame.SetActive(false);
    return std::pair<Image*, Text*>{&image, &text};
  };
  // The offset takes the line from the handle back to the net. The longitude slider lies 180 + 36
  // = 216 below the net's centre, so its line is raised by 216; the latitude slider stands 360 +
  // 96 = 456 to the left, so its line moves right by as much. Move a slider and its offset has to
  // follow.
  auto [line_x, text_x] = line_on(lon, "Text_JingXian", size.y, size.y / 2 + 36);
  auto [line_y, text_y] = line_on(lat, "Text_WeiXian", size.x, -(size.x / 2 + 96));
  control.slider_X = lon;
  control.slider_Y = lat;
  control.line_X = line_x;
  control.line_Y = line_y;
  control.text_JingXian = text_x;
  control.text_WeiXian = text_y;
  Handle<Gavo_SpecialJingWeiMainControl> held(&control);
  Handle<Slider> held_x(&lon), held_y(&lat);
  lon.onValueChanged.Add([held, held_x](float) {
    if (held && held_x) held->SliderEvent(*held_x);
  });
  lat.onValueChanged.Add([held, held_y](float) {
    if (held && held_y) held->SliderEvent(*held_y);
  });

  Image& answer = ui::MakePanel(content, "answerFrame", {.radius = 16, .shadow = false});
  ui::Place(answer.object(), Anchor::Right, {256, 150}, {-10, 60});
  Text& heading = ui::MakeLabel(answer.object(), "heading", "答对了！",
                                {.size = 22, .color = theme::kRight, .bold = true, .wrap = false});
  ui::Place(heading.object(), Anchor::Top, {230, 36}, {0, -14});
  Text& result =
      ui::MakeLabel(answer.object(), "text_Answer", "",
                    {.size = 24, .bold = true, .align = TextAlign::Centre, .wrap = false});
  ui::Place(result.object(), Anchor::Bottom, {240, 60}, {0, 24});
  // Starts hidden with an empty text, so nothing gives the answer away before it is found.
  answer.object().SetActive(false);
  // text_Answer's frame is its parent: the whole card.
  control.text_Answer = result;
  Object* frame = &answer.object();
  result.object().SetParent(frame);
  Text& task = ui::MakeLabel(content, "task", "拖动红色的经线和纬线，让它们在黄色的地点相交。",
                             {.size = 19, .color = theme::kTextSoft, .lineSpacing = 1.3f});
  ui::Place(task.object(), Anchor::Right, {256, 120}, {-10, -80});
  Button& restart = ui::MakeButton(content, "restart", {.label = "重新开始", .textSize = 20});
  ui::Place(restart.object(), Anchor::BottomRight, {180, 62}, {-60, 10});
  restart.onClick.Add([held] {
    if (held) held->RestartBtnClickEvent();
  });
}

void BuildPuzzle(Object& content, const std::string& path) {
  Object* puzzle = content.world().Instantiate(path, &content);
  // A path that yields no object leaves the content empty.
  if (!puzzle) return;
  // The teaching aid is laid out at 1860 x 1000 of the 1920 design; the menu is smaller.
  const float scale = std::min(kContent.x / 1860, kContent.y / 1000) * 1.0f;
  puzzle->transform().SetLocalScale(scale);
}

}  // namespace geo::topic_effects
