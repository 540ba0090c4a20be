// The climate lesson's module: "Prefabs/Globe/Earth_Climate".
#include <cmath>
#include <map>

#include "fmt/format.h"
#include "foundation/ui/demo_carousel.h"
#include "foundation/ui/theme.h"
#include "foundation/ui/widgets.h"
#include "models/climate/climate_book.h"
#include "models/climate/climate_chart.h"
#include "models/climate/climate_lesson.h"
#include "models/climate/climate_modules.h"
#include "models/climate/climate_quiz.h"
#include "models/globe/earth_model.h"
#include "models/globe/globe_atlas.h"
#include "models/globe/surface_tint.h"
#include "models/host/lazy_mesh.h"
#include "models/lessons/lesson_common.h"
#include "models/lessons/lesson_narration.h"
#include "models/lessons/lesson_ui.h"
#include "models/practice/lesson_video.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "platform/motion/animator.h"
#include "platform/picture/picture.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/mesh_shapes.h"
#include "platform/scene/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text.h"

namespace geo {
namespace {

constexpr float kShellRadius = 1.006f;  // the regions' shells, just over the earth
constexpr int kMapWidth = 1440, kMapHeight = 720;
constexpr float kChartWidth = 600, kChartHeight = 560;
constexpr float kPlotWidth = 432, kPlotHeight = 250;  // inside the chart card
constexpr float kChartTop = 240;                      // below the host's buttons
constexpr float kChartRight = 110;                    // clear of the globe card's arrow
constexpr float kCardWidth = 300, kCardHeight = 104;  // a carousel card
constexpr float kCarouselY = 150;                     // above the globe's menu
constexpr float kAnswerWidth = 290, kAnswerGap = 16;
constexpr int kAnswerColumns = 4;
constexpr float kQuizWidth = kAnswerColumns * kAnswerWidth + (kAnswerColumns - 1) * kAnswerGap + 64;

// Each cell of the world map: the index of its climate type in the book, or -1 for the sea.
// Made once, on the worker thread, from the atlases that the module loaded on the main one. Never
// freed: a worker may still be painting from it while the program ends.
const std::vector<int>& ClimateGrid() {
  static const std::vector<int>& grid = *new std::vector<int>([] {
    const ClimateBook& book = SharedClimateBook();
    const CountryAtlas& atlas = CountryAtlas::Shared();
    const PlateAtlas& plates = PlateAtlas::Shared();
    std::vector<const AtlasCountry*> all;
    for (const AtlasCountry& country : atlas.countries()) all.push_back(&country);
    const CoverMask land = CountriesMask(all, kMapWidth, kMapHeight);
    std::vector<int> cells(size_t(kMapWidth) * kMapHeight, -1);
    for (int y = 0; y < kMapHeight; ++y) {
      for (int x = 0; x < kMapWidth; ++x) {
        const LonLat place = land.Centre(x, y);
        // Antarctica is land where no ocean reaches, south of 60° S.
        const bool ground = land.covered(x, y) || (place.lat < -60 && plates.OceanAt(place) < 0);
        if (!ground) continue;
        const std::string key = book.KeyAt(place);
        for (size_t i = 0; i < book.types.size() && !key.empty(); ++i) {
          if (book.types[i].key == key) cells[size_t(y) * kMapWidth + x] = static_cast<int>(i);
        }
      }
    }
    return cells;
  }());
  return grid;
}

// The land of the chosen types in their colours, see-through elsewhere, each edged a little
// lighter where it meets another type or the sea.
Picture PaintTypes(const std::map<int, Color>& chosen) {
  const std::vector<int>& grid = ClimateGrid();
  Picture picture(kMapWidth, kMapHeight, Color::White().WithAlpha(0));
  auto at = [&](int x, int y) {
    if (y < 0 || y >= kMapHeight) return -2;
    return grid[size_t(y) * kMapWidth + (x + kMapWidth) % kMapWidth];
  };
  for (int y = 0; y < kMapHeight; ++y) {
    for (int x = 0; x < kMapWidth; ++x) {
      const int type = at(x, y);
      auto found = chosen.find(type);
      if (found == chosen.end()) continue;
      const bool edge = at(x - 1, y) != type || at(x + 1, y) != type || at(x, y - 1) != type ||
                        at(x, y + 1) != type;
      const Color c = found->second;
      picture.Set(x, y,
                  edge ? Color{c.r * 0.6f + 0.4f, c.g * 0.6f + 0.4f, c.b * 0.6f + 0.4f, 1}
                       : c.WithAlpha(0.82f));
    }
  }
  return picture;
}

std::map<int, Color> TypesNamed(const ClimateBook& book, const std::vector<std::string>& keys) {
  std::map<int, Color> chosen;
  for (size_t i = 0; i < book.types.size(); ++i) {
    for (const std::string& key : keys) {
      if (book.types[i].key == key) chosen[static_cast<int>(i)] = book.types[i].color;
    }
  }
  return chosen;
}

// A see-through shell over the earth that shows the types' land once painted.
Object& RegionShell(Object& earth, const std::string& name, std::map<int, Color> chosen,
                    Color flash) {
  Object& shell = earth.scene().Create(name, &earth);
  auto& renderer = shell.Add<MeshRenderer>();
  renderer.material = Material::Make(MaterialKind::Unlit);
  renderer.material->SetColor(Color::White().WithAlpha(0));  // clear until painted
  renderer.material->SetState({.depth_test = true,
                               .depth_write = false,
                               .blend = BlendMode::Alpha,
                               .cull = CullMode::Back});
  renderer.sortingOrder = 2;  // over the clouds and the air
  shell.Add<LazyMesh>().data = UvSphere(48, 96, kShellRadius);
  auto& region = shell.Add<ClimateRegion>();
  region.color = flash;
  region.paint = [chosen = std::move(chosen)] { return PaintTypes(chosen); };
  return shell;
}

// The plain earth, still and upright (the globe's own root turns it), facing Africa and Asia.
Object& StillEarth(Object& parent, float longitude) {
  Object& axis =
      BuildEarth(parent.scene(), {.tilt = 0, .turnSpeed = 0, .startLongitude = longitude}, &parent);
  return *axis.Find("Earth");
}

Text& Label(Object& parent, const std::string& name, const std::string& text, float size,
            Color color, TextAlign align = TextAlign::Centre, bool bold = false) {
  return ui::MakeLabel(parent, name, text,
                       {.size = size, .color = color, .bold = bold, .align = align, .wrap = false});
}

// A thin rectangle of the colour, from the plot's bottom-left corner.
Image& PlotRect(Object& plot, const std::string& name, Color color, Vec2 at, Vec2 size,
                Vec2 pivot = {0, 0}) {
  Object& object = ui::Child(plot, name);
  RectTransform& rect = *object.rect();
  rect.anchorMin = rect.anchorMax = {0, 0};
  rect.pivot = pivot;
  rect.sizeDelta = size;
  rect.anchoredPosition = at;
  Image& image = object.Add<Image>();
  image.color = color;
  image.raycastTarget = false;
  return image;
}

// The chart card: the place, the climate, the axes with their units, the bars and the curve.
ClimateChart& BuildChart(Object& canvas) {
  Image& card = ui::MakePanel(canvas, "climateHistogram");
  ui::Place(card.object(), ui::Anchor::TopRight, {kChartWidth, kChartHeight},
            {-kChartRight, -kChartTop});
  Object& root = card.object();
  auto& chart = root.Add<ClimateChart>();
  chart.title =
      &Label(root, "place", "", theme::kHeadingSize, theme::kText, TextAlign::Centre, true);
  ui::Place(chart.title->object(), ui::Anchor::Top, {kChartWidth - 48, 56}, {0, -20});
  chart.subtitle =
      &Label(root, "climate", "", theme::kBodySize, theme::kAccent, TextAlign::Centre, true);
  ui::Place(chart.subtitle->object(), ui::Anchor::Top, {kChartWidth - 48, 44}, {0, -76});

  Object& plot = ui::Child(root, "plot");
  ui::Place(plot, ui::Anchor::BottomLeft, {kPlotWidth, kPlotHeight}, {84, 130});
  chart.plotWidth = kPlotWidth;
  chart.plotHeight = kPlotHeight;
  // The axes: temperature on the left, −30 to 40 °C; precipitation on the right, to 600 mm.
  PlotRect(plot, "floor", theme::kTextSoft, {0, 0}, {kPlotWidth, 2});
  PlotRect(plot, "leftAxis", theme::kChartTemperature, {0, 0}, {2, kPlotHeight});
  PlotRect(plot, "rightAxis", theme::kChartRain, {kPlotWidth - 2, 0}, {2, kPlotHeight});
  PlotRect(plot, "zero", theme::kTextSoft.WithAlpha(0.4f),
           {0, ClimateChart::TemperatureHeight(0) * kPlotHeight}, {kPlotWidth, 1});
  for (int celsius : {-30, -10, 10, 30}) {
    const float y = ClimateChart::TemperatureHeight(static_cast<float>(celsius)) * kPlotHeight;
    Text& tick = Label(plot, "t" + std::to_string(celsius), std::to_string(celsius), 24,
                       theme::kChartTemperature, TextAlign::Right);
    tick.object().rect()->anchorMin = tick.object().rect()->anchorMax = {0, 0};
    tick.object().rect()->pivot = {1, 0.5f};
    tick.object().rect()->sizeDelta = {64, 30};
    tick.object().rect()->anchoredPosition = {-8, y};
  }
  for (int mm : {0, 200, 400, 600}) {
    Text& tick = Label(plot, "p" + std::to_string(mm), std::to_string(mm), 24, theme::kChartRain,
                       TextAlign::Left);
    tick.object().rect()->anchorMin = tick.object().rect()->anchorMax = {0, 0};
    tick.object().rect()->pivot = {0, 0.5f};
    tick.object().rect()->sizeDelta = {64, 30};
    tick.object().rect()->anchoredPosition = {kPlotWidth + 8, mm / 600.f * kPlotHeight};
  }
  Text& celsius = Label(plot, "unitC", "气温/°C", 24, theme::kChartTemperature, TextAlign::Left);
  ui::Place(celsius.object(), ui::Anchor::TopLeft, {200, 30}, {-60, 40});
  Text& millimetres = Label(plot, "unitMm", "降水量/mm", 24, theme::kChartRain, TextAlign::Right);
  ui::Place(millimetres.object(), ui::Anchor::TopRight, {200, 30}, {64, 40});
  const float step = kPlotWidth / 12;
  for (int m = 0; m < 12; ++m) {
    Text& month =
        Label(plot, "m" + std::to_string(m + 1), std::to_string(m + 1), 24, theme::kTextSoft);
    month.object().rect()->anchorMin = month.object().rect()->anchorMax = {0, 0};
    month.object().rect()->pivot = {0.5f, 1};
    month.object().rect()->sizeDelta = {step, 30};
    month.object().rect()->anchoredPosition = {(m + 0.5f) * step, -6};
  }
  Text& months = Label(plot, "unitMonth", "月", 24, theme::kTextSoft);
  ui::Place(months.object(), ui::Anchor::BottomRight, {40, 30}, {44, -36});

  // The bars, grown by TX_JiangShuiLiang through their heights.
  Object& bars = ui::Child(plot, "jiangshuizhuzi");
  ui::Fill(bars);
  auto& heights = bars.Add<PrecipitationBars>();
  heights.fullHeight = kPlotHeight;
  for (int m = 0; m < 12; ++m) {
    Image& bar = PlotRect(bars, "bar" + std::to_string(m + 1), theme::kChartRain.WithAlpha(0.85f),
                          {(m + 0.18f) * step, 0}, {step * 0.64f, 0});
    heights.bars[m] = &bar;
  }
  auto& grow = root.Add<TX_JiangShuiLiang>();
  grow.jiangshuizhuzi = &bars;
  grow.isrun = true;
  chart.bars = &grow;

  // The temperature curve over the bars.
  Object& curve = ui::Child(plot, "curve");
  ui::Fill(curve);
  for (int m = 0; m < 11; ++m) {
    PlotRect(curve, "line" + std::to_string(m), theme::kChartTemperature, {0, 0}, {step, 5},
             {0.5f, 0.5f});
  }
  for (int m = 0; m < 12; ++m) {
    Image& dot = PlotRect(curve, "dot" + std::to_string(m), theme::kChartTemperature, {0, 0},
                          {14, 14}, {0.5f, 0.5f});
    dot.SetRadius(7);
  }
  chart.curve = &curve;

  chart.summary = &ui::MakeLabel(root, "summary", "",
                                 {.size = theme::kSmallSize,
                                  .color = theme::kText,
                                  .align = TextAlign::Centre,
                                  .lineSpacing = 1.2f});
  ui::Place(chart.summary->object(), ui::Anchor::Bottom, {kChartWidth - 48, 80}, {0, 14});
  return chart;
}

// The climate display: one state per type, each putting its city's chart up as it begins; a
// trigger named after the key goes to it. `about` follows the type's line.
Animator& DisplayAnimator(Object& chart_object, ClimateChart& chart, Handle<Text> about) {
  const ClimateBook& book = SharedClimateBook();
  AnimatorController controller;
  Handle<ClimateChart> face = &chart;
  for (const ClimateType& type : book.types) {
    const std::string key = type.key;
    controller.State(key,
                     AnimationClip::Function(key, 0.5f, true, [face, about, key](Object&, float) {
                       const ClimateBook& shared = SharedClimateBook();
                       const ClimateType* shown = shared.Type(key);
                       const CityNormals* city = shown ? shared.City(shown->city) : nullptr;
                       if (!face || !shown || !city || face->shown == key) return;
                       face->Show(*shown, *city);
                       if (about) about->SetText(shown->about);
                     }));
    controller.Parameter(key, ParameterType::Trigger);
    // From any state, itself too: a trigger for the type on show is used up, not left set to
    // pull the display back later.
    controller.Transition({.to = key, .conditions = {Condition::Trigger(key)}, .to_self = true});
  }
  if (!book.order.empty()) controller.Default(book.order.front());
  Animator& animator = chart_object.Add<Animator>();
  animator.SetController(std::move(controller));
  return animator;
}

// The carousel of types along the bottom, with arrows; the first in the book's order starts
// in the middle.
UI_Control_ScrollFlow& BuildCarousel(Object& canvas, Text& title) {
  const ClimateBook& book = SharedClimateBook();
  Object& root = ui::Child(canvas, "climateScroll");
  ui::Place(root, ui::Anchor::Bottom, {1240, kCardHeight + 24}, {0, kCarouselY});
  Image& area = root.Add<Image>();
  area.color = Color::Clear();  // takes the drags over the whole row
  auto& carousel = root.Add<UI_Control_ScrollFlow>();
  carousel.Rect = &root;
  carousel.Width = 620;
  carousel.PositionCurve = ui::DemoPositionCurve();
  carousel.ScaleCurve = ui::DemoScaleCurve();
  carousel.ApaCurve = ui::DemoApaCurve();
  Object& holder = ui::Child(root, "cards");
  ui::Fill(holder);
  // The slots start at 0.1 and step by 0.2: the third card stands in the middle.
  const int n = static_cast<int>(book.order.size());
  for (int i = 0; i < n; ++i) {
    const ClimateType* type = book.Type(book.order[(i - 2 + n) % n]);
    Object& card = ui::Child(holder, type->key);
    ui::Place(card, ui::Anchor::Center, {kCardWidth, kCardHeight});
    Image& face = card.Add<Image>();
    face.color = theme::kControl;
    face.SetRadius(theme::kSmallCorner);
    // The label is the first child, which the carousel fades with the card.
    Text& label =
        Label(card, "label", type->name, theme::kBodySize, theme::kText, TextAlign::Centre, true);
    ui::Fill(label.object(), 12, 0, 12, 0);
    card.Add<UI_Control_ScrollFlow_Item>().m_name = type->name;
  }
  Handle<UI_Control_ScrollFlow> self = &carousel;
  auto arrow = [&](const char* name, ui::Anchor anchor, const char* icon, float step, float x) {
    Button& button = ui::MakeButton(root, name, {.icon = icon, .kind = ui::ButtonKind::Round});
    ui::Place(button.object(), anchor, {theme::kTouch, theme::kTouch}, {x, 0});
    button.onClick.Add([self, step] {
      if (self && !self->_anim && !self->dragging()) self->AnimToEnd(step);
    });
  };
  arrow("btn_Previous", ui::Anchor::Left, "Icons/chevron-left", carousel.AddValue, -56);
  arrow("btn_Next", ui::Anchor::Right, "Icons/chevron-right", -carousel.AddValue, 56);
  auto& manager = root.Add<UI_Control_ScrollManager>();
  manager.scroll = &carousel;
  manager.title = &title;
  return carousel;
}

// The quiz's panel: the counter and the arrows, the answer found, and one button a type.
Object& BuildQuizPanel(Object& parent, Handle<Gavo_ClimateControl> lesson) {
  const ClimateBook& book = SharedClimateBook();
  const int rows = (static_cast<int>(book.order.size()) + kAnswerColumns - 1) / kAnswerColumns;
  const float height = 120 + rows * (theme::kTouch + kAnswerGap) + 16;
  Image& panel = ui::MakePanel(parent, "climateUI");
  ui::Place(panel.object(), ui::Anchor::Bottom, {kQuizWidth, height});
  Object& root = panel.object();
  auto& quiz = root.Add<Gavo_ClimateHuDongControl>();
  quiz.climateAim = lesson ? lesson->anim : Handle<Animator>();
  auto& source = root.Add<AudioSource>();
  source.playOnAwake = false;
  quiz.clip_Correct = LoadAudioClip("Audios/Sounds/Right");
  quiz.clip_Error = LoadAudioClip("Audios/Sounds/Wrong");

  Handle<Gavo_ClimateHuDongControl> self = &quiz;
  Button& previous =
      ui::MakeButton(root, "btn_Last", {.label = "上一题", .icon = "Icons/chevron-left"});
  ui::Place(previous.object(), ui::Anchor::TopLeft, {190, theme::kTouch}, {32, -20});
  previous.onClick.Add([self] {
    if (self) self->ChangeClimate(false);
  });
  Text& number = Label(root, "text_Number", "1/10", theme::kHeadingSize, theme::kText,
                       TextAlign::Centre, true);
  ui::Place(number.object(), ui::Anchor::TopLeft, {120, theme::kTouch}, {232, -20});
  Button& next =
      ui::MakeButton(root, "btn_NextQuestion", {.label = "下一题", .icon = "Icons/chevron-right"});
  ui::Place(next.object(), ui::Anchor::TopLeft, {190, theme::kTouch}, {362, -20});
  next.onClick.Add([self] {
    if (self) self->ChangeClimate(true);
  });
  Text& answer =
      Label(root, "text_Answer", "", theme::kHeadingSize, theme::kRight, TextAlign::Centre, true);
  ui::Place(answer.object(), ui::Anchor::Top, {420, theme::kTouch}, {150, -20});
  Button& close = ui::MakeButton(root, "btn_EndQuiz", {.label = "结束练习", .icon = "Icons/x"});
  ui::Place(close.object(), ui::Anchor::TopRight, {220, theme::kTouch}, {-32, -20});
  close.onClick.Add([lesson] {
    if (lesson) lesson->CloseInteraction();
  });
  quiz.text_Number = &number;
  quiz.text_Answer = &answer;

  // The one wrong mark, moved onto the button pressed.
  Object& wrong = ui::Child(root, "errorEffect");
  ui::Fill(wrong);
  Image& ring = wrong.Add<Image>();
  ring.color = theme::kWrong.WithAlpha(0.25f);
  ring.borderWidth = 4;
  ring.borderColor = theme::kWrong;
  ring.SetRadius(theme::kSmallCorner);
  ring.raycastTarget = false;
  Image& cross = ui::MakeIcon(wrong, "cross", "Icons/x", theme::kWrong);
  ui::Place(cross.object(), ui::Anchor::Right, {36, 36}, {-14, 0});
  cross.raycastTarget = false;
  wrong.SetActive(false);

  Object& menu = ui::Child(root, "btnMenu");
  ui::Place(menu, ui::Anchor::Top, {kQuizWidth - 64, rows * (theme::kTouch + kAnswerGap)},
            {0, -124});
  for (size_t i = 0; i < book.order.size(); ++i) {
    const ClimateType* type = book.Type(book.order[i]);
    Button& button =
        ui::MakeButton(menu, type->key, {.label = type->name, .textSize = theme::kBodySize});
    const int row = static_cast<int>(i) / kAnswerColumns,
              column = static_cast<int>(i) % kAnswerColumns;
    ui::Place(button.object(), ui::Anchor::TopLeft, {kAnswerWidth, theme::kTouch},
              {column * (kAnswerWidth + kAnswerGap), -row * (theme::kTouch + kAnswerGap)});
    Image& tick = ui::MakeIcon(button.object(), "Image_Correct", "Icons/check", theme::kText);
    ui::Place(tick.object(), ui::Anchor::Right, {36, 36}, {-14, 0});
    tick.raycastTarget = false;
    tick.object().SetActive(false);
    auto& answer_button = button.object().Add<Gavo_ClimateHuDongBtnControl>();
    answer_button.str_Answer = type->key;
    answer_button.errorEffect = &wrong;
    answer_button.color_Normal = theme::kControl;
    answer_button.color_HighLight = theme::kRight;
    quiz.climate_List.push_back(type->key);
  }
  quiz.btnMenu = &menu;
  return root;
}

void BuildIdle(Object& root, Gavo_ClimateControl& lesson, const LessonScript& script) {
  const ClimateBook& book = SharedClimateBook();
  Scene& scene = root.scene();
  Object& idle = scene.Create("idle", &root);
  Object& earth = StillEarth(idle, 40);
  for (const ClimateType& type : book.types) {
    Object& shell = RegionShell(earth, type.key, TypesNamed(book, {type.key}), type.color);
    shell.SetActive(false);
    lesson.climateRegions.push_back(&shell);
  }
  lesson.idle = &idle;

  // The chart beside the globe, with the idle content: the quiz shows it too.
  Object& chart_canvas = lesson_ui::Canvas(idle, "chartCanvas");
  ClimateChart& chart = BuildChart(chart_canvas);
  lesson.climateHistogram = &chart.object();

  // The card, the carousel and the title: put away while the animation or the quiz runs.
  Object& panel = lesson_ui::Canvas(root, "upRightPanel");
  Text& title = lesson_ui::MakeTitle(panel, "");
  lesson_ui::Card card = lesson_ui::MakeLessonCard(panel, script.title, "", "播放动画");
  Handle<Gavo_ClimateControl> self = &lesson;
  card.start->onClick.Add([self] {
    if (self) self->OpenAimation();
  });
  lesson.openAimBtn = &card.start->object();
  Text* about = card.card->Find("about")->Get<Text>();
  Button& quiz =
      ui::MakeButton(panel, "btn_Quiz", {.label = "气候练习", .icon = "Icons/lightbulb"});
  // Above the card, where the carousel leaves room.
  ui::Place(quiz.object(), ui::Anchor::Left, {250, theme::kTouch},
            {theme::kMargin, 215 + theme::kGap + theme::kTouch / 2});
  quiz.onClick.Add([self] {
    if (self) self->ShowInteractionModle();
  });
  Button& video = ui::MakeButton(panel, "btn_Video", {.label = "看视频", .icon = "Icons/play"});
  ui::Place(video.object(), ui::Anchor::Left, {250, theme::kTouch},
            {theme::kMargin + 270, 215 + theme::kGap + theme::kTouch / 2});
  lesson.upRightPanel = &panel;
  BuildCarousel(panel, title);
  lesson.anim = &DisplayAnimator(chart.object(), chart, about);

  // The lesson video, over everything while it is open.
  Object& video_canvas = lesson_ui::Canvas(root, "videoCanvas");
  video_canvas.Get<geo::Canvas>()->sortingOrder = 4;
  Object& player = BuildLessonVideoPanel(
      video_canvas, {.path = "Movies/Lessons/climate_types.mp4", .title = "热带的几种气候"});
  video_canvas.SetActive(false);
  Handle<Object> shown = &video_canvas;
  video.onClick.Add([shown] {
    if (shown) shown->SetActive(true);
  });
  if (Button* close =
          player.Find("btn_CloseVideo") ? player.Find("btn_CloseVideo")->Get<Button>() : nullptr) {
    close->onClick.Add([shown] {
      if (shown) shown->SetActive(false);
    });
  }
}

void BuildInteraction(Object& root, Gavo_ClimateControl& lesson) {
  Object& canvas = lesson_ui::Canvas(root, "Interaction");
  // Left of the chart, above the globe's menu.
  Object& holder = ui::Child(canvas, "UICanvas");
  ui::Fill(holder, 0, 80,
           kChartWidth * Gavo_ClimateControl::kQuizChartScale + kChartRight + theme::kMargin, 0);
  lesson.Interaction = &canvas;
  lesson.UICanvas = &holder;
  Handle<Gavo_ClimateControl> self = &lesson;
  lesson.climateUI = [self](Object& parent) -> Object& { return BuildQuizPanel(parent, self); };
  canvas.SetActive(false);
}

// The whole map of the types on a shell, or the chosen ones.
Object& MapShell(Object& earth, const char* name, const std::vector<std::string>& keys) {
  const ClimateBook& book = SharedClimateBook();
  std::vector<std::string> all = keys;
  if (all.empty()) {
    for (const ClimateType& type : book.types) all.push_back(type.key);
  }
  Object& shell = RegionShell(earth, name, TypesNamed(book, all), Color::White());
  return shell;
}

// 0 before `from`, up to 1 over 1.5 s, and down again over the second after `to`.
float Window(float t, float from, float to) {
  if (t < from) return 0;
  if (t < to) return SmoothStep((t - from) / 1.5f);
  return std::max(0.f, 1 - (t - to));
}

void FadeShell(Handle<Object>& shell, float alpha) {
  if (!shell) return;
  auto* region = shell->Get<ClimateRegion>();
  if (Material* m = region ? region->material() : nullptr; m && region->painted()) {
    m->SetColor(Color::White().WithAlpha(alpha));
  }
}

// The intro: the earth turning with every type on it, under the lesson's title.
void BuildIntro(Object& root, Gavo_ClimateControl& lesson, const LessonScript& script) {
  Object& intro = root.scene().Create("qianyanAni", &root);
  Object& earth = StillEarth(intro, 20);
  Handle<Object> all = &MapShell(earth, "allTypes", {});
  Handle<Object> spin = earth.parent();
  Object& canvas = lesson_ui::Canvas(intro, "introCanvas");
  lesson_ui::MakeTitle(canvas, script.title);
  Animator& animator =
      AddLessonAnimation(intro, script.intro.seconds, [=](Object&, float t) mutable {
        if (spin) spin->transform().SetLocalEulerAngles({0, -12 * t, 0});
        FadeShell(all, SmoothStep(t / 2));
      });
  const lesson_ui::Subtitle words = lesson_ui::MakeSubtitle(canvas);
  Narrate(intro, animator, script.intro, words.box, words.text);
  intro.SetActive(false);
  lesson.qianyanAni = &intro;
}

// The main animation: latitude, then land and sea, then terrain on the globe; then how to read
// a chart, on Beijing's.
void BuildMain(Object& root, Gavo_ClimateControl& lesson, const LessonScript& script) {
  Scene& scene = root.scene();
  Object& main = scene.Create("aim", &root);
  Object& earth = StillEarth(main, 60);
  Handle<Object> zones = &MapShell(earth, "latitudeZones", {});
  Handle<Object> coast =
      &MapShell(earth, "landAndSea", {"wendaihaiyang", "wendaidalu", "wendaijifeng"});
  Handle<Object> terrain = &MapShell(earth, "terrain", {"gaoyuanshandi"});
  Handle<Object> spin = earth.parent();

  Object& canvas = lesson_ui::Canvas(main, "aimCanvas");
  Text& step = lesson_ui::MakeTitle(canvas, "");
  ClimateChart& chart = BuildChart(canvas);
  chart.object().name = "readingChart";
  Handle<ClimateChart> reading = &chart;
  Handle<Text> heading = &step;
  const ClimateBook& book = SharedClimateBook();
  const ClimateType* beijing_type = book.Type("wendaijifeng");
  const CityNormals* beijing = beijing_type ? book.City(beijing_type->city) : nullptr;
  // What each part of the animation shows: its heading and from when, in seconds.
  struct Part {
    float from;
    const char* heading;
  };
  static const Part kParts[] = {{0, "气温和降水"}, {8, "纬度位置"},      {16, "海陆位置"},
                                {24, "地形"},      {32, "读气候资料图"}, {48, "判断气候类型"}};
  Animator& animator = AddLessonAnimation(main, script.main.seconds, [=](Object&, float t) mutable {
    const char* now = kParts[0].heading;
    for (const Part& part : kParts) {
      if (t >= part.from) now = part.heading;
    }
    if (heading && heading->text != now) heading->SetText(now);
    if (spin) spin->transform().SetLocalEulerAngles({0, -30 - 6 * t, 0});
    // Latitude: every type, as bands from the equator to the poles.
    FadeShell(zones, Window(t, 8, 16));
    FadeShell(coast, Window(t, 16, 24));
    FadeShell(terrain, Window(t, 24, 32));
    if (reading) {
      const bool on = t >= 32;
      if (reading->object().activeSelf() != on) reading->object().SetActive(on);
      if (on && beijing && beijing_type && reading->shown.empty())
        reading->Show(*beijing_type, *beijing);
      if (!on) reading->shown.clear();
    }
  });
  chart.object().SetActive(false);
  const lesson_ui::Subtitle words = lesson_ui::MakeSubtitle(canvas);
  Narrate(main, animator, script.main, words.box, words.text);
  main.SetActive(false);
  lesson.aim = &main;
}

void BuildControls(Object& root, Gavo_ClimateControl& lesson) {
  Handle<Gavo_ClimateControl> self = &lesson;
  Object& back_canvas = lesson_ui::MakeEndButton(root, "backBtn", [self] {
    if (self) self->CloseAnimation();
  });
  lesson.backBtn = &back_canvas;
}

void BuildClimateModule(Object& root) {
  const LessonScript script = LoadLessonScript("climate", 13, 57);
  // The atlases load here, on the main thread, before the worker paints from them.
  CountryAtlas::Shared();
  PlateAtlas::Shared();
  auto& lesson = root.Add<Gavo_ClimateControl>();
  BuildIdle(root, lesson, script);
  BuildInteraction(root, lesson);
  BuildIntro(root, lesson, script);
  BuildMain(root, lesson, script);
  BuildControls(root, lesson);
  root.Add<AlignToWorld>();
}

}  // namespace

void RegisterClimateLesson(World& world) {
  world.RegisterTemplate("Prefabs/Globe/Earth_Climate", BuildClimateModule);
}

}  // namespace geo
