// The rotation lesson's module: "Prefabs/Globe/Earth_ZiZhuan".
#include <cmath>

#include "foundation/ui/theme.h"
#include "foundation/ui/widgets.h"
#include "models/globe/earth_model.h"
#include "models/host/lazy_mesh.h"
#include "models/lessons/lesson_clocks.h"
#include "models/lessons/lesson_common.h"
#include "models/lessons/lesson_modules.h"
#include "models/lessons/lesson_narration.h"
#include "models/lessons/lesson_scenery.h"
#include "models/lessons/lesson_ui.h"
#include "models/lessons/rotation_lesson.h"
#include "platform/motion/animator.h"
#include "platform/render/line_renderer.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/mesh_shapes.h"
#include "platform/scene/world.h"
#include "platform/ui/text.h"

namespace geo {
namespace {

constexpr float kTilt = 23.44f;          // degrees between the axis and the orbit's normal
constexpr float kIntroTurn = 12;         // seconds a turn in the intro, one day on its clock
constexpr float kTurn = 14;              // seconds a turn while the clocks run
constexpr float kBeijingMeridian = 120;  // Beijing time is the time of 120° E
// A clock enlarged 1.5 times about its middle grows a quarter of its height each way, which the
// gap leaves room for.
constexpr float kClockWidth = 330, kClockHeight = 92, kClockGap = 24;
// The scene turns so that the sun stands to the right and a little behind: the line between
// day and night shows as a curve, and the axis, leaning towards the viewer, leans to the right.
constexpr float kSceneYaw = -20;
constexpr float kColumnTop = theme::kMargin + theme::kTouch + theme::kGap;  // below the title

// The six clocks: the name shown, the place, and where the clock control writes its time.
struct City {
  const char* name;
  LonLat place;
  Handle<Text> Gavo_GongZhuanTimeControl::* clock;
};
const City kCities[] = {
    {"北京", {116.4f, 39.9f}, &Gavo_GongZhuanTimeControl::beijing},
    {"东京", {139.7f, 35.7f}, &Gavo_GongZhuanTimeControl::dongjing},
    {"悉尼", {151.2f, -33.9f}, &Gavo_GongZhuanTimeControl::xini},
    {"莫斯科", {37.6f, 55.8f}, &Gavo_GongZhuanTimeControl::mosike},
    {"伦敦", {-0.1f, 51.5f}, &Gavo_GongZhuanTimeControl::lundun},
    {"纽约", {-74.0f, 40.7f}, &Gavo_GongZhuanTimeControl::niuyue},
};

// Whether a city on the turning earth has the sun above its horizon, shown on its clock as a
// sun or a moon: what the pupil sees on the globe, beside what the clock says.
class CityDaylight : public Component {
 public:
  Handle<Object> sphere, sunlight;
  LonLat place;
  Handle<Image> icon;
  Handle<Text> state;
  bool daytime = false;

  bool Measure() const {
    if (!sphere || !sunlight) return false;
    const Vec3 up = sphere->transform().rotation() * OnSphere(place);
    return glm::dot(up, -sunlight->transform().forward()) > 0;
  }

 protected:
  void OnFrame() override {
    const bool now = Measure();
    if (shown_ && now == daytime) return;
    shown_ = true;
    daytime = now;
    if (icon) icon->SetSource({.path = now ? "Icons/sun" : "Icons/moon"});
    if (icon) icon->SetColor(now ? theme::kAccent : theme::kTextSoft);
    if (state) state->SetText(now ? "白天" : "黑夜");
  }

 private:
  bool shown_ = false;
};

Object& Marker(Object& sphere, LonLat place) {
  Object& dot = sphere.scene().Create("marker", &sphere);
  dot.transform().SetLocalPosition(OnSphere(place) * 1.005f);
  auto& renderer = dot.Add<MeshRenderer>();
  renderer.material = Material::Make(MaterialKind::Unlit);
  renderer.material->SetColor(theme::kAccent);
  dot.Add<LazyMesh>().data = UvSphere(8, 16, 0.022f);
  return dot;
}

// The earth leaning its north pole 23.44° towards the viewer, so the northern half shows.
Object& TiltFrame(Object& parent) {
  Object& frame = parent.scene().Create("tilt", &parent);
  frame.transform().SetLocalEulerAngles({-kTilt, 0, 0});
  return frame;
}

LineRenderer& AxisLine(Object& frame, float half) {
  return BuildLine(frame, "diZhou", {0, -half, 0}, {0, half, 0}, theme::kAccent, 3);
}

void BuildIdle(Object& root, Gavo_ZiZhuanControl& lesson) {
  Object& idle = root.scene().Create("arObject", &root);
  Object& earth =
      BuildEarth(root.scene(), {.tilt = kTilt, .turnSpeed = 8, .startLongitude = 105}, &idle);
  AxisLine(earth, 1.35f);
  lesson.arObject = &idle;
}

void BuildIntro(Object& root, Gavo_ZiZhuanControl& lesson, const LessonScript& script) {
  Scene& scene = root.scene();
  Object& intro = scene.Create("qianyanAni", &root);
  // Here the axis leans sideways, so the pupil sees its tilt; there is no sun to line up with.
  Object& frame = scene.Create("tilt", &intro);
  frame.transform().SetLocalEulerAngles({0, 0, -kTilt});
  TurningEarth earth = BuildTurningEarth(frame, 1, kBeijingMeridian);
  LineRenderer& axis = AxisLine(frame, 1.4f);

  // Shown with the intro: the title and a clock that runs one day a turn.
  Object& canvas = lesson_ui::Canvas(intro, "introCanvas");
  lesson_ui::MakeTitle(canvas, script.title);
  Image& card = ui::MakePanel(canvas, "dayCard");
  ui::Place(card.object(), ui::Anchor::Left, {360, 230}, {theme::kMargin, 0});
  Text& label = ui::MakeLabel(card.object(), "label", "自转一周",
                              {.color = theme::kTextSoft, .align = TextAlign::Centre});
  ui::Place(label.object(), ui::Anchor::Top, {300, 50}, {0, -24});
  Text& time = ui::MakeLabel(card.object(), "dayClock", "00:00",
                             {.size = 76, .bold = true, .align = TextAlign::Centre});
  ui::Place(time.object(), ui::Anchor::Center, {300, 90}, {0, -2});
  Text& hours = ui::MakeLabel(card.object(), "hours", "约24小时",
                              {.color = theme::kAccent, .align = TextAlign::Centre});
  ui::Place(hours.object(), ui::Anchor::Bottom, {300, 44}, {0, 22});
  auto& clock = card.object().Add<Gavo_ZiZhuan_DayTime>();
  clock.time = kIntroTurn;
  clock.timeAll = kIntroTurn;
  clock.text = &time;

  Handle<Object> spin = earth.spin, grow = &frame;
  Handle<LineRenderer> line = &axis;
  Animator& animator = AddLessonAnimation(intro, script.intro.seconds, [=](Object&, float t) {
    // It flies in for 3 s while turning one day every 12 s; then its axis grows out of it.
    if (grow) grow->transform().SetLocalScale(0.35f + 0.65f * SmoothStep(t / 3));
    if (spin) {
      spin->transform().SetLocalEulerAngles({0, 0, -360 * std::fmod(t, kIntroTurn) / kIntroTurn});
    }
    const float half = 1.4f * SmoothStep((t - 3) / 2);
    if (line) line->SetPoints({{0, -half, 0}, {0, half, 0}});
  });
  const lesson_ui::Subtitle words = lesson_ui::MakeSubtitle(canvas);
  Narrate(intro, animator, script.intro, words.box, words.text);
  lesson.qianyanAni = &intro;
}

// One city's clock: its time as the first child (what the top line mirrors), its name, and
// whether the sun is up there.
Object& ClockCard(Object& column, const City& city, int row, CityDaylight& daylight,
                  Gavo_ZiZhuanControl& lesson) {
  Button& card = ui::MakeButton(column, city.name, {});
  ui::Place(card.object(), ui::Anchor::TopLeft, {kClockWidth, kClockHeight},
            {0, -row * (kClockHeight + kClockGap)});
  card.object().rect()->pivot = {0, 0.5f};  // grows to the right and evenly up and down
  card.pressedScale = 1;                    // its own enlargement is the answer to a press
  card.object().rect()->anchoredPosition.y -= kClockHeight / 2;
  // The shared button's label is its first child: it becomes the time.
  Text& time = *ui::LabelOf(card);
  time.object().name = "time";
  time.SetText("06:00");
  time.fontSize = 40;
  time.bold = true;
  time.alignment = TextAlign::Left;
  ui::Fill(time.object(), 24, 0, 150, 0);
  Text& name = ui::MakeLabel(card.object(), "city", city.name,
                             {.size = theme::kSmallSize, .color = theme::kTextSoft, .wrap = false});
  ui::Place(name.object(), ui::Anchor::Right, {96, 40}, {-60, 14});
  Text& state = ui::MakeLabel(card.object(), "state", "",
                              {.size = 22, .color = theme::kTextSoft, .wrap = false});
  ui::Place(state.object(), ui::Anchor::Right, {96, 30}, {-60, -20});
  Image& icon = ui::MakeIcon(card.object(), "sunOrMoon", "Icons/sun", theme::kAccent);
  ui::Place(icon.object(), ui::Anchor::Right, {40, 40}, {-16, 0});
  daylight.icon = &icon;
  daylight.state = &state;
  card.object().Add<LessonTag>().tag = "city_other";
  Handle<Gavo_ZiZhuanControl> self = &lesson;
  Handle<Object> chosen = &card.object();
  card.onClick.Add([self, chosen] {
    if (self && chosen) self->MagnifyCityTimeText(*chosen);
  });
  return card.object();
}

void BuildRotation(Object& root, Gavo_ZiZhuanControl& lesson, const LessonScript& script) {
  Scene& scene = root.scene();
  Object& main = scene.Create("zizhuanAni", &root);
  main.transform().SetLocalEulerAngles({0, kSceneYaw, 0});
  // The sun to the right, far off: its light comes in parallel, and the line between day and
  // night stands still while the earth turns under it.
  Object& sunlight = BuildSunlight(main, {-1, 0, 0});
  Object& sun = BuildLessonSun(main, 0.5f, 0, false);
  sun.transform().SetLocalPosition({4.2f, 0, 0});
  for (int i = -2; i <= 2; ++i) {
    BuildLine(main, "sunray", {2.9f, i * 0.3f, 0}, {1.3f, i * 0.3f, 0}, Color{1, 0.85f, 0.4f, 0.5f},
              2);
  }
  LineRenderer& terminator = BuildCircle(main, "chenHunXian", 1.01f, Color{1, 0.9f, 0.6f, 0.8f}, 2);
  terminator.object().transform().SetLocalEulerAngles({0, 0, 90});  // across the sun's line

  Object& frame = TiltFrame(main);
  TurningEarth earth = BuildTurningEarth(frame, 1, kBeijingMeridian);
  AxisLine(frame, 1.4f);
  // Beijing's noon comes when 120° E faces the sun: the earth starts with 120° E at the dawn
  // line, 06:00 in Beijing.
  auto& clocks = earth.spin->Add<Gavo_GongZhuanTimeControl>();
  clocks.startHour = 6;
  clocks.startMin = 0;

  Object& canvas = lesson_ui::Canvas(main, "rotationCanvas");
  Object& column = ui::Child(canvas, "clocks");
  ui::Place(column, ui::Anchor::TopLeft, {kClockWidth, 6 * kClockHeight},
            {theme::kMargin, -kColumnTop});
  Object* beijing = nullptr;
  for (int row = 0; row < 6; ++row) {
    const City& city = kCities[row];
    Marker(*earth.sphere, city.place);
    auto& daylight = column.Add<CityDaylight>();
    daylight.sphere = earth.sphere;
    daylight.sunlight = &sunlight;
    daylight.place = city.place;
    Object& card = ClockCard(column, city, row, daylight, lesson);
    clocks.*city.clock = card.child(0).Get<Text>();
    if (row == 0) beijing = &card;
  }

  // The chosen city at the top: its name and its time, Beijing's to begin with.
  Image& top = ui::MakePanel(canvas, "topCity");
  ui::Place(top.object(), ui::Anchor::Top, {460, 96}, {0, -theme::kMargin});
  Text& top_name = ui::MakeLabel(
      top.object(), "topText", "北京",
      {.size = theme::kHeadingSize, .bold = true, .align = TextAlign::Right, .wrap = false});
  ui::Place(top_name.object(), ui::Anchor::Left, {190, 80}, {24, 0});
  Text& top_time =
      ui::MakeLabel(top.object(), "topTextTime", "06:00",
                    {.size = 52, .color = theme::kAccent, .bold = true, .wrap = false});
  ui::Place(top_time.object(), ui::Anchor::Right, {200, 80}, {-24, 0});
  lesson.topText = &top_name;
  lesson.topTextTime = &top_time;
  lesson.topCityTime = beijing->child(0).Get<Text>();

  Handle<Object> spin = earth.spin;
  Animator& animator = AddLessonAnimation(main, script.main.seconds, [spin](Object&, float t) {
    // Eastward: the angle falls, one turn every 14 s.
    const float turned = 360 * std::fmod(t, kTurn) / kTurn;
    if (spin) spin->transform().SetLocalEulerAngles({0, 0, turned == 0 ? 0 : 360 - turned});
  });
  const lesson_ui::Subtitle words = lesson_ui::MakeSubtitle(canvas);
  Narrate(main, animator, script.main, words.box, words.text);
  lesson.zizhuanAni = &main;
}

void BuildControls(Object& root, Gavo_ZiZhuanControl& lesson, const LessonScript& script) {
  Object& card_canvas = lesson_ui::Canvas(root, "arUpRightUi");
  lesson_ui::Card card = lesson_ui::MakeLessonCard(
      card_canvas, script.title, "地球绕地轴自西向东转动，带来昼夜交替，也让各地的时间不同。",
      "播放动画");
  Handle<Gavo_ZiZhuanControl> self = &lesson;
  card.start->onClick.Add([self] {
    if (self) self->OpenAnimation();
  });
  lesson.arUpRightUi = &card_canvas;

  Object& back_canvas = lesson_ui::MakeEndButton(root, "backArBtn", [self] {
    if (self) self->CloseAnimation();
  });
  lesson.backArBtn = &back_canvas;
}

void BuildRotationModule(Object& root) {
  const LessonScript script = LoadLessonScript("rotation", 12.5f, 42);
  auto& lesson = root.Add<Gavo_ZiZhuanControl>();
  BuildIdle(root, lesson);
  BuildIntro(root, lesson, script);
  BuildRotation(root, lesson, script);
  BuildControls(root, lesson, script);
  root.Add<AlignToWorld>();
}

}  // namespace

void RegisterRotationLesson(World& world) {
  world.RegisterTemplate("Prefabs/Globe/Earth_ZiZhuan", BuildRotationModule);
}

}  // namespace geo
