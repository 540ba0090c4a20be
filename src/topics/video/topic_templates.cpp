/*
 * Builds the screen of each video topic and registers it as a template that the world can
 * instantiate. Static tables pair a topic's stem with the effects shown at its pauses, and the
 * join with TopicTable() yields one lasting list of topics. BuildTopicTemplate turns one entry
 * into an object tree: picture, bars, seek markers, explanation menu and end card. It wires every
 * button and slider to the Gavo_SpecialVideoControl on the root, which receives the parts it has
 * to drive. Parts that depend on playback start inactive, and the explanation menu starts at the
 * control's hideY.
 */
#include "topics/video/topic_templates.h"

#include <fmt/core.h>

#include <cassert>
#include <string_view>

#include "foundation/core/names.h"
#include "foundation/kit/video_clock.h"
#include "foundation/shell/screen_match.h"
#include "foundation/ui/menu_widgets.h"
#include "foundation/ui/widgets.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/selectable.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/video/video_player.h"
#include "topics/exercises/draw_world.h"
#include "topics/exercises/plane_to_sphere.h"
#include "topics/movies/topic_table.h"
#include "topics/video/region_maps.h"
#include "topics/video/special_video_control.h"
#include "topics/video/special_video_event.h"
#include "topics/video/topic_effects.h"

namespace geo {
namespace {

using ui::Anchor;
namespace fx = topic_effects;

// The player is laid out on the 1334 x 750 canvas that its slide targets suit.
constexpr float kUnit = 1334.f / 1920.f;
// An 88-unit target from a 1920-wide layout, scaled to this canvas, plus 4: 88 * 0.695 + 4 is
// about 65.1. It has to stay below the bar heights of 92 and 99, since the bars' buttons use it as
// their height.
constexpr float kTouch = 88 * kUnit + 4;
// Size of the explanation menu. The prompt's width is derived from it, while the content area's
// 1160 x 460 is written out separately and has to be kept inside it by hand.
constexpr Vec2 kMenu{1200, 556};

// The closure holds its own copy of the map, because the argument is a temporary and the effect
// may be built long after it is gone. The copy of `regions` is only a pointer, so the region map
// it names must outlive the topics.
TopicEffect Zoom(std::string prompt, fx::ZoomMap map) {
  return {std::move(prompt), [map](Object& content) { fx::BuildZoomMap(content, map); }};
}
// Like Zoom, keeps the whole map by value, including the answer lines. A map without `answer`,
// such as the town's, simply carries an empty list.
TopicEffect Draw(std::string prompt, fx::DrawMap map) {
  return {std::move(prompt), [map](Object& content) { fx::BuildDrawMap(content, map); }};
}
// Shares its name with the enum fx::Model, so the tables spell the enum with its prefix. A `using
// fx::Model` inside EffectsByStem would hide this function and break the calls there.
TopicEffect Model(std::string prompt, fx::Model model) {
  return {std::move(prompt), [model](Object& content) { fx::BuildModel(content, model); }};
}
// The path is kept as an owned string and names another template, not a file of this topic.
TopicEffect Puzzle(std::string prompt, std::string path) {
  return {std::move(prompt), [path](Object& content) { fx::BuildPuzzle(content, path); }};
}

// Places are where the words go, not borders. The Pacific appears twice, at 150 west and 165 east,
// because the map's edge at 180 degrees cuts that ocean in two.
const std::vector<fx::Label>& Continents() {
  static const std::vector<fx::Label> labels{
      {"亚洲", {95, 48}, true},     {"欧洲", {20, 53}, true},     {"非洲", {20, 6}, true},
      {"北美洲", {-102, 45}, true}, {"南美洲", {-60, -12}, true}, {"大洋洲", {134, -25}, true},
      {"南极洲", {60, -80}, true},  {"太平洋", {-150, 10}, true}, {"大西洋", {-35, 25}, true},
      {"印度洋", {78, -25}, true},  {"北冰洋", {40, 80}, true},   {"太平洋", {165, 15}, true}};
  return labels;
}

// Used by both DiXingDiShi and DiZiJue, so a change here shows in two topics. The plateaus are set
// large; basins, plains and mountains keep the normal size.
const std::vector<fx::Label>& ChinaRanges() {
  static const std::vector<fx::Label> labels{{"青藏高原", {88, 33}, true},
                                             {"内蒙古高原", {112, 43.5f}, true},
                                             {"黄土高原", {106.5f, 38.5f}, true},
                                             {"云贵高原", {104.5f, 26}, true},
                                             {"塔里木盆地", {83, 39.5f}},
                                             {"准噶尔盆地", {87, 45.5f}},
                                             {"四川盆地", {106.3f, 30.2f}},
                                             {"东北平原", {125, 45}},
                                             {"华北平原", {117.5f, 36.5f}},
                                             {"长江中下游平原", {119.8f, 30.6f}},
                                             {"天山", {85, 42.5f}},
                                             {"昆仑山", {85, 36}},
                                             {"喜马拉雅山", {84.5f, 28.8f}},
                                             {"秦岭", {108, 33.8f}},
                                             {"大兴安岭", {121, 49}}};
  return labels;
}

// One polyline per railway, its points in the order of the cities named above it. Where lines
// meet, the points are repeated exactly: Zhengzhou (113.6, 34.7) lies on two lines, Xuzhou (117.2,
// 34.3) on two, and Lanzhou (103.8, 36.1) ends one and begins the next. Move such a city in every
// line that has it, or the junction comes apart.
std::vector<std::vector<Vec2>> Railways() {
  return {
      // 京广线: 北京、石家庄、郑州、武汉、长沙、广州
      {{116.4f, 39.9f},
       {114.5f, 38.0f},
       {113.6f, 34.7f},
       {114.3f, 30.6f},
       {113.0f, 28.2f},
       {113.3f, 23.1f}},
      // 京沪线: 北京、天津、济南、徐州、南京、上海
      {{116.4f, 39.9f},
       {117.2f, 39.1f},
       {117.0f, 36.7f},
       {117.2f, 34.3f},
       {118.8f, 32.1f},
       {121.5f, 31.2f}},
      // 陇海线: 连云港、徐州、郑州、洛阳、西安、宝鸡、天水、兰州
      {{119.2f, 34.6f},
       {117.2f, 34.3f},
       {113.6f, 34.7f},
       {112.4f, 34.6f},
       {108.9f, 34.3f},
       {107.1f, 34.4f},
       {105.7f, 34.6f},
       {103.8f, 36.1f}},
      // 兰新线: 兰州、武威、张掖、嘉峪关、哈密、吐鲁番、乌鲁木齐
      {{103.8f, 36.1f},
       {102.6f, 37.9f},
       {100.4f, 38.9f},
       {98.3f, 39.8f},
       {93.5f, 42.8f},
       {89.2f, 42.9f},
       {87.6f, 43.8f}},
  };
}

// Each place equals an end point of a line in Railways(), so the dots sit exactly on the answer;
// change the two together. The two flags are `large`, then `dot`.
const std::vector<fx::Label>& RailwayCities() {
  static const std::vector<fx::Label> labels{
      {"北京", {116.4f, 39.9f}, false, true}, {"广州", {113.3f, 23.1f}, false, true},
      {"上海", {121.5f, 31.2f}, false, true}, {"连云港", {119.2f, 34.6f}, false, true},
      {"兰州", {103.8f, 36.1f}, false, true}, {"乌鲁木齐", {87.6f, 43.8f}, false, true}};
  return labels;
}

// A single line of 22 points, running south from the Arctic coast at (66, 69.5) and then west to
// the Aegean at (26, 39.5). It must stay within the window its topic gives, 0 to 90 east and 25 to
// 72 north.
std::vector<std::vector<Vec2>> AsiaEuropeBoundary() {
  // 乌拉尔山脉、乌拉尔河、里海、大高加索山脉、黑海、土耳其海峡
  return {{{66, 69.5f},    {60, 68},       {59.3f, 64},    {59.2f, 60},    {59.6f, 56},
           {58.8f, 53.5f}, {57.5f, 51.6f}, {55, 51.4f},    {52.5f, 51.2f}, {51.6f, 49},
           {51.9f, 47.1f}, {50, 45},       {49, 42.5f},    {47, 42},       {44, 42.8f},
           {41, 43.4f},    {38.5f, 44.3f}, {36.5f, 43.2f}, {32, 42.3f},    {29.1f, 41.2f},
           {26.7f, 40.4f}, {26, 39.5f}}};
}

// All three routes repeat the same first two points, out of the Gulf and through the strait at
// (56.5, 26.3), and the two western ones end at the same point (3, 51.5). The extremes, from 19
// west to 139 east and 36 south to 51.5 north, fit the window used by ZhongDong; a new point
// beyond it needs a wider window.
std::vector<std::vector<Vec2>> OilRoutes() {
  return {
      // 西行：绕过非洲南端的好望角到西欧
      {{50.5f, 27},
       {56.5f, 26.3f},
       {59, 22},
       {60, 14},
       {52, 4},
       {45, -10},
       {41, -20},
       {33, -32},
       {20, -36},
       {10, -28},
       {2, -10},
       {-12, 4},
       {-19, 20},
       {-12, 38},
       {-7, 47},
       {3, 51.5f}},
      // 经苏伊士运河和地中海到西欧
      {{50.5f, 27},
       {56.5f, 26.3f},
       {59, 21},
       {51, 13},
       {43.4f, 12.6f},
       {38, 20},
       {33.5f, 27.5f},
       {32.5f, 30},
       {31, 32},
       {20, 34},
       {10, 37.5f},
       {-5.5f, 36},
       {-10, 40},
       {-8, 46},
       {3, 51.5f}},
      // 东行：经马六甲海峡到中国和日本
      {{50.5f, 27},
       {56.5f, 26.3f},
       {62, 20},
       {72, 10},
       {80, 5.5f},
       {92, 6},
       {98, 5},
       {101, 2.8f},
       {104, 1.3f},
       {110, 8},
       {116, 18},
       {121, 25},
       {123, 31},
       {130, 33},
       {139, 35}},
  };
}

// These are text positions beside the routes rather than points on them: the Strait of Hormuz is
// written at latitude 24.5 while the lines pass at 26.3.
std::vector<fx::Label> MiddleEastLabels() {
  return {
      {"波斯湾", {51, 27}, true}, {"霍尔木兹海峡", {56.5f, 24.5f}}, {"苏伊士运河", {32.5f, 30.5f}},
      {"好望角", {19, -34}},      {"马六甲海峡", {100, 4}},         {"西欧", {4, 49}, true},
      {"日本", {139, 38}, true},  {"中国", {108, 32}, true},        {"红海", {38, 20}}};
}

// What each topic's pause points show, in the order of its pauses; the topic table holds the
// rest of the topic.
struct StemEffects {
  // Must equal the stem in the topic table letter for letter. A stem that matches no table entry
  // is ignored by JoinTable(). The view owns nothing, which suits the string literals used below.
  std::string_view stem;
  std::vector<TopicEffect> effects;
};

// Built once, on the first call, and then shared.
const std::vector<StemEffects>& EffectsByStem() {
  using fx::Base;
  // Fields left out keep the defaults of ZoomMap and DrawMap, so a map without `.window` covers
  // the whole world. Designated initialisers must follow the order of declaration: base, window,
  // regions or labels, and so on. Land use and climate of China use the World base cropped to 72
  // to 136 east and 17 to 54 north, since the window applies to that base, and `within` keeps the
  // colours inside CHN.
  static const std::vector<StemEffects> topics{
      {"DaZhouDaYang",
       {Zoom("看一看：世界的七大洲和四大洋", {.base = Base::World, .labels = Continents()}),
        Draw("请你试一试：沿着乌拉尔山脉、乌拉尔河、里海、大高加索山脉、黑海和土耳其海峡，描出亚洲"
             "和欧洲的分界线",
             {.base = Base::World,
              .window = {0, 25, 90, 72},
              .labels = {{"亚洲", {75, 55}, true},
                         {"欧洲", {22, 55}, true},
                         {"里海", {50.5f, 42}},
                         {"黑海", {34, 43.3f}},
                         {"乌拉尔山脉", {66, 62}}},
              .answer = AsiaEuropeBoundary()}),
        Model("转一转：陆半球和水半球", fx::Model::LandWaterGlobe)}},
      {"JingWeiWang", {{"请你试一试：移动经线和纬线，读出黄色地点的经纬度", fx::BuildJingWei}}},
      {"JiangYu",
       {Puzzle("请你试一试：把中国的邻国放回原位", "JiaoFu/Neighbours"),
        Puzzle("请你试一试：拼出我国的 34 个省级行政区", "JiaoFu/Provinces")}},
      {"DiTuYueDu",
       {Zoom("看一看：比例尺、指向标和图例", {.base = Base::Town}),
        Draw("请你试一试：沿着街道，画出从学校到火车站的路线", {.base = Base::Town})}},
      {"ShiJieQiHou",
       {Zoom("看一看：世界气候类型的分布（示意）",
             {.base = Base::World, .regions = &WorldClimates()}),
        Model("转一转：按气候类型着色的地球", fx::Model::ClimateGlobe)}},
      {"DiXingDiShi",
       {{"请你试一试：选一种地形，翻开卡片认一认", fx::BuildTerrainCards},
        Model("转一转：我国地势的三级阶梯", fx::Model::ChinaSteps),
        Zoom("看一看：中国地形图", {.base = Base::China, .labels = ChinaRanges()})}},
      {"TieLu",
       {Draw("请你试一试：描出京广线、京沪线、陇海线和兰新线",
             {.base = Base::China, .labels = RailwayCities(), .answer = Railways()})}},
      {"DiQiuYunDong",
       {Model("转一转：地球在公转轨道上的四个位置", fx::Model::Seasons),
        Zoom("看一看：一年中太阳直射点的移动", {.base = Base::SunPath})}},
      {"DiZiJue",
       {Zoom("看一看：我国主要的山脉、高原和盆地",
             {.base = Base::China, .labels = ChinaRanges()})}},
      {"QiZiJue",
       {Draw("请你试一试：画出秦岭—淮河一线——1月0℃等温线和800毫米等降水量线大致经过这里",
             {.base = Base::China,
              .labels = {{"秦岭", {108, 34.4f}},
                         {"淮河", {116, 32.9f}},
                         {"北方", {115, 38}, true},
                         {"南方", {113, 27}, true}},
              .answer = {{{104, 34},
                          {107, 33.9f},
                          {110, 34.1f},
                          {111.5f, 33.6f},
                          {113.5f, 32.5f},
                          {115, 32.4f},
                          {116.5f, 32.6f},
                          {118, 33},
                          {119.5f, 33.6f},
                          {120.5f, 33.9f}}}})}},
      {"ShuiZiJue",
       {Draw("请你试一试：描出长江和黄河，从源头到入海口",
             {.base = Base::China,
              .labels = {{"青海", {96, 35.5f}}, {"上海", {121.5f, 31.2f}}, {"山东", {118, 36.5f}}},
              .answer = {{{91.5f, 34.2f},
                          {95, 33},
                          {97.5f, 31.5f},
                          {99.5f, 28.5f},
                          {100.2f, 26.9f},
                          {102.5f, 26.3f},
                          {104.6f, 28.8f},
                          {106.5f, 29.6f},
                          {108.4f, 30.8f},
                          {111.3f, 30.7f},
                          {112.3f, 30.1f},
                          {113.1f, 29.5f},
                          {114.3f, 30.6f},
                          {116, 29.7f},
                          {117.7f, 30.9f},
                          {118.8f, 32.1f},
                          {120.3f, 31.9f},
                          {121.8f, 31.4f}},
                         {{96, 35},        {98.2f, 34.9f},  {101.5f, 34.5f}, {102.5f, 35.7f},
                          {103.8f, 36.1f}, {105.5f, 37.5f}, {106.3f, 38.5f}, {107, 40.3f},
                          {108.5f, 40.7f}, {110.5f, 40.4f}, {111.2f, 39.5f}, {110.5f, 37},
                          {110.3f, 35},    {110.3f, 34.6f}, {112.5f, 34.8f}, {113.7f, 34.9f},
                          {115.5f, 35.5f}, {117, 36.7f},    {118.5f, 37.5f}, {119.2f, 37.8f}}}})}},
      {"TuZiJue",
       {Zoom("看一看：我国土地利用类型的分布（示意）", {.base = Base::World,
                                                        .window = {72, 17, 136, 54},
                                                        .regions = &ChinaLandUse(),
                                                        .within = {"CHN"}})}},
      {"ZhongGuoQiHou",
       {Zoom("看一看：我国气候类型的分布（示意）", {.base = Base::World,
                                                    .window = {72, 17, 136, 54},
                                                    .regions = &ChinaClimates(),
                                                    .within = {"CHN"}})}},
      {"ZhongDong",
       {Draw("请你试一试：画出波斯湾的石油运往西欧、中国和日本的海上航线",
             {.base = Base::World,
              .window = {-25, -42, 150, 62},
              .labels = MiddleEastLabels(),
              .answer = OilRoutes()})}},
      {"DongNanYa",
       {Zoom("看一看：中南半岛、马来群岛和马六甲海峡",
             {.base = Base::World,
              .window = {90, -12, 142, 28},
              .labels = {{"中南半岛", {102, 17}, true},
                         {"马来群岛", {118, -2}, true},
                         {"马六甲海峡", {99.5f, 3.5f}},
                         {"新加坡", {103.8f, 1.3f}, false, true},
                         {"湄公河", {105.5f, 14}},
                         {"南海", {114, 13}, true}}})}},
      {"JiDiDiQu", {Model("转一转：从北极和南极上空看地球", fx::Model::PolarGlobe)}},
  };
  return topics;
}

// The offset counts from the anchor, so buttons at the left take a positive x (24) and those at
// the right a negative one (-170).
Button& RoundButton(Object& parent, const char* name, const char* icon, Anchor anchor,
                    Vec2 offset) {
  Button& button = ui::MakeButton(parent, name, {.icon = icon, .kind = ui::ButtonKind::Round});
  ui::Place(button.object(), anchor, {kTouch, kTouch}, offset);
  return button;
}

// Minutes end at the colon and seconds start after it.
Text& ClockText(Object& parent, const char* name, Vec2 offset) {
  // The object's name decides the alignment: "timeFen" and "timeAll_Fen" are set to the right, the
  // "Miao" texts to the left. Renaming one without this suffix moves its digits away from the
  // colon.
  const bool minutes = std::string_view(name).ends_with("Fen");
  Text& text = ui::MakeLabel(
      parent, name, "00",
      {.size = 22, .align = minutes ? TextAlign::Right : TextAlign::Left, .wrap = false});
  ui::Place(text.object(), Anchor::Right, {40, 40}, offset);
  return text;
}

// Takes type, stem and title from the topic table and keeps its order; only the effects come from
// EffectsByStem().
std::vector<SpecialTopic> JoinTable() {
  std::vector<SpecialTopic> topics;
  for (const TopicEntry& entry : TopicTable()) {
    SpecialTopic topic{
        .type = entry.type, .stem = std::string(entry.stem), .title = std::string(entry.cname)};
    // A plain scan is enough for so short a list. There is no break, so if a stem were listed
    // twice the later entry would win. A topic with no entry keeps an empty list, which passes the
    // check below only if it has no pauses either.
    for (const StemEffects& own : EffectsByStem()) {
      if (own.stem == entry.stem) topic.effects = own.effects;
    }
    // A pause with no effect would stop the video on nothing: it is our own slip.
    assert(topic.effects.size() == entry.pauses.size());
    topics.push_back(std::move(topic));
  }
  return topics;
}

}  // namespace

// The list is joined on the first call and stays at one address until the program ends.
// RegisterTopicTemplates() relies on this, as its closures hold references to the elements.
const std::vector<SpecialTopic>& SpecialTopics() {
  static const std::vector<SpecialTopic> topics = JoinTable();
  return topics;
}

// Fills `root` with a complete player for one topic. The control is added before the parts,
// because each part is handed to it as soon as it exists and each callback needs a handle to it.
void BuildTopicTemplate(Object& root, const SpecialTopic& topic) {
  Object& canvas_object = ui::MakeCanvas(root.scene(), "Canvas", {.sortingOrder = 20});
  canvas_object.SetParent(&root);
  // All the sizes and offsets below are in units of this canvas.
  if (auto* canvas = canvas_object.Get<Canvas>()) canvas->referenceResolution = {1334, 750};
  canvas_object.Add<CanvasMatch>();
  auto& control = root.Add<Gavo_SpecialVideoControl>();
  auto& events = root.Add<Gavo_SpecialVideoEvent>();
  events.videoControl = control;
  events.type = topic.type;
  control.objParent = root;
  // The stem names the video as well as the template: "TieLu" gives "/data/TieLu.mp4".
  control.path = "/data/" + topic.stem + ".mp4";

  Object& panel = ui::Child(canvas_object, "specialVideoPanel");
  ui::Fill(panel);
  panel.Add<Image>().color = Color::Black();
  control.specialVideoPanel = panel;
  // Between the bars, so that they never cover the subtitles in the picture.
  Object& screen = ui::Child(panel, "screen");
  // The insets 99 and 92 repeat the heights of downPanel and upPanel, leaving 750 - 191 = 559
  // units of height for the picture. Change a bar and its inset together.
  ui::Fill(screen, 0, 99, 0, 92);
  auto& picture = screen.Add<RawImage>();
  picture.preserveAspect = true;
  auto& player = screen.Add<VideoPlayer>();
  player.targetImage = picture;
  control.mediaPlayer = player;
  // The whole picture is a button that shows or hides the bars. A pressed scale of 1 keeps the
  // video from shrinking under the finger.
  Button& plane = screen.Add<Button>();
  plane.targetGraphic = &picture;
  plane.pressedScale = 1;
  // Callbacks copy this handle and test it before each use, so one that fires when the control is
  // gone does nothing.
  Handle<Gavo_SpecialVideoControl> held(&control);
  plane.onClick.Add([held] {
    if (held) held->ShowUpAndDownPanel();
  });

  Object& note = ui::Child(panel, "errorNote");
  ui::Place(note, Anchor::Center, {760, 60});
  Text& failed = ui::MakeLabel(
      note, "text", "视频无法播放，请返回后重新下载。",
      {.size = 26, .color = theme::kWrong, .align = TextAlign::Centre, .wrap = false});
  ui::Fill(failed.object());
  // Built in advance and left hidden, so the control only has to switch it on when playback fails.
  note.SetActive(false);
  control.errorNote = note;

  Object& shade = ui::Child(panel, "centerBg");
  ui::Fill(shade);
  shade.Add<Image>().color = Color{0, 0, 0, 0.35f};
  // The shade covers the picture, so without this it would take the taps meant for the picture's
  // button.
  shade.Get<Image>()->raycastTarget = false;
  control.centerBg = shade;
  Button& centre = ui::MakeButton(panel, "playBtnCenter",
                                  {.icon = "Icons/play", .kind = ui::ButtonKind::Primary});
  ui::Place(centre.object(), Anchor::Center, {120, 120});
  // Half of the 120-unit side, which makes the button a circle.
  if (auto* image = centre.object().Get<Image>()) image->SetRadius(60);
  control.playBtnCenter = centre;
  // The same handler serves this button, the bar's play button and the menu's continue button, so
  // it has to cope with being called from all three states.
  centre.onClick.Add([held] {
    if (held) held->OnPlayButton();
  });
  shade.SetActive(false);
  centre.object().SetActive(false);

  const Color bar_colour{0.02f, 0.05f, 0.12f, 0.82f};
  Object& up = ui::Child(panel, "upPanel");
  up.MakeRect();
  // Anchored to both top corners with no extra width, the bar spans any canvas width; the pivot at
  // its top edge makes the 92 units hang downwards.
  up.rect()->anchorMin = {0, 1};
  up.rect()->anchorMax = {1, 1};
  up.rect()->pivot = {0.5f, 1};
  up.rect()->sizeDelta = {0, 92};
  up.Add<Image>().color = bar_colour;
  control.upPanel = up;
  Button& close = RoundButton(up, "btn_Close", "Icons/arrow-left", Anchor::Left, {24, 0});
  close.onClick.Add([held] {
    if (held) held->CloseVideo();
  });
  Text& title = ui::MakeLabel(up, "title", topic.title, {.size = 30, .bold = true, .wrap = false});
  // Starts 20 units to the right of the back button: 24 + 65.1 + 20, about 109.
  ui::Place(title.object(), Anchor::Left, {600, 60}, {24 + kTouch + 20, 0});
  Button& menu_button =
      ui::MakeButton(up, "btn_Menu", {.label = "讲解", .icon = "Icons/lightbulb", .textSize = 22});
  ui::Place(menu_button.object(), Anchor::Right, {150, kTouch}, {-24, 0});
  control.btn_Menu = menu_button;
  menu_button.onClick.Add([held] {
    if (held) held->ShowSpecialMenu();
  });

  Object& down = ui::Child(panel, "downPanel");
  down.MakeRect();
  down.rect()->anchorMin = {0, 0};
  down.rect()->anchorMax = {1, 0};
  // The mirror of the upper bar: the pivot at the bottom edge makes the 99 units grow upwards.
  down.rect()->pivot = {0.5f, 0};
  down.rect()->sizeDelta = {0, 99};
  down.Add<Image>().color = bar_colour;
  control.downPanel = down;
  Button& play = RoundButton(down, "playBtn", "Icons/pause", Anchor::Left, {24, 0});
  control.playBtn = play;
  play.onClick.Add([held] {
    if (held) held->OnPlayButton();
  });
  // Places a separator in a box 16 wide whose right edge is at `x`, counted from the bar's right
  // end.
  const auto mark = [&](const char* name, const char* text, float x) {
    Text& label = ui::MakeLabel(
        down, name, text,
        {.size = 22, .color = theme::kTextSoft, .align = TextAlign::Centre, .wrap = false});
    ui::Place(label.object(), Anchor::Right, {16, 40}, {x, 0});
  };
  // The six boxes join edge to edge except for a gap of 4 before the slash. Minutes end at -424,
  // the colon fills -424 to -408 and seconds run from -408 to -368; the slash ends at -348, where
  // the total's minutes begin. Shift them as a group, and the seek bar's width with them.
  control.timeFen = ClockText(down, "timeFen", {-424, 0});
  mark("colon1", ":", -408);
  control.timeMiao = ClockText(down, "timeMiao", {-368, 0});
  mark("slash", "/", -348);
  control.timeAll_Fen = ClockText(down, "timeAll_Fen", {-308, 0});
  mark("colon2", ":", -292);
  control.timeAll_Miao = ClockText(down, "timeAll_Miao", {-252, 0});
  Button& voice = RoundButton(down, "btn_Voice", "Icons/volume-2", Anchor::Right, {-170, 0});
  // If the button has no child named "icon", voiceImage stays unset.
  if (Object* icon = voice.object().Find("icon")) control.voiceImage = icon->Get<Image>();
  voice.onClick.Add([held] {
    if (held) held->OnVoiceButton();
  });
  Slider& volume = ui::MakeSlider(down, "_audioVolumeSlider", 140);
  ui::Place(volume.object(), Anchor::Right, {140, kTouch}, {-20, 0});
  // Sets full volume without raising onValueChanged, so building the screen does not call the
  // control.
  volume.SetValueWithoutNotify(1);
  control._audioVolumeSlider = volume;
  // The new value is dropped here: the handler takes no argument, so the control depends on the
  // slider handed to it just above.
  volume.onValueChanged.Add([held](float) {
    if (held) held->OnAudioVolumeSlider();
  });
  Slider& seek = ui::MakeSlider(down, "_videoSeekSlider", 600);
  RectTransform& seek_rect = *seek.object().rect();
  seek_rect.anchorMin = {0, 0.5f};
  seek_rect.anchorMax = {1, 0.5f};
  seek_rect.pivot = {0, 0.5f};
  // The width is the bar's width minus this sum, so the slider stretches with the canvas. It
  // starts at 24 + kTouch + 16 and therefore ends 470 + 4 = 474 from the right, 10 units short of
  // the minutes box, which begins at 464.
  seek_rect.sizeDelta = {-(24 + kTouch + 20 + 470), kTouch};
  seek_rect.anchoredPosition = {24 + kTouch + 16, 0};
  control._videoSeekSlider = seek;
  // Value changes alone do not tell when a drag begins or ends; the press signals give the control
  // both moments.
  auto& press = seek.object().GetOrAdd<PressSignals>();
  press.down.Add([held] {
    if (held) held->OnVideoSliderDown();
  });
  press.up.Add([held] {
    if (held) held->OnVideoSliderUp();
  });
  seek.onValueChanged.Add([held](float) {
    if (held) held->OnVideoSeekSlider();
  });
  // A marker over the bar at each pause point; a tap seeks a few seconds before it.
  Object* track = seek.object().Find("track");
  // A topic without pause points gets no markers.
  for (const PausePoint& point : PausePointsOf(topic.type)) {
    Object& tag =
        ui::Child(track ? *track : seek.object(), fmt::format("btn_SliderTag{}", point.second));
    tag.MakeRect();
    // Both anchors sit at the track's left end, halfway up. The x along the track is not set here,
    // as it depends on the video's length.
    tag.rect()->anchorMin = tag.rect()->anchorMax = {0, 0.5f};
    tag.rect()->sizeDelta = {44, 44};
    auto& mark = tag.Add<Image>();
    mark.color = theme::kAccent;
    mark.SetRadius(12);
    mark.borderWidth = 3;
    mark.borderColor = theme::kBackdropTop;
    auto& info = tag.Add<SliderTag>();
    info.seconds = static_cast<float>(point.second);
    // Three seconds early, but never before the start: a pause at 95 seeks to 92, a pause at 2
    // seeks to 0.
    info.seekTo = static_cast<float>(std::max(0, point.second - 3));
    auto& button = tag.Add<Button>();
    // Copied out, so the callback needs no reference to the marker; a later change to info.seekTo
    // would not reach it.
    const float to = info.seekTo;
    button.onClick.Add([held, to] {
      if (held) held->SliderTagBtnOnClick(to);
    });
    tag.SetActive(false);  // until the length is known
    control.btn_SliderTags.emplace_back(&tag);
  }

  // The explanation menu, waiting below the screen.
  Image& menu = ui::MakePanel(panel, "menu");
  // hideY is the control's own default, and menuOriginPos below has to repeat the same position.
  ui::Place(menu.object(), Anchor::Center, kMenu, {0, control.hideY});
  control.menu = menu.object();
  control.menuOriginPos = {0, control.hideY, 0};
  control.showY = -3;
  Object& effects = ui::Child(menu.object(), "effects");
  ui::Fill(effects);
  // Every effect is built now, each in its own hidden holder, so a pause only has to show one. The
  // index in control.effects is the index of the pause, so no effect may be skipped or reordered.
  for (std::size_t i = 0; i < topic.effects.size(); ++i) {
    const TopicEffect& effect = topic.effects[i];
    Object& holder = ui::Child(effects, fmt::format("effect{}", i));
    ui::Fill(holder);
    Text& prompt = ui::MakeLabel(
        holder, "prompt", effect.prompt,
        {.size = 22, .color = theme::kAccent, .bold = true, .maxLines = 2, .lineSpacing = 1.2f});
    // 1000 wide from x = 20, so it ends at 1020, clear of the continue button that begins at 1200
    // - 16 - 150 = 1034.
    ui::Place(prompt.object(), Anchor::TopLeft, {kMenu.x - 200, 70}, {20, -8});
    Object& content = ui::Child(holder, "content");
    // Sized before build() runs, because the builder fills this area. It takes 16 to 476 of the
    // menu's 556 units, leaving 80 at the top for the prompt, which needs 78.
    ui::Place(content, Anchor::Bottom, {1160, 460}, {0, 16});
    effect.build(content);
    holder.SetActive(false);
    control.effects.emplace_back(&holder);
  }
  // Belongs to the menu and not to a holder, so one button serves all the effects.
  Button& resume =
      ui::MakeButton(menu.object(), "btn_Continue",
                     {.label = "继续观看", .kind = ui::ButtonKind::Primary, .textSize = 20});
  ui::Place(resume.object(), Anchor::TopRight, {150, 58}, {-16, -12});
  resume.onClick.Add([held] {
    if (held) held->OnPlayButton();
  });

  // Added after the bars and the explanation menu, as the last child of the panel, and shown only
  // once the topic is over.
  Object& end = ui::Child(panel, "endMenu");
  ui::Fill(end);
  end.Add<Image>().color = theme::kShade;
  Image& card = ui::MakePanel(end, "card");
  ui::Place(card.object(), Anchor::Center, {620, 300});
  Text& done = ui::MakeLabel(card.object(), "text", "本专题看完啦！",
                             {.size = 32, .bold = true, .align = TextAlign::Centre, .wrap = false});
  ui::Place(done.object(), Anchor::Top, {560, 60}, {0, -50});
  Button& again = ui::MakeButton(card.object(), "btn_Again", {.label = "再看一遍", .textSize = 22});
  // With centres at -130 and +130 and a width of 220, the two buttons leave 40 units between them.
  ui::Place(again.object(), Anchor::Bottom, {220, 70}, {-130, 50});
  again.onClick.Add([held] {
    if (!held) return;
    // The state left by the finished run has to be cleared before playback starts again.
    held->ResetState();
    held->PlayVideo();
  });
  Button& leave =
      ui::MakeButton(card.object(), "btn_Leave",
                     {.label = "返回专题", .kind = ui::ButtonKind::Primary, .textSize = 22});
  ui::Place(leave.object(), Anchor::Bottom, {220, 70}, {130, 50});
  leave.onClick.Add([held] {
    if (held) held->CloseVideo();
  });
  // Hidden only after its children are complete.
  end.SetActive(false);
  control.endMenu = end;
}

void RegisterTopicTemplates(World& world) {
  for (const SpecialTopic& topic : SpecialTopics()) {
    // The stem "TieLu" is registered as "JiaoFu/TieLu". The puzzles' "JiaoFu/Provinces" and
    // "JiaoFu/Neighbours" share the prefix, so a topic must not take those stems. The closure
    // keeps a reference to the topic, which stays valid because the list is static and never
    // changed.
    world.RegisterTemplate("JiaoFu/" + topic.stem,
                           [&topic](Object& root) { BuildTopicTemplate(root, topic); });
  }
  // The two exercise scenes are registered here as well, under scene names and not as templates.
  world.RegisterScene(SceneName::SimpleDrawWorld, BuildSimpleDrawWorld);
  world.RegisterScene(SceneName::PlaneToSphere, BuildPlaneToSphere);
}

}  // namespace geo
