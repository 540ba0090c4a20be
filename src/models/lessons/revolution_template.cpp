// The revolution lesson's module: "Prefabs/Globe/Earth_GongZhuan".
#include <algorithm>
#include <cmath>

#include "fmt/format.h"
#include "foundation/ui/menu_widgets.h"
#include "foundation/ui/theme.h"
#include "foundation/ui/widgets.h"
#include "models/globe/earth_model.h"
#include "models/globe/globe_controls.h"
#include "models/host/lazy_mesh.h"
#include "models/host/model_camera_controller.h"
#include "models/lessons/earth_move_control.h"
#include "models/lessons/lesson_clocks.h"
#include "models/lessons/lesson_common.h"
#include "models/lessons/lesson_modules.h"
#include "models/lessons/lesson_narration.h"
#include "models/lessons/lesson_scenery.h"
#include "models/lessons/lesson_ui.h"
#include "models/lessons/lesson_view.h"
#include "models/lessons/lesson_widgets.h"
#include "models/lessons/revolution_lesson.h"
#include "platform/render/line_renderer.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/mesh_shapes.h"
#include "platform/scene/collider.h"
#include "platform/scene/world.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace geo {
namespace {

constexpr float kTilt = 23.44f;   // the axis from the orbit's normal, degrees
constexpr float kOrbit = 1.7f;    // the orbit's radius, world units
constexpr float kEarth = 0.24f;   // the earth's radius on the orbit
constexpr float kSun = 0.36f;     // the sun's
constexpr float kYear = 44;       // seconds of the year in the main animation
constexpr float kMarchYaw = 270;  // the orbit's yaw at the March equinox; it falls from there
constexpr float kChartUnit = 26;  // canvas units a chart unit (17 across, 4.74 up)
constexpr float kDialSize = 150;  // the dial's side before it scales in 1.7 times
const Color kNight = Color::Hex(0x0E1E44);
constexpr float kAmbient = 0.15f;  // the scene's ambient light: the night side stays dark
const Color kLine = Color{0.66f, 0.75f, 0.89f, 0.55f};

// The camera's view for each part of the lesson: the orbit from above, the globe from the front.
// The orbit stands right of the middle while the chart is at the left.
// Targets a little below the orbit lift it clear of the narration's words along the bottom.
constexpr View kOrbitView{{40, 0, 0}, 5.6f, {0, -0.5f, 0}};
constexpr View kChartView{{40, 0, 0}, 5.8f, {-0.95f, -0.3f, 0}};
constexpr View kGlobeView{{8, 0, 0}, 3.4f};
constexpr View kPolarView{{89, 0, 0}, 3.4f};  // straight down on the North Pole

// The date from the orbit's place (the chart's angle, 0 at the March equinox), evenly between
// the equinoxes and solstices as the chart names them; and the latitude under the sun.
std::string DateText(float chart_angle) {
  static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  static const float kTurns[] = {79, 172, 265, 355, 79 + 365};  // 21 Mar, 22 Jun, 23 Sep, 22 Dec
  const float quarter = std::clamp(chart_angle, 0.f, 359.99f) / 90;
  const int q = static_cast<int>(quarter);
  const float at = kTurns[q] + (kTurns[q + 1] - kTurns[q]) * (quarter - q);
  int day = static_cast<int>(std::lround(at)) % 365;
  int month = 0;
  while (day >= kDays[month]) day -= kDays[month++];
  return fmt::format("{}月{}日", month + 1, day + 1);
}

std::string LatitudeText(float latitude) {
  if (std::abs(latitude) < 0.5f) return "太阳直射：赤道";
  return fmt::format("太阳直射：{}{:.1f}°", latitude > 0 ? "北纬" : "南纬", std::abs(latitude));
}

// Writes the date and the direct point's latitude for the earth's place on its orbit.
class SeasonReadout : public Component {
 public:
  Handle<Object> arm;
  Handle<DirectPoint> point;
  Handle<Text> date, latitude;

 protected:
  void OnLateFrame() override {
    if (!arm || !point) return;
    const float angle = Gavo_EarthMoveControl::ChartAngle(arm->transform().localEulerAngles().y);
    if (date) date->SetText("约" + DateText(std::fmod(angle, 360.f)));
    if (latitude) latitude->SetText(LatitudeText(point->Measure()));
  }
};

MeshRenderer& Dot(Object& object, Color color, float radius) {
  auto& renderer = object.Add<MeshRenderer>();
  renderer.material = Material::Make(MaterialKind::Unlit);
  renderer.material->SetColor(color);
  object.Add<LazyMesh>().data = UvSphere(8, 16, radius);
  return renderer;
}

// The sun, the orbit and the earth on its arm, its axis keeping its direction; with `lines`,
// the axis, the equator and the tropics, and the direct ray with its parallel.
struct Orbit {
  Object* root = nullptr;
  Object* sun = nullptr;
  Object* arm = nullptr;
  Object* place = nullptr;   // where the earth sits on the arm
  Object* holder = nullptr;  // the earth's axis holder
  Object* lines = nullptr;   // axis, equator, tropics
  Object* rays = nullptr;    // the direct ray and its parallel
  DirectPoint* point = nullptr;
  LineRenderer* path = nullptr;
};

Orbit BuildOrbit(Object& parent, const char* name, bool season_marks) {
  Scene& scene = parent.scene();
  Orbit orbit;
  orbit.root = &scene.Create(name, &parent);
  orbit.sun = &BuildLessonSun(*orbit.root, kSun);
  orbit.path = &BuildCircle(*orbit.root, "orbit", kOrbit, kLine, 2);
  if (season_marks) {
    // The axis at the four turning points of the year: the same direction all round.
    for (float yaw : {0.f, 90.f, 180.f, 270.f}) {
      const float a = glm::radians(yaw);
      const Vec3 at{kOrbit * std::cos(a), 0, -kOrbit * std::sin(a)};
      const Vec3 axis = Vec3(std::sin(glm::radians(kTilt)), std::cos(glm::radians(kTilt)), 0);
      BuildLine(*orbit.root, "axisMark", at - axis * 0.3f, at + axis * 0.3f,
                Color{1, 0.77f, 0.24f, 0.45f}, 2);
      Dot(scene.Create("seasonDot", orbit.root), kLine, 0.025f)
          .object()
          .transform()
          .SetLocalPosition(at);
    }
  }
  orbit.arm = &scene.Create("rotateObj", orbit.root);
  orbit.place = &scene.Create("earthPlace", orbit.arm);
  orbit.place->transform().SetLocalPosition({kOrbit, 0, 0});  // yaw 0: the December solstice
  // Leaning towards +x, where it stands in December: away from the sun then, towards it in June.
  orbit.holder =
      &BuildEarth(scene, {.radius = kEarth, .tilt = -kTilt, .turnSpeed = 90, .startLongitude = 105},
                  orbit.place);
  auto& keep = orbit.holder->Add<KeepAxisDirection>();
  keep.frame = orbit.root;
  keep.rest = orbit.holder->transform().localRotation();

  orbit.lines = &scene.Create("diZhou", orbit.holder);
  BuildLine(*orbit.lines, "axis", {0, -kEarth * 1.7f, 0}, {0, kEarth * 1.7f, 0}, theme::kAccent, 3);
  BuildParallel(*orbit.lines, "equator", 0, kEarth * 1.01f, Color{1, 1, 1, 0.8f}, 2);
  BuildParallel(*orbit.lines, "cancer", 23.44f, kEarth * 1.01f, Color{1, 1, 1, 0.45f}, 1.5f);
  BuildParallel(*orbit.lines, "capricorn", -23.44f, kEarth * 1.01f, Color{1, 1, 1, 0.45f}, 1.5f);

  orbit.rays = &scene.Create("zhiSheGuangXian", orbit.holder);
  LineRenderer& ring = BuildCircle(*orbit.rays, "directParallel", kEarth, theme::kAccent, 3);
  LineRenderer& ray =
      BuildLine(*orbit.rays, "directRay", {0, 0, 0}, {0, 0, 0}, Color{1, 0.85f, 0.35f, 0.95f}, 3);
  auto& point = orbit.holder->Add<DirectPoint>();
  point.sun = orbit.sun;
  point.ring = &ring.object();
  point.ray = &ray;
  point.radius = kEarth;
  point.sunRadius = kSun * 1.1f;
  orbit.point = &point;
  return orbit;
}

void SetYaw(const Handle<Object>& arm, float yaw) {
  if (arm) arm->transform().SetLocalEulerAngles({0, std::fmod(yaw + 720, 360.f), 0});
}

// The seasons' labels on the orbit, riding its four turning points.
void SeasonLabels(Object& canvas, Orbit& orbit) {
  struct Mark {
    float yaw;
    const char* text;
    Vec2 offset;  // pixels, outwards from the orbit
  };
  // Clear of the earth (about 40 pixels in radius) when it stands at the mark.
  for (const Mark& mark : {Mark{270, "春分 3月21日", {0, 40}}, Mark{180, "夏至 6月22日", {0, 64}},
                           Mark{90, "秋分 9月23日", {0, -58}}, Mark{0, "冬至 12月22日", {0, 64}}}) {
    const float a = glm::radians(mark.yaw);
    Object& at = orbit.root->scene().Create("seasonAt", orbit.root);
    at.transform().SetLocalPosition({kOrbit * std::cos(a), 0, -kOrbit * std::sin(a)});
    MakePointLabel(canvas, at, mark.text, mark.offset);
  }
}

// The chart of the direct point's latitude through the year, with the earth's marker on it.
Object& BuildChart(Object& canvas, Gavo_GongZhuanControl& lesson, Orbit& orbit) {
  Image& card = ui::MakePanel(canvas, "jieqiUI");
  const Vec2 size{17 * kChartUnit + 190, 2 * 4.74f * kChartUnit + 300};
  ui::Place(card.object(), ui::Anchor::Left, size, {theme::kMargin, 0});
  card.object().rect()->pivot = {0, 0.5f};
  Text& title = ui::MakeLabel(card.object(), "title", "太阳直射点的移动",
                              {.size = theme::kHeadingSize, .bold = true, .wrap = false});
  ui::Place(title.object(), ui::Anchor::TopLeft, {size.x - 48, 56}, {24, -20});
  Object& plot = ui::Child(card.object(), "plot");
  plot.MakeRect().anchorMin = plot.rect()->anchorMax = {0, 1};
  plot.rect()->pivot = {0, 1};
  plot.rect()->sizeDelta = {17 * kChartUnit, 2 * 4.74f * kChartUnit};
  plot.rect()->anchoredPosition = {150, -100};
  // The three parallels, each across the year, with their names at the left.
  struct Row {
    float y;
    const char* name;
  };
  for (const Row& row : {Row{4.74f, "23.5°N"}, Row{0, "赤道"}, Row{-4.74f, "23.5°S"}}) {
    Image& line = ui::MakeIcon(plot, "parallel", "", kLine);
    line.object().rect()->anchorMin = line.object().rect()->anchorMax = {0, 0.5f};
    line.object().rect()->pivot = {0, 0.5f};
    line.object().rect()->sizeDelta = {17 * kChartUnit, row.y == 0 ? 3.f : 2.f};
    line.object().rect()->anchoredPosition = {0, row.y * kChartUnit};
    Text& name = ui::MakeLabel(
        plot, "parallelName", row.name,
        {.size = 24, .color = theme::kTextSoft, .align = TextAlign::Right, .wrap = false});
    name.object().rect()->anchorMin = name.object().rect()->anchorMax = {0, 0.5f};
    name.object().rect()->pivot = {1, 0.5f};
    name.object().rect()->sizeDelta = {120, 32};
    name.object().rect()->anchoredPosition = {-14, row.y * kChartUnit};
  }
  // The curve, as dots: the latitude under the sun, March to March.
  for (int i = 0; i <= 68; ++i) {
    const float x = 17.f * i / 68, angle = 360.f * i / 68;
    Image& dot = ui::MakeIcon(plot, "curve", "", theme::kAccent.WithAlpha(0.8f));
    dot.SetRadius(3);
    dot.object().rect()->anchorMin = dot.object().rect()->anchorMax = {0, 0.5f};
    dot.object().rect()->sizeDelta = {6, 6};
    dot.object().rect()->anchoredPosition = {x * kChartUnit,
                                             std::sin(glm::radians(angle)) * 4.74f * kChartUnit};
  }
  const char* months[] = {"3月", "6月", "9月", "12月", "3月"};
  const char* terms[] = {"春分", "夏至", "秋分", "冬至", "春分"};
  for (int i = 0; i < 5; ++i) {
    Text& label = ui::MakeLabel(
        plot, "term", std::string(terms[i]) + "\n" + months[i],
        {.size = 22, .color = theme::kTextSoft, .align = TextAlign::Centre, .lineSpacing = 1.1f});
    label.object().rect()->anchorMin = label.object().rect()->anchorMax = {0, 0};
    label.object().rect()->sizeDelta = {90, 60};
    label.object().rect()->anchoredPosition = {i * 4.25f * kChartUnit, -44};
  }
  // The earth's place in the year.
  Image& marker = ui::MakeIcon(plot, "moveObj", "", theme::kAccent);
  marker.SetRadius(14);
  marker.borderWidth = 4;
  marker.borderColor = theme::kText;
  marker.object().rect()->anchorMin = marker.object().rect()->anchorMax = {0, 0.5f};
  marker.object().rect()->sizeDelta = {28, 28};
  lesson.moveObj = &marker.object();

  Text& date = ui::MakeLabel(card.object(), "date", "",
                             {.size = theme::kBodySize, .bold = true, .wrap = false});
  ui::Place(date.object(), ui::Anchor::BottomLeft, {200, 44}, {24, 62});
  Text& latitude =
      ui::MakeLabel(card.object(), "latitude", "",
                    {.size = theme::kBodySize, .color = theme::kAccent, .wrap = false});
  ui::Place(latitude.object(), ui::Anchor::BottomLeft, {360, 44}, {230, 62});
  Text& hint = ui::MakeLabel(card.object(), "hint", "拖动地球，沿轨道向前走",
                             {.size = 24, .color = theme::kTextSoft, .wrap = false});
  ui::Place(hint.object(), ui::Anchor::BottomLeft, {420, 40}, {24, 18});
  auto& readout = card.object().Add<SeasonReadout>();
  readout.arm = orbit.arm;
  readout.point = orbit.point;
  readout.date = &date;
  readout.latitude = &latitude;
  return card.object();
}

// The same earth in the same sunlight, with the Arctic Circle drawn, for the camera to look at
// from above the North Pole: how much of each parallel lies in the light is read at a glance
// (all of the Arctic in June, none of it in December). Its north is the view's +y, as the
// globe's is, so the light falls on both alike. Waits hidden until the polar view switch
// chooses it.
void BuildPolarView(Object& view) {
  Scene& scene = view.scene();
  Object& polar = scene.Create("polarView", &view);
  TurningEarth earth = BuildTurningEarth(polar, 1, 5);
  BuildParallel(*earth.sphere, "equator", 0, 1.004f, Color{1, 1, 1, 0.7f}, 2);
  BuildParallel(*earth.sphere, "arcticCircle", 66.5f, 1.004f, Color{1, 1, 1, 0.5f}, 2);
  for (float latitude : {39.9f, 60.2f}) {  // Beijing's and Helsinki's parallels
    BuildParallel(*earth.sphere, "parallel", latitude, 1.004f, theme::kAccent.WithAlpha(0.7f), 2);
  }
  polar.SetActive(false);
}

// The globe of the day-and-night view: upright, turned about its axis by the tilt of
// fenJieQiuRotate, with the sun's light tilting north or south by sunRotate.
// Gives the globe's spin, which the turn slider drives.
Object& BuildDayNight(Object& arObject, Gavo_GongZhuanControl& lesson, Object& pixels) {
  Scene& scene = arObject.scene();
  Object& view = scene.Create("zhouYeObj", &arObject);
  // fenJieQiuRotate turns about its x, which this frame stands upright: at (90, 0, 90) the
  // earth's north is up, and its tilt there only turns the globe about its axis.
  Object& globe_frame = scene.Create("globeFrame", &view);
  globe_frame.transform().SetLocalEulerAngles({0, 0, 90});
  Object& turn = scene.Create("fenJieQiuRotate", &globe_frame);
  turn.transform().SetLocalEulerAngles({90, 0, 90});
  Object& upright = scene.Create("upright", &turn);
  upright.transform().SetLocalEulerAngles({0, 0, 180});
  TurningEarth earth = BuildTurningEarth(upright, 1, 5);  // 95° E faces the viewer
  lesson.fenJieQiuRotate = &turn;
  BuildParallel(*earth.sphere, "equator", 0, 1.004f, Color{1, 1, 1, 0.7f}, 2);

  struct Place {
    const char* object;
    const char* name;
    LonLat at;
  };
  for (const Place& city :
       {Place{"BeiJing", "北京", {116.4f, 39.9f}}, Place{"Helsinki", "赫尔辛基", {24.9f, 60.2f}},
        Place{"Sydney", "悉尼", {151.2f, -33.9f}}}) {
    Object& pin = scene.Create(city.object, earth.sphere);
    pin.transform().SetLocalPosition(OnSphere(city.at) * 1.01f);
    pin.Add<SphereCollider>().radius = 0.08f;
    pin.Add<LessonTag>().tag = "city";
    Object& marker = scene.Create("marker", &pin);  // the first child: the chosen city's blink
    Dot(marker, Color::White(), 0.045f);
    marker.SetActive(false);
    Dot(scene.Create("pin", &pin), theme::kAccent, 0.024f);
    // The city's parallel: how much of it lies in the light is how long its day is.
    BuildParallel(*earth.sphere, "parallel", city.at.lat, 1.004f, theme::kAccent.WithAlpha(0.7f),
                  2);
    Object& label = MakePointLabel(pixels, pin, city.name, {0, 32});
    auto& rider = *label.Get<PointLabel>();
    rider.hasNormal = true;
    rider.normal = Normalized(OnSphere(city.at));
    label.SetParent(&pixels);
  }

  // The sun's frame turns its x to the viewer, so sunRotate's x tilt moves the light north
  // (-1, June) or south (1, December) in the picture.
  Object& sun_frame = scene.Create("sunFrame", &view);
  sun_frame.transform().SetLocalEulerAngles({0, 90, 0});
  Object& tilt = scene.Create("sunRotate", &sun_frame);
  lesson.sunRotate = &tilt;
  BuildSunlight(tilt, {0, 0, -1});
  Object& sun = BuildLessonSun(tilt, 0.45f, 0, false);
  sun.transform().SetLocalPosition({0, 0, 4.4f});
  for (int i = -2; i <= 2; ++i) {
    BuildLine(tilt, "sunray", {0, i * 0.3f, 2.9f}, {0, i * 0.3f, 1.25f},
              Color{1, 0.85f, 0.4f, 0.5f}, 2);
  }
  LineRenderer& terminator =
      BuildCircle(tilt, "chenHunXian", 1.012f, Color{1, 0.9f, 0.6f, 0.8f}, 2);
  terminator.object().transform().SetLocalEulerAngles({90, 0, 0});
  BuildPolarView(view);
  lesson.zhouYeObj = &view;
  return *earth.spin;
}

// The polar view switch at the top of the panel: the globe at the right end, the view from
// above the pole at the left.
void BuildViewSwitch(Object& card, Object& view) {
  Object& row = ui::Child(card, "viewSwitch");
  ui::Place(row, ui::Anchor::TopRight, {300, 56}, {-24, -20});
  Text& flat = ui::MakeLabel(row, "flatLabel", "俯视",
                             {.size = 24, .color = theme::kTextSoft, .wrap = false});
  ui::Place(flat.object(), ui::Anchor::Left, {60, 56}, {0, 0});
  Slider& slider = ui::MakeSlider(row, "viewSlider", 150);
  ui::Place(slider.object(), ui::Anchor::Center, {150, 56}, {0, 0});
  slider.minValue = 0;
  slider.maxValue = 1;
  slider.wholeNumbers = true;
  slider.SetValueWithoutNotify(1);
  Text& globe = ui::MakeLabel(
      row, "globeLabel", "立体",
      {.size = 24, .color = theme::kTextSoft, .align = TextAlign::Right, .wrap = false});
  ui::Place(globe.object(), ui::Anchor::Right, {60, 56}, {0, 0});
  auto& views = slider.object().Add<Gavo_JiDiHuDongUIShowControl>();
  views.slider = &slider;
  views.obj_2d = view.Find("polarView");
  views.obj_3d = view.Find("globeFrame");
}

// The day-and-night panel: the sun's three places, the chosen city's dial and the turn slider.
void BuildDayNightPanel(Object& canvas, Gavo_GongZhuanControl& lesson, Object& spin) {
  Object& panel = ui::Child(canvas, "zhouYeUI");
  ui::Fill(panel);
  Image& body = ui::MakePanel(panel, "body");  // the first child, scaled in
  const float width = 560, height = 750;
  ui::Place(body.object(), ui::Anchor::Left, {width, height}, {theme::kMargin, 0});
  body.object().rect()->pivot = {0, 0.5f};
  Object& card = body.object();
  Text& title = ui::MakeLabel(card, "title", "昼夜长短",
                              {.size = theme::kHeadingSize, .bold = true, .wrap = false});
  ui::Place(title.object(), ui::Anchor::TopLeft, {width - 48, 56}, {24, -20});
  BuildViewSwitch(card, *lesson.zhouYeObj);

  Handle<Gavo_GongZhuanControl> self = &lesson;
  Object& row = ui::Child(card, "sunPlaces");
  ui::Place(row, ui::Anchor::TopLeft, {width - 48, theme::kTouch}, {24, -92});
  struct Place {
    const char* label;
    int index;
  };
  std::vector<Handle<Button>> buttons;
  float x = 0;
  for (const Place& place : {Place{"夏至日", -1}, Place{"春分·秋分", 0}, Place{"冬至日", 1}}) {
    const float w = place.index == 0 ? 184 : 152;
    Button& button = ui::MakeButton(row, place.label, {.label = place.label, .textSize = 28});
    ui::Place(button.object(), ui::Anchor::Left, {w, theme::kTouch}, {x, 0});
    x += w + 12;
    buttons.push_back(&button);
  }
  Text& hint = ui::MakeLabel(card, "hint", "点一点地球上的城市，看它的昼夜长短",
                             {.size = 24, .color = theme::kTextSoft, .wrap = false});
  ui::Place(hint.object(), ui::Anchor::TopLeft, {width - 48, 40}, {24, -196});

  Text& name = ui::MakeLabel(
      card, "cityName", "",
      {.size = theme::kHeadingSize, .bold = true, .align = TextAlign::Centre, .wrap = false});
  ui::Place(name.object(), ui::Anchor::Top, {width - 48, 56}, {0, -246});
  lesson.cityName = &name;

  // The dial: a day-coloured disc with the night filled round it, the night to the left, away
  // from the sun as on the globe.
  Object& dial = ui::Child(card, "dialParent");
  ui::Place(dial, ui::Anchor::Top, {kDialSize, kDialSize}, {0, -310});
  dial.rect()->pivot = {0.5f, 1};
  Object& face = ui::Child(dial, "face");
  ui::Fill(face);
  face.transform().SetLocalEulerAngles({0, 0, 180});
  Image& day = ui::MakeIcon(face, "dayPart", "", theme::kAccent);
  ui::Fill(day.object());
  day.SetRadius(kDialSize / 2);
  Image& night = ui::MakeIcon(face, "cityTimeImage", "", kNight);
  ui::Fill(night.object());
  night.SetRadius(kDialSize / 2);
  night.type = ImageType::Filled;
  night.fillMethod = FillMethod::Radial360;
  night.fillAmount = 0;
  lesson.cityTimeImage = &night;
  lesson.dialParent = &dial;

  Text& night_text = ui::MakeLabel(
      card, "nightTime", "", {.size = theme::kBodySize, .color = theme::kTextSoft, .wrap = false});
  ui::Place(night_text.object(), ui::Anchor::BottomLeft, {250, 44}, {24, 124});
  Text& day_text = ui::MakeLabel(card, "dayTime", "",
                                 {.size = theme::kBodySize,
                                  .color = theme::kAccent,
                                  .align = TextAlign::Right,
                                  .wrap = false});
  ui::Place(day_text.object(), ui::Anchor::BottomRight, {250, 44}, {-24, 124});
  lesson.nightTime = &night_text;
  lesson.dayTime = &day_text;

  Text& turn_label = ui::MakeLabel(card, "turnLabel", "转动地球",
                                   {.size = 26, .color = theme::kTextSoft, .wrap = false});
  ui::Place(turn_label.object(), ui::Anchor::BottomLeft, {140, 60}, {24, 30});
  Slider& slider = ui::MakeSlider(card, "turnSlider", width - 48 - 150);
  ui::Place(slider.object(), ui::Anchor::BottomRight, {width - 48 - 150, 60}, {-24, 30});
  slider.minValue = 0;
  slider.maxValue = 360;
  auto& turner = slider.object().Add<Gavo_JiZhouJiYeCameraControl>();
  turner.target = &spin;
  turner.list_Btns = buttons;
  Handle<Gavo_JiZhouJiYeCameraControl> marks = &turner;
  for (size_t i = 0; i < buttons.size(); ++i) {
    const int index = static_cast<int>(i) - 1;
    buttons[i]->onClick.Add([self, marks, i, index] {
      if (self) self->SunRotate(index);
      if (marks) marks->SetBtnState(static_cast<int>(i));
    });
  }
  lesson.zhouYeUI = &panel;
}

// The slide-out side panel with the three ways into the lesson, on a canvas of 1334 x 750 as
// its slide targets want.
Gavo_DengGaoXianUI& BuildSidePanel(Object& root, Gavo_GongZhuanControl& lesson) {
  Object& canvas = lesson_ui::Canvas(root, "sidePanel", {1334, 750});
  constexpr float kWidth = 210, kButton = theme::kTouch * 1334 / 1920;  // 61: 88 px at 1080p
  Image& panel = ui::MakePanel(canvas, "rightPanel", {.radius = 22});
  ui::Place(panel.object(), ui::Anchor::Right, {kWidth, 3 * kButton + 4 * 14}, {0, 0});
  panel.object().rect()->pivot = {0.5f, 0.5f};
  panel.object().rect()->anchoredPosition = {Gavo_DengGaoXianUI::kHiddenX, 40};
  Handle<Gavo_GongZhuanControl> self = &lesson;
  Gavo_DengGaoXianUI& side = canvas.Add<Gavo_DengGaoXianUI>();
  Handle<Gavo_DengGaoXianUI> slide = &side;
  struct Entry {
    const char* name;
    const char* label;
    std::function<void()> go;
  };
  const Entry entries[] = {
      {"btn_Animation", "公转动画",
       [self, slide] {
         if (slide) slide->OpenAni();
         if (self) self->OpenAnimation();
       }},
      {"btn_Siji", "四季变化",
       [self] {
         if (self) self->SijiBtnClick();
       }},
      {"btn_JiZhou", "昼夜长短",
       [self] {
         if (self) self->JiZhouBtnClick();
       }},
  };
  for (int i = 0; i < 3; ++i) {
    Button& button =
        ui::MakeButton(panel.object(), entries[i].name,
                       {.label = entries[i].label,
                        .kind = i == 0 ? ui::ButtonKind::Primary : ui::ButtonKind::Secondary,
                        .textSize = 20});
    ui::Place(button.object(), ui::Anchor::Top, {kWidth - 28, kButton},
              {0, -14 - i * (kButton + 14)});
    button.onClick.Add(entries[i].go);
  }
  Button& arrow = lesson_ui::MakeSideArrow(panel.object(), kButton);
  side.rightPanel = &panel.object();
  side.jiantou = &arrow;
  lesson.UIControler = &side;
  return side;
}

void BuildIntro(Object& root, Gavo_GongZhuanControl& lesson, const LessonScript& script) {
  Object& intro = root.scene().Create("qianyanAni", &root);
  Orbit orbit = BuildOrbit(intro, "introOrbit", false);
  orbit.lines->SetActive(false);
  orbit.rays->SetActive(false);
  Object& canvas = lesson_ui::Canvas(intro, "introCanvas");
  lesson_ui::MakeTitle(canvas, script.title);
  Handle<Object> sun = orbit.sun, arm = orbit.arm;
  Handle<LineRenderer> path = orbit.path;
  Animator& animator = AddLessonAnimation(intro, script.intro.seconds, [=](Object&, float t) {
    // The sun swells in, the orbit appears, and the earth sets off from the March equinox.
    if (sun) sun->transform().SetLocalScale(0.2f + 0.8f * SmoothStep(t / 2));
    if (path) path->SetColor(kLine.WithAlpha(kLine.a * SmoothStep((t - 1.5f) / 2)));
    SetYaw(arm, kMarchYaw - 150 * t / 14);
  });
  const lesson_ui::Subtitle words = lesson_ui::MakeSubtitle(canvas);
  Narrate(intro, animator, script.intro, words.box, words.text);
  lesson.qianyanAni = &intro;
}

void BuildYear(Object& root, Gavo_GongZhuanControl& lesson, const LessonScript& script) {
  Object& main = root.scene().Create("gongzhuanAni", &root);
  Orbit orbit = BuildOrbit(main, "yearOrbit", true);
  Object& canvas = lesson_ui::Canvas(main, "yearCanvas");
  Object& pixels = PixelCanvas(main, "yearLabels");
  SeasonLabels(pixels, orbit);

  // The day counter, the date and the latitude under the sun.
  Image& card = ui::MakePanel(canvas, "dayCard");
  ui::Place(card.object(), ui::Anchor::TopLeft, {420, 250},
            {theme::kMargin, -(theme::kMargin + theme::kTouch + theme::kGap)});
  Text& label = ui::MakeLabel(card.object(), "label", "从春分起，第",
                              {.color = theme::kTextSoft, .wrap = false});
  ui::Place(label.object(), ui::Anchor::TopLeft, {190, 50}, {28, -26});
  Text& count = ui::MakeLabel(card.object(), "dayNumber", "0",
                              {.size = 64,
                               .color = theme::kAccent,
                               .bold = true,
                               .align = TextAlign::Centre,
                               .wrap = false});
  ui::Place(count.object(), ui::Anchor::TopLeft, {130, 80}, {210, -10});
  Text& days =
      ui::MakeLabel(card.object(), "days", "天", {.color = theme::kTextSoft, .wrap = false});
  ui::Place(days.object(), ui::Anchor::TopLeft, {40, 50}, {346, -26});
  Text& date = ui::MakeLabel(card.object(), "date", "",
                             {.size = theme::kBodySize, .bold = true, .wrap = false});
  ui::Place(date.object(), ui::Anchor::TopLeft, {360, 44}, {28, -112});
  Text& latitude =
      ui::MakeLabel(card.object(), "latitude", "",
                    {.size = theme::kBodySize, .color = theme::kAccent, .wrap = false});
  ui::Place(latitude.object(), ui::Anchor::TopLeft, {360, 44}, {28, -166});
  auto& counter = card.object().Add<Gavo_GongZhuan_DayNumber>();
  counter.time = kYear;
  counter.text = &count;
  auto& readout = card.object().Add<SeasonReadout>();
  readout.arm = orbit.arm;
  readout.point = orbit.point;
  readout.date = &date;
  readout.latitude = &latitude;

  Handle<Object> arm = orbit.arm;
  Animator& animator = AddLessonAnimation(main, script.main.seconds, [arm](Object&, float t) {
    SetYaw(arm, kMarchYaw - 360 * std::min(t / kYear, 1.f));
  });
  const lesson_ui::Subtitle words = lesson_ui::MakeSubtitle(canvas);
  Narrate(main, animator, script.main, words.box, words.text);
  lesson.gongzhuanAni = &main;
}

// The views the pupil works in: the orbit (idle and four seasons) and the day-and-night globe.
void BuildViews(Object& root, Gavo_GongZhuanControl& lesson) {
  Object& content = root.scene().Create("arObject", &root);
  lesson.arObject = &content;
  Orbit orbit = BuildOrbit(content, "jieqiObj", true);
  lesson.jieqiObj = orbit.root;
  lesson.rotateObj = orbit.arm;
  lesson.diZhou = orbit.lines;
  lesson.zhiSheGuangXian = orbit.rays;
  orbit.place->Add<SphereCollider>().radius = kEarth * 1.6f;  // easy to take hold of
  auto& drag = orbit.place->Add<Gavo_EarthMoveControl>();
  drag.target = orbit.arm;
  drag.centerPositon = orbit.sun;
  drag.sensiblity = 6;  // follows the finger within about a quarter of a second
  drag.chartUnit = kChartUnit;
  drag.SetEnabled(false);
  lesson.earthMove = &drag;
  Object& labels = PixelCanvas(*orbit.root, "seasonLabels");
  SeasonLabels(labels, orbit);

  Object& canvas = lesson_ui::Canvas(content, "viewsCanvas");
  lesson.jieqiUI = &BuildChart(canvas, lesson, orbit);
  drag.earth = lesson.moveObj;
  Object& pixels = PixelCanvas(content, "cityLabels");
  Object& spin = BuildDayNight(content, lesson, pixels);
  BuildDayNightPanel(canvas, lesson, spin);
  // The city labels belong to the globe's view, which waits until it is chosen.
  pixels.SetParent(lesson.zhouYeObj.get());
  lesson.zhouYeObj->SetActive(false);
  lesson.zhouYeUI->SetActive(false);
}

// Points the camera for the view shown: from above at the orbit, from the front at the globe.
class RevolutionViews : public Component {
 public:
  Handle<Gavo_GongZhuanControl> lesson;
  Handle<LessonView> view;

 protected:
  void OnLateFrame() override {
    if (!lesson || !view) return;
    const bool globe = lesson->zhouYeObj && lesson->zhouYeObj->activeInHierarchy();
    const Object* polar = globe ? lesson->zhouYeObj->Find("polarView") : nullptr;
    const bool chart = lesson->earthMove && lesson->earthMove->enabled();
    const int now = polar && polar->activeSelf() ? 3 : globe ? 2 : chart ? 1 : 0;
    if (now == shown_) return;
    shown_ = now;
    const View* views[] = {&kOrbitView, &kChartView, &kGlobeView, &kPolarView};
    view->Apply(*views[now]);
  }

 private:
  int shown_ = -1;
};

void BuildRevolutionModule(Object& root) {
  const LessonScript script = LoadLessonScript("revolution", 14, 48);
  auto& lesson = root.Add<Gavo_GongZhuanControl>();
  BuildViews(root, lesson);
  BuildIntro(root, lesson, script);
  BuildYear(root, lesson, script);
  BuildSidePanel(root, lesson);

  Object& title = lesson_ui::Canvas(root, "arUpRightUi");
  lesson_ui::MakeTitle(title, script.title);
  lesson.arUpRightUi = &title;

  Handle<Gavo_GongZhuanControl> self = &lesson;
  Object& back_canvas = lesson_ui::MakeEndButton(root, "backArBtn", [self] {
    if (!self) return;
    if (self->UIControler) self->UIControler->CloseAni();
    self->CloseAnimation();
  });
  lesson.backArBtn = &back_canvas;

  // The earth's night side must read as night: a dim ambient light for every view.
  root.Add<Globe_EnvironmentalLightControl>().intensity = kAmbient;
  lesson.litAmbient = kAmbient;
  auto& views = root.Add<RevolutionViews>();
  views.lesson = &lesson;
  views.view = &root.Add<LessonView>();
  root.Add<AlignToWorld>();
}

}  // namespace

void RegisterRevolutionLesson(World& world) {
  world.RegisterTemplate("Prefabs/Globe/Earth_GongZhuan", BuildRevolutionModule);
}

}  // namespace geo
