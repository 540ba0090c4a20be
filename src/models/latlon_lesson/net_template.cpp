// The latitude/longitude-net lesson's module: "Prefabs/Globe/Earth_JingWeiWangLesson".
#include <cmath>
#include <functional>

#include "foundation/ui/theme.h"
#include "foundation/ui/widgets.h"
#include "models/globe/earth_model.h"
#include "models/host/lazy_mesh.h"
#include "models/latlon_lesson/net_lesson.h"
#include "models/latlon_lesson/net_shapes.h"
#include "models/lessons/lesson_common.h"
#include "models/lessons/lesson_modules.h"
#include "models/lessons/lesson_narration.h"
#include "models/lessons/lesson_scenery.h"
#include "models/lessons/lesson_ui.h"
#include "models/lessons/lesson_widgets.h"
#include "platform/render/line_renderer.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/mesh_shapes.h"
#include "platform/scene/collider.h"
#include "platform/scene/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"
#include "platform/ui/text_layout.h"

namespace geo {
namespace {

using namespace net_shapes;

constexpr float kLine = 1.004f;  // lines float just above the unit sphere
// The hemispheres' boundary: 20° W and 160° E.
constexpr float kWestEdge = -20, kEastEdge = 160;
const Color kEast = Color::Hex(0xFF8A3D), kWest = Color::Hex(0x3DCB7F);
const Color kParallel{0.86f, 0.92f, 1, 0.8f};
const Color kBoundary = Color::White();

// A city with its real coordinates, in degrees and minutes.
struct City {
  const char* name;  // the object's
  const char* label;
  int lat_d, lat_m;
  bool north;
  int lon_d, lon_m;
  bool east;
  Vec2 card = {0, 1};  // where its answer stands from it: up, or down and aside for a neighbour
  // Signed degrees, east and north positive: London's 0°8′ W becomes -0.133. The side is a flag of
  // its own because a whole-degree part of 0 could not carry a minus sign.
  LonLat place() const {
    return {(east ? 1 : -1) * (lon_d + lon_m / 60.f), (north ? 1 : -1) * (lat_d + lat_m / 60.f)};
  }
};
// Beijing stays first: the net's animation takes kCities[0] as the point whose parallel and
// meridian it draws.
const City kCities[] = {
    {"BeiJing", "北京", 39, 54, true, 116, 23, true},
    {"ShangHai", "上海", 31, 14, true, 121, 29, true, {1, -1}},  // below Beijing's
    {"LunDun", "伦敦", 51, 30, true, 0, 8, false},
    {"NiuYue", "纽约", 40, 43, true, 74, 0, false},
    {"XiNi", "悉尼", 33, 52, false, 151, 13, true},
    {"KaiLuo", "开罗", 30, 3, true, 31, 14, true},
    {"LiYueReNeiLu", "里约热内卢", 22, 54, false, 43, 11, false},
    {"MoSiKe", "莫斯科", 55, 45, true, 37, 37, true},
};

std::string Answer(const City& city) {
  return LatitudeText(city.lat_d, city.lat_m, city.north) + "\n" +
         LongitudeText(city.lon_d, city.lon_m, city.east);
}

std::shared_ptr<Material> Unlit(Color colour, bool blend = false) {
  auto material = Material::Make(MaterialKind::Unlit);
  material->SetColor(colour);
  // Blended surfaces are still hidden by what stands before them, but write no depth themselves,
  // so a see-through card or tint does not cut out things drawn after it.
  if (blend) {
    material->SetState({.depth_test = true,
                        .depth_write = false,
                        .blend = BlendMode::Alpha,
                        .cull = CullMode::Back});
  }
  return material;
}

// Returns the renderer so that the caller can still set its sortingOrder. The mesh data is moved
// into the LazyMesh, not handed to the renderer here.
MeshRenderer& Draw(Object& object, std::shared_ptr<Material> material, MeshData mesh) {
  auto& renderer = object.Add<MeshRenderer>();
  renderer.material = std::move(material);
  object.Add<LazyMesh>().data = std::move(mesh);
  return renderer;
}

// The meridians every 20° from 20° W, split at the hemispheres' boundary, each half drawn with
// its own material; the boundary itself is the net's labels' (white, shown with them).
std::vector<float> Longitudes(bool east) {
  std::vector<float> out;
  // The loop runs past 180° so that the western half is one unbroken range: 200 is stored as -160,
  // but compared as 200, which lies outside -20 to 160. East gets 0 to 140 and west gets 180 and
  // -160 to -40, eight meridians each.
  for (int lon = -20; lon < 340; lon += 20) {
    const float l = lon > 180 ? lon - 360.f : static_cast<float>(lon);
    const bool in_east = lon > kWestEdge && lon < kEastEdge;
    if (lon == kWestEdge || lon == kEastEdge) continue;
    if (in_east == east) out.push_back(l);
  }
  return out;
}

void Parallels(Object& parent, float radius, float width) {
  // Eleven circles from 75° S to 75° N; the poles are left out, as a parallel there is a single
  // point. The equator is 1.5 wider than the rest and has the accent colour.
  for (int lat = -75; lat <= 75; lat += 15) {
    MakeLine(parent, "weixian", Parallel(static_cast<float>(lat), radius),
             lat == 0 ? theme::kAccent : kParallel, lat == 0 ? width + 1.5f : width, true);
  }
}

// A label on the sphere's surface: a pixel-canvas text that rides the place and hides on the
// far side.
Object& SurfaceLabel(Object& canvas, Object& sphere, const std::string& words, LonLat at,
                     Color colour, float size = 22) {
  // The anchor is a child of the sphere and so turns with it, while the label itself lives on the
  // canvas. The normal is the same unit direction as the place, which is what tells the near side
  // from the far one.
  Object& anchor = sphere.scene().Create("at", &sphere);
  anchor.transform().SetLocalPosition(OnSphere(at) * 1.01f);
  Object& label = MakePointLabel(canvas, anchor, words);
  // The PointLabel is used unchecked, so MakePointLabel must go on adding one; the Text is treated
  // as optional.
  auto& rider = *label.Get<PointLabel>();
  rider.hasNormal = true;
  rider.normal = OnSphere(at);
  if (auto* text = label.Get<Text>()) {
    text->SetColor(colour);
    text->fontSize = size;
  }
  return label;
}

// A flat card with the words, turned to the camera: the city's coordinates, above the city or
// (side.y < 0) below it, and moved aside by side.x of its width.
Object& AnswerCard(Object& parent, const std::string& words, Vec2 side) {
  Object& answer = parent.scene().Create("Answer", &parent);
  answer.Add<FaceCamera>();
  TextStyle style;
  style.size = 44;
  style.bold = true;
  style.colour = theme::kText;
  style.align = TextAlign::Centre;
  const TextLayout layout = MakeTextLayout(words, style);
  auto picture = std::make_shared<Picture>(layout.Rasterise(1));
  // Units of the card: its text's pixels at 150 a unit, over a card with a margin.
  const Vec2 size{picture->width / 150.f, picture->height / 150.f};
  Object& card = parent.scene().Create("card", &answer);
  auto card_material = Unlit(theme::kCard.WithAlpha(0.92f), true);
  // Half the card's size plus a gap of 0.3 clears the city. With side {0, 1} the card is centred
  // above it; Shanghai's {1, -1} moves it right by half its width + 0.3 and down by half its
  // height + 0.3.
  const Vec3 shift{side.x * (size.x / 2 + 0.3f), side.y * (size.y / 2 + 0.3f), 0};
  MeshData back = Quad(size + Vec2(0.25f, 0.2f));
  // The offset goes into the vertices and not into the transform, so the answer's origin stays at
  // the city and the card grows out of that point when it is scaled.
  for (Vertex& v : back.vertices) v.position += shift;
  Draw(card, card_material, std::move(back)).sortingOrder = 4;
  Object& text = parent.scene().Create("words", &answer);
  auto material = Unlit(Color::White(), true);
  material->SetTexture(std::shared_ptr<const Picture>(picture));
  MeshData front = Quad(size);
  // The words take the same shift as the card, or they would part from it, and stand slightly off
  // its plane; the higher sortingOrder puts them on top.
  for (Vertex& v : front.vertices) v.position += shift + Vec3(0, 0, -0.01f);
  Draw(text, material, std::move(front)).sortingOrder = 5;
  // At scale zero the card exists but cannot be seen until the answer is scaled up.
  answer.transform().SetLocalScale(0.f);
  return answer;
}

// A city marker on the sphere: tagged "city", yellow, scale 0.05; child 0 the ring shown while
// it is picked, child 1 holding its "Answer".
Object& CityMarker(Object& sphere, const City& city) {
  Scene& scene = sphere.scene();
  Object& marker = scene.Create(city.name, &sphere);
  const Vec3 up = OnSphere(city.place());
  marker.transform().SetLocalPosition(up);
  // The marker's own up becomes the outward direction of the sphere, so the ring lies flat on the
  // ground and the tag's 1.2 along y leads away from the globe.
  marker.transform().SetLocalRotation(FromToRotation(kUp, up));
  marker.transform().SetLocalScale(Gavo_JingWeiWangControl::kCityScale);
  // Sizes under the marker are multiplied by its scale: the dot's 0.55 becomes 0.0275 of the
  // globe's radius at rest.
  Draw(marker, Unlit(Gavo_JingWeiWangControl::kYellow), UvSphere(8, 16, 0.55f));
  marker.Add<SphereCollider>().radius = 1.6f;  // a finger's width round the dot
  marker.Add<LessonTag>().tag = "city";
  // The ring has to be created before the tag, because the two are found by their child index.
  Object& ring = scene.Create("ring", &marker);
  Draw(ring, Unlit(theme::kAccent), Ring(1.1f, 1.6f, 32));
  ring.transform().SetLocalPosition({0, 0.05f, 0});
  ring.transform().SetLocalScale(0.f);
  Object& tag = scene.Create("tag", &marker);
  tag.transform().SetLocalPosition({0, 1.2f, 0});
  AnswerCard(tag, Answer(city), city.card);
  return marker;
}

// The idle globe: the net, the cities, the labels, the two hemispheres and the readout.
void BuildIdle(Object& root, Gavo_JingWeiWangControl& lesson) {
  Scene& scene = root.scene();
  Object& idle = scene.Create("idle", &root);
  Object& axis = BuildEarth(scene, {.tilt = 0, .turnSpeed = 0, .startLongitude = 105}, &idle);
  Object& earth = *axis.Find("Earth");
  earth.Add<SphereCollider>().radius = 1;  // so that a city behind the globe cannot be tapped
  // The lesson gets the axis and not the earth under it, since the axis is the direct child of the
  // idle object.
  lesson.earthModel = &axis;

  // One material for each half, so a single colour change repaints all its meridians and leaves
  // the other half alone. Both start in the resting blue; the colours to change to are handed over
  // beside them.
  lesson.E_jingxian = Unlit(Gavo_JingWeiWangControl::kLightBlue);
  lesson.W_jingxian = Unlit(Gavo_JingWeiWangControl::kLightBlue);
  lesson.E_jingxian_color = kEast;
  lesson.W_jingxian_color = kWest;
  Object& east = scene.Create("E_jingxian", &earth);
  Draw(east, lesson.E_jingxian, MeridianBands(Longitudes(true), kLine, 0.007f));
  Object& west = scene.Create("W_jingxian", &earth);
  Draw(west, lesson.W_jingxian, MeridianBands(Longitudes(false), kLine, 0.007f));
  Object& parallels = scene.Create("weixian", &earth);
  Parallels(parallels, kLine, 1.5f);

  Object& labels = scene.Create("jingwei_zi", &earth);
  Object& boundary = scene.Create("boundary", &labels);
  Draw(boundary, Unlit(kBoundary), MeridianBands({kWestEdge, kEastEdge}, kLine + 0.001f, 0.014f));
  Object& label_canvas = PixelCanvas(labels, "netLabels");
  for (const auto& [lon, words] : {std::pair{-20.f, "20°W"},
                                   {160.f, "160°E"},
                                   {0.f, "0°"},
                                   {60.f, "60°E"},
                                   {100.f, "100°E"},
                                   {180.f, "180°"},
                                   {-60.f, "60°W"},
                                   {-100.f, "100°W"},
                                   {-140.f, "140°W"}}) {
    // The edges are tested first, as neither counts as inside. The 180° label falls to the west,
    // because 180 is not below 160, while 0° falls to the east.
    const bool edge = lon == kWestEdge || lon == kEastEdge;
    const bool is_east = lon > kWestEdge && lon < kEastEdge;
    SurfaceLabel(label_canvas, earth, words, {lon, 6},
                 edge      ? kBoundary
                 : is_east ? kEast
                           : kWest,
                 edge ? 26.f : 22.f);
  }
  SurfaceLabel(label_canvas, earth, "东半球", {70, -28}, kEast, 30);
  SurfaceLabel(label_canvas, earth, "西半球", {-110, -28}, kWest, 30);
  labels.SetActive(false);
  lesson.jingwei_zi = &labels;

  // The names have a canvas of their own under the idle object, so they stay when the net's labels
  // are switched off.
  Object& names = PixelCanvas(idle, "cityNames");
  for (const City& city : kCities) {
    Object& marker = CityMarker(earth, city);
    // Set 4.5° of latitude south of the dot, so that the name does not cover it.
    SurfaceLabel(names, earth, city.label, {city.place().lon, city.place().lat - 4.5f},
                 theme::kText, 22);
    (void)marker;
  }

  // The two hemispheres, west on the left and east on the right, as the atlas draws them; a
  // little left of the middle, clear of the side panel on a 4:3 screen.
  Object& halves = scene.Create("banqiu", &idle);
  Object& half_labels = PixelCanvas(halves, "hemisphereLabels");
  struct Half {
    const char* name;
    const char* words;
    float from;
    float x;
    Color colour;
  };
  // Each half starts at its western edge and runs 180° east. The western one goes from 160 to 340,
  // with its middle at 250, which is 110° W; the eastern one goes from -20 to 160, with its middle
  // at 70° E.
  for (const Half& half : {Half{"xibanqiu", "西半球", kEastEdge, -1.1f, kWest},
                           Half{"dongbanqiu", "东半球", kWestEdge, 0.76f, kEast}}) {
    Object& holder = scene.Create(half.name, &halves);
    holder.transform().SetLocalPosition({half.x, 0, 0});
    holder.transform().SetLocalScale(0.8f);
    // Its middle meridian towards the camera, which looks along +z.
    holder.transform().SetLocalRotation(FromToRotation(OnSphere({half.from + 90, 0}), -kForward));
    auto material = Material::Make(MaterialKind::Lit);
    material->SetTexture("Textures/Earth/Day2k");
    Draw(holder, material, SphereBand(half.from, half.from + 180, -90, 90, 1));
    // Ten meridians counted from the half's own edge. The first and the last are its rim and are
    // drawn twice as wide.
    for (int lon = 0; lon <= 180; lon += 20) {
      MakeLine(holder, "jingxian", Meridian(half.from + lon, kLine), half.colour,
               lon == 0 || lon == 180 ? 3.f : 1.5f);
    }
    for (int lat = -75; lat <= 75; lat += 15) {
      // These arcs end at the rim, so they are not looped: closing one would draw a straight chord
      // back through the half.
      MakeLine(holder, "weixian",
               Parallel(static_cast<float>(lat), kLine, half.from, half.from + 180),
               lat == 0 ? theme::kAccent : kParallel, lat == 0 ? 3.f : 1.5f);
    }
    Object& below = scene.Create("below", &holder);
    below.transform().SetLocalPosition({0, -1.12f, 0});
    Object& name = MakePointLabel(half_labels, below, half.words, {0, -10});
    if (auto* text = name.Get<Text>()) {
      text->fontSize = 34;
      text->SetColor(half.colour);
    }
    name.rect()->sizeDelta = {160, 50};
    // The outer edge is 160° E on both; the inner edges meet at 20° W, named once between them.
    Object& outer = scene.Create("edge", &holder);
    // 160° E is the left rim of the western half and the right rim of the eastern one, hence the
    // label's pixel offset changes sign with the side the half stands on.
    outer.transform().SetLocalPosition(OnSphere({kEastEdge, 0}) * 1.02f);
    MakePointLabel(half_labels, outer, "160°E", {half.x < 0 ? -56.f : 56.f, 18});
  }
  Object& middle = scene.Create("middle", &halves);
  // Midway between the inner rims: with a radius of 0.8 the western half ends at -1.1 + 0.8 = -0.3
  // and the eastern one begins at 0.76 - 0.8 = -0.04, whose middle is -0.17. Moving or scaling a
  // half means working this out again.
  middle.transform().SetLocalPosition({-0.17f, 0, 0});
  MakePointLabel(half_labels, middle, "20°W", {0, 18});
  halves.SetActive(false);
  lesson.banqiu = &halves;

  // The readout: a cross in the middle of the view and the coordinates under it.
  Object& readout = lesson_ui::Canvas(idle, "jingweidu");
  for (const Vec2 size : {Vec2(64, 4), Vec2(4, 64)}) {
    Image& bar = ui::MakePanel(
        readout, "cross", {.color = theme::kAccent, .radius = 2, .edgeWidth = 0, .shadow = false});
    // The cross and the card take no pointer hits, so they do not get in the way of cities lying
    // under them.
    bar.raycastTarget = false;
    ui::Place(bar.object(), ui::Anchor::Center, size);
  }
  Image& card = ui::MakePanel(readout, "readoutCard");
  card.raycastTarget = false;
  ui::Place(card.object(), ui::Anchor::Top, {620, theme::kTouch}, {0, -theme::kMargin});
  Text& words =
      ui::MakeLabel(card.object(), "jingweiduText", "",
                    {.size = 34, .bold = true, .align = TextAlign::Centre, .wrap = false});
  ui::Fill(words.object(), 16, 0, 16, 0);
  auto& reader = readout.Add<NetReadout>();
  // The earth and not its axis: the net and the cities are placed in the earth's frame, and the
  // coordinates read must belong to the same one.
  reader.sphere = &earth;
  reader.text = &words;
  readout.SetActive(false);
  lesson.jingweidu = &readout;
}

// The intro: the globe turns while its net draws itself, line by line.
void BuildIntro(Object& root, Gavo_JingWeiWangControl& lesson, const LessonScript& script) {
  Scene& scene = root.scene();
  Object& intro = scene.Create("qianyanAni", &root);
  Object& axis = BuildEarth(scene, {.tilt = 0, .turnSpeed = 0, .startLongitude = 0}, &intro);
  Object& earth = *axis.Find("Earth");
  struct Drawn {
    Handle<LineRenderer> line;
    std::vector<Vec3> points;
    float at;
  };
  // Shared, because the animation's callback keeps its own copy of the pointer and goes on using
  // the list after this function has returned.
  auto drawn = std::make_shared<std::vector<Drawn>>();
  int k = 0;
  for (int lat = -60; lat <= 60; lat += 30) {
    auto points = Parallel(static_cast<float>(lat), kLine);
    LineRenderer& line = MakeLine(earth, "weixian", {}, lat == 0 ? theme::kAccent : kParallel,
                                  lat == 0 ? 3.f : 2.f, false);
    // The full list of points stays here and the line is given only its drawn part, so the drawing
    // can be worked out afresh for whatever time comes.
    drawn->push_back({&line, std::move(points), 1.5f + 0.8f * k++});
  }
  for (int lon = 0; lon < 360; lon += 30) {
    auto points = Meridian(static_cast<float>(lon), kLine);
    LineRenderer& line = MakeLine(earth, "jingxian", {}, Gavo_JingWeiWangControl::kLightBlue,
                                  lon == 0 ? 3.f : 2.f, false);
    drawn->push_back({&line, std::move(points), 5.5f + 0.45f * (lon / 30)});
  }
  Object& canvas = lesson_ui::Canvas(intro, "introCanvas");
  lesson_ui::MakeTitle(canvas, script.title);
  Handle<Object> spin = &axis;
  Animator& animator = AddLessonAnimation(intro, script.intro.seconds, [=](Object&, float t) {
    // 24° a second from 105°: the globe has made one whole turn after 15 s.
    if (spin) spin->transform().SetLocalEulerAngles({0, 105 + 24 * t, 0});
    for (Drawn& d : *drawn) {
      if (d.line) d.line->SetPoints(Part(d.points, (t - d.at) / 1.2f));
    }
  });
  const lesson_ui::Subtitle words = lesson_ui::MakeSubtitle(canvas);
  Narrate(intro, animator, script.intro, words.box, words.text);
  intro.SetActive(false);
  lesson.qianyanAni = &intro;
}

// The net's animation, step by step: the equator, the parallels and their lengths, north and
// south, the meridians, the prime meridian, east and west, the hemispheres' boundary, and a
// point's coordinates.
struct Stage {
  float from;
  const char* heading;
  const char* fact;
  float facing;  // the longitude turned to the camera
};
// The starts must ascend from 0, as StageAt takes the last one reached. The sixth entry has to
// remain the east-west stage, because FacingAt knows it by its index 5; its facing of 360 is the
// end of the full turn and counts as 0 for the next stage.
constexpr Stage kStages[] = {
    {0, "赤道", "纬度0°  周长约4万千米", 20},
    {9, "纬线", "北纬60°的纬线圈长约2万千米，只有赤道的一半", 20},
    {18.5f, "北纬与南纬", "赤道以北为北纬（N），以南为南纬（S），0°～90°", 20},
    {27, "经线", "连接南北两极的半圆，每条约2万千米", 20},
    {35.5f, "本初子午线", "0°经线，通过英国伦敦格林尼治天文台", 0},
    {46.f, "东经与西经", "向东为东经（E），向西为西经（W），0°～180°", 360},
    {56.5f, "东西半球", "20°W 和 160°E 组成的经线圈是东西半球的分界", 70},
    {62, "东西半球", "20°W 以东、160°E 以西为东半球，其余为西半球", -110},
    {68, "北京的经纬度", "北纬39°54′  东经116°23′", 116},
};

// At t = 20 the starts 0, 9 and 18.5 have been reached, so the result is 2. A time before the
// first start also gives 0.
int StageAt(float t) {
  int at = 0;
  for (int i = 0; i < static_cast<int>(std::size(kStages)); ++i) {
    if (t >= kStages[i].from) at = i;
  }
  return at;
}

// The longitude facing the camera at t: each stage turns to its own over 2 s; the east-west
// stage turns the globe once round, so every longitude passes.
float FacingAt(float t) {
  const int stage = StageAt(t);
  // The first stage has none before it and starts from its own longitude, so the globe stands
  // still there.
  const float from = stage > 0 ? kStages[stage - 1].facing : kStages[0].facing;
  const Stage& now = kStages[stage];
  const float start = stage == 5 ? 0.f : std::fmod(from, 360.f);
  // The full turn is taken before the shortest-way correction below, which would otherwise fold 0
  // to 360 into no movement. It lasts 9 s, from 46 to 55.
  if (stage == 5) return SmoothStep((t - now.from) / 9) * 360;
  float to = now.facing;
  // Takes the shorter way round. From -110 to Beijing's 116 would be 226° eastward, so the target
  // becomes -244 and the globe turns 134° the other way. A difference of exactly 180, as from 70
  // to -110, is left as it is.
  if (to - start > 180) to -= 360;
  if (start - to > 180) to += 360;
  return start + (to - start) * SmoothStep((t - now.from) / 2);
}

void BuildNetAnimation(Object& root, Gavo_JingWeiWangControl& lesson, const LessonScript& script) {
  Scene& scene = root.scene();
  Object& main = scene.Create("jingweixianAnimationObj", &root);
  Object& axis = BuildEarth(scene, {.tilt = 0, .turnSpeed = 0, .startLongitude = 0}, &main);
  Object& earth = *axis.Find("Earth");
  Object& labels = PixelCanvas(main, "animationLabels");

  // Tints of the halves, faded in by their stages.
  struct Tint {
    std::shared_ptr<Material> material;
    float from, to;
  };
  // The lists below are shared with the animation's callback, which outlives this function. The
  // helper lambdas capture by reference and so may be called only while this function is still
  // building.
  auto tints = std::make_shared<std::vector<Tint>>();
  const auto tint = [&](const char* name, float lon0, float lon1, float lat0, float lat1, Color c,
                        float from, float to) {
    Object& half = scene.Create(name, &earth);
    // Each tint has its own material, starting fully transparent, so the halves fade independently
    // of each other.
    auto material = Unlit(c.WithAlpha(0), true);
    Draw(half, material, SphereBand(lon0, lon1, lat0, lat1, 1.006f)).sortingOrder = 1;
    tints->push_back({material, from, to});
  };
  tint("north", -180, 180, 0, 90, Color::Hex(0x4F8FE0), 20, 23.5f);
  tint("south", -180, 180, -90, 0, theme::kRight, 23.5f, 27);
  tint("eastHalf", kWestEdge, kEastEdge, -90, 90, kEast, 56.5f, 62);
  // SphereBand runs eastward from its first longitude, so the far edge is given as 340: ending at
  // -20 would sweep back over the eastern half instead.
  tint("westHalf", kEastEdge, kWestEdge + 360, -90, 90, kWest, 62, 68);

  struct Grown {
    Handle<LineRenderer> line;
    std::vector<Vec3> points;
    float at, over;
    size_t shown = 0;  // points given to the line, so that a line is only changed as it grows
  };
  auto grown = std::make_shared<std::vector<Grown>>();
  const auto grow = [&](const char* name, std::vector<Vec3> points, Color c, float width, float at,
                        float over) {
    LineRenderer& line = MakeLine(earth, name, {}, c, width);
    grown->push_back({&line, std::move(points), at, over});
    return &line;
  };
  grow("equator", Parallel(0, kLine), theme::kAccent, 4, 1, 4);
  int k = 0;
  for (int lat = 15; lat <= 75; lat += 15, ++k) {
    // Equal latitudes north and south grow together. The last pair, 75°, starts at 9.5 + 4 × 1.2 =
    // 14.3 s and is whole at 15.8 s, before the next stage at 18.5 s.
    grow("north", Parallel(static_cast<float>(lat), kLine), kParallel, 2, 9.5f + k * 1.2f, 1.5f);
    grow("south", Parallel(static_cast<float>(-lat), kLine), kParallel, 2, 9.5f + k * 1.2f, 1.5f);
  }
  struct Meridians {
    Handle<LineRenderer> line;
    float lon;
  };
  auto meridians = std::make_shared<std::vector<Meridians>>();
  k = 0;
  for (int lon = -160; lon <= 180; lon += 20, ++k) {
    // The prime meridian is left for its own stage. k still counts it, so there is a pause of one
    // beat, 0.3 s, where it would have been drawn.
    if (lon == 0) continue;
    LineRenderer* line = grow("meridian", Meridian(static_cast<float>(lon), kLine),
                              Gavo_JingWeiWangControl::kLightBlue, 2, 27.5f + k * 0.3f, 1.2f);
    // The same line is held in two lists: grown sets its points and this one its colour, by
    // longitude.
    meridians->push_back({line, static_cast<float>(lon)});
  }
  grow("prime", Meridian(0, kLine + 0.001f), theme::kWrong, 4.5f, 36, 2);
  // The plain meridians at 20° W and 160° E have been drawn by now at kLine; the extra 0.002 lifts
  // the boundary clear of them.
  grow("edgeWest", Meridian(kWestEdge, kLine + 0.002f), kBoundary, 4.5f, 56, 2);
  grow("edgeEast", Meridian(kEastEdge, kLine + 0.002f), kBoundary, 4.5f, 57, 2);
  const LonLat beijing = kCities[0].place();
  // Both lines start together and run on beyond the city: the parallel from 60° E to 170° E, the
  // meridian from 10° S to 80° N. Each passes Beijing a little over halfway, so they cross there
  // just after 72 s.
  grow("beijingParallel", Parallel(beijing.lat, kLine + 0.002f, 60, 170), theme::kAccent, 3.5f, 71,
       2);
  grow("beijingMeridian", Meridian(beijing.lon, kLine + 0.002f, -10, 80), theme::kAccent, 3.5f, 71,
       2);
  Object& dot = scene.Create("beijing", &earth);
  dot.transform().SetLocalPosition(OnSphere(beijing) * 1.004f);
  Draw(dot, Unlit(theme::kWrong), UvSphere(8, 16, 0.03f));

  // Labels of each stage, shown from their time on.
  struct Note {
    Handle<Object> label;
    float from, to;
  };
  auto notes = std::make_shared<std::vector<Note>>();
  // Makes a label that is off at first; the callback switches it by time. An end of 1e9 is later
  // than any stage, so such a label stays to the end.
  const auto note = [&](const std::string& words, LonLat at, Color c, float from, float to,
                        float size = 24) {
    Object& label = SurfaceLabel(labels, earth, words, at, c, size);
    label.SetActive(false);
    notes->push_back({&label, from, to});
  };
  note("赤道 0°", {20, 3}, theme::kAccent, 3, 1e9f, 26);
  note("北纬30°", {35, 33}, kParallel, 19, 1e9f);
  note("北纬60°", {35, 63}, kParallel, 20, 1e9f);
  note("南纬30°", {35, -27}, kParallel, 23.5f, 1e9f);
  note("南纬60°", {35, -57}, kParallel, 24, 1e9f);
  note("北半球", {-10, 45}, Color::Hex(0x8FC2FF), 20, 27, 32);
  note("南半球", {-10, -45}, theme::kRight, 23.5f, 27, 32);
  note("北极 90°N", {0, 88}, theme::kText, 19, 1e9f);
  note("本初子午线 0°", {0, 22}, theme::kWrong, 37, 1e9f, 26);
  note("格林尼治", {0, 51.5f}, theme::kWrong, 38, 55.5f);
  // Gives 20, 60, 100 and 140 on both sides. They go at 55.5 s, before the boundary's own 20°W
  // label comes at 56 s, so that meridian is never named twice at once.
  for (int lon = 20; lon <= 160; lon += 40) {
    note(std::to_string(lon) + "°E", {static_cast<float>(lon), -6}, kEast, 47.f, 55.5f);
    note(std::to_string(lon) + "°W", {static_cast<float>(-lon), -6}, kWest, 47.f, 55.5f);
  }
  // 180° belongs to neither side, so it has no letter and takes the neutral text colour.
  note("180°", {180, -6}, theme::kText, 47.f, 55.5f);
  note("20°W", {kWestEdge, 8}, kBoundary, 56, 1e9f, 26);
  note("160°E", {kEastEdge, 8}, kBoundary, 57, 1e9f, 26);
  note("东半球", {70, -30}, kEast, 56, 67.5f, 32);
  note("西半球", {-110, -30}, kWest, 61, 67.5f, 32);
  note("北京", {beijing.lon, beijing.lat + 4}, theme::kText, 70, 1e9f, 26);
  note("40°N", {80, 41.5f}, theme::kAccent, 71, 1e9f);
  note("116°E", {beijing.lon, 8}, theme::kAccent, 71, 1e9f);

  // The step's heading and its figure, in a card at the left.
  Object& canvas = lesson_ui::Canvas(main, "netCanvas");
  Image& card = ui::MakePanel(canvas, "stepCard");
  ui::Place(card.object(), ui::Anchor::Left, {440, 220}, {theme::kMargin, 60});
  Text& heading =
      ui::MakeLabel(card.object(), "heading", kStages[0].heading,
                    {.size = theme::kHeadingSize, .color = theme::kAccent, .bold = true});
  ui::Place(heading.object(), ui::Anchor::TopLeft, {392, 64}, {24, -24});
  Text& fact = ui::MakeLabel(
      card.object(), "fact", kStages[0].fact,
      {.size = theme::kSmallSize, .vertical = VerticalAlign::Top, .lineSpacing = 1.35f});
  ui::Place(fact.object(), ui::Anchor::TopLeft, {392, 110}, {24, -96});

  Handle<Object> spin = &axis;
  Handle<Text> head = &heading, figure = &fact;
  // Everything here is worked out from t alone, so the picture is right after a jump forwards or
  // backwards too. The comparisons with the present state only save needless changes to texts,
  // lines, materials and labels.
  Animator& animator = AddLessonAnimation(main, script.main.seconds, [=](Object&, float t) {
    if (spin) spin->transform().SetLocalEulerAngles({12, FacingAt(t), 0});
    const Stage& stage = kStages[StageAt(t)];
    if (head && head->text != stage.heading) head->SetText(stage.heading);
    if (figure && figure->text != stage.fact) figure->SetText(stage.fact);
    for (Grown& g : *grown) {
      // The fraction is negative before the line's start and above 1 after its end; Part clamps
      // both, to no points and to all of them.
      std::vector<Vec3> part = Part(g.points, (t - g.at) / g.over);
      // Comparing sizes is enough, because a part is always the beginning of the same list: equal
      // length means equal points.
      if (!g.line || part.size() == g.shown) continue;
      g.shown = part.size();
      g.line->SetPoints(std::move(part));
    }
    // East and west take their colours as the globe turns through them.
    const float coloured = SmoothStep((t - 47) / 2);
    for (Meridians& m : *meridians) {
      if (!m.line) continue;
      const bool east = m.lon > kWestEdge && m.lon < kEastEdge;
      const Color side = east ? kEast : kWest;
      const Color now = Mix(Gavo_JingWeiWangControl::kLightBlue, side, coloured);
      if (m.line->colors().front() != now) m.line->SetColor(now);
    }
    for (Tint& tint : *tints) {
      // The product of a rise and a fall of 0.6 s each, up to an alpha of 0.38. The northern tint
      // rises from 20 to 20.6 s and is gone again between 22.9 and 23.5 s, just as the southern
      // one begins.
      const float a = 0.38f * SmoothStep((t - tint.from) / 0.6f) *
                      (1 - SmoothStep((t - tint.to + 0.6f) / 0.6f));
      if (tint.material->color().a != a)
        tint.material->SetColor(tint.material->color().WithAlpha(a));
    }
    for (Note& n : *notes) {
      // The start is included and the end is not, so a label ending at 27 is already off at t =
      // 27.
      const bool on = t >= n.from && t < n.to;
      if (n.label && n.label->activeSelf() != on) n.label->SetActive(on);
    }
  });
  const lesson_ui::Subtitle words = lesson_ui::MakeSubtitle(canvas);
  Narrate(main, animator, script.main, words.box, words.text);
  // Built inactive, like the intro: the lesson holds the handle through which it can be shown.
  main.SetActive(false);
  lesson.jingweixianAnimationObj = &main;
}

// The side panel of the idle globe: the animation and every operation of the net.
void BuildSidePanel(Object& controls, Gavo_JingWeiWangControl& lesson) {
  constexpr float kWidth = 210, kButton = theme::kTouch * 1334 / 1920;  // 61: 88 px at 1080p
  constexpr float kGap = 12;
  Handle<Gavo_JingWeiWangControl> self = &lesson;
  struct Entry {
    const char* name;
    const char* label;
    std::function<void(Gavo_JingWeiWangControl&)> go;
  };
  // The first entry must stay the animation: its index gives it the primary style and makes its
  // button move the side panel as well.
  const Entry entries[] = {
      {"btn_NetAnimation", "经纬网动画", [](Gavo_JingWeiWangControl& l) { l.OpenAni(); }},
      {"btn_ShowAnswer", "显示答案", [](Gavo_JingWeiWangControl& l) { l.ShowAnswer(); }},
      {"btn_JingXian", "东西经线", [](Gavo_JingWeiWangControl& l) { l.JingXianBtnClick(); }},
      {"btn_BanQiu", "东西半球", [](Gavo_JingWeiWangControl& l) { l.BanQiuBtnClick(); }},
      {"btn_JingWeiDu", "经纬度读数", [](Gavo_JingWeiWangControl& l) { l.ShowAndHideJingWeiDu(); }},
      {"btn_Reset", "重新开始", [](Gavo_JingWeiWangControl& l) { l.ResetBtnClick(); }},
  };
  const int rows = static_cast<int>(std::size(entries));
  Object& canvas = lesson_ui::Canvas(controls, "sidePanel", {1334, 750});
  canvas.Add<Gavo_CanvasControl>();
  Image& panel = ui::MakePanel(canvas, "rightPanel", {.radius = 22});
  // The height follows from the number of rows: six buttons of about 61 and seven gaps of 12 make
  // about 451.
  ui::Place(panel.object(), ui::Anchor::Right, {kWidth, rows * kButton + (rows + 1) * kGap},
            {0, 0});
  // The pivot goes to the panel's centre before the position is set, since that position is then
  // meant for the centre. The panel begins at its hidden x.
  panel.object().rect()->pivot = {0.5f, 0.5f};
  // Below the globe card's arrow at the top right.
  panel.object().rect()->anchoredPosition = {Gavo_DengGaoXianUI::kHiddenX, -40};
  Gavo_DengGaoXianUI& side = canvas.Add<Gavo_DengGaoXianUI>();
  Handle<Gavo_DengGaoXianUI> slide = &side;
  for (int i = 0; i < rows; ++i) {
    Button& button =
        ui::MakeButton(panel.object(), entries[i].name,
                       {.label = entries[i].label,
                        .kind = i == 0 ? ui::ButtonKind::Primary : ui::ButtonKind::Secondary,
                        .textSize = 20});
    // Row i hangs one gap and i rows below the panel's top, each row being a button and a gap,
    // about 73 in all.
    ui::Place(button.object(), ui::Anchor::Top, {kWidth - 28, kButton},
              {0, -kGap - i * (kButton + kGap)});
    // Copied out of the table, which is gone once this function returns, while the button keeps
    // its handler.
    const auto go = entries[i].go;
    const bool animation = i == 0;
    // The panel hears of the animation before the lesson does. Both are held by handle and tested
    // at the click, not when the button is built.
    button.onClick.Add([self, slide, go, animation] {
      if (animation && slide) slide->OpenAni();
      if (self) go(*self);
    });
  }
  Button& arrow = lesson_ui::MakeSideArrow(panel.object(), kButton);
  side.rightPanel = &panel.object();
  side.jiantou = &arrow;
  lesson.UI_Control = &side;
}

// The side panel and the hint share one parent, upRightUI, so the lesson can hide or show them
// together.
void BuildControls(Object& root, Gavo_JingWeiWangControl& lesson) {
  Object& controls = root.scene().Create("upRightUI", &root);
  BuildSidePanel(controls, lesson);
  Object& hint_canvas = lesson_ui::Canvas(controls, "hintCanvas");
  Image& hint = ui::MakePanel(hint_canvas, "hint");
  ui::Place(hint.object(), ui::Anchor::BottomLeft, {560, 150},
            {theme::kMargin, 176});  // above the globe's menu
  Text& words = ui::MakeLabel(
      hint.object(), "words", "点城市选中它，点「显示答案」看它的经纬度；再点一次城市，取消选择。",
      {.size = theme::kSmallSize, .color = theme::kTextSoft, .lineSpacing = 1.3f});
  ui::Fill(words.object(), 24, 12, 24, 12);
  lesson.upRightUI = &controls;

  Handle<Gavo_JingWeiWangControl> self = &lesson;
  // Built under the root and not under upRightUI, so the way out of the animation does not vanish
  // when those controls are hidden.
  Object& back_canvas = lesson_ui::MakeEndButton(root, "backArBtn", [self] {
    if (!self) return;
    // Ended while paused, the lesson leaves the host running: the panel's return does that.
    if (self->UI_Control) self->UI_Control->CloseAni();
    self->CloseAni();
  });
  lesson.backArBtn = &back_canvas;
}

void BuildNetModule(Object& root) {
  // The drawing times above are fixed while the lengths come from the script: the intro needs
  // 11.65 s to finish its lines, and the net's last lines are whole at 73 s. Changed script
  // lengths have to be checked against these.
  const LessonScript script = LoadLessonScript("latlon", 16, 79.5f);
  // The lesson component comes first, because each builder below writes the handles of what it
  // makes into it.
  auto& lesson = root.Add<Gavo_JingWeiWangControl>();
  BuildIdle(root, lesson);
  BuildIntro(root, lesson, script);
  BuildNetAnimation(root, lesson, script);
  BuildControls(root, lesson);
  root.Add<AlignToWorld>();
}

}  // namespace

// Registers only the builder under the template's name; the objects are made when BuildNetModule
// is run with a root.
void RegisterNetLesson(World& world) {
  world.RegisterTemplate("Prefabs/Globe/Earth_JingWeiWangLesson", BuildNetModule);
}

}  // namespace geo
