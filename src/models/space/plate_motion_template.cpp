// The plate-motion module "Prefabs/Globe/Earth_PlateMotion": the plates' video on a sphere
// (or on a flat screen), the life video on a card at the left, and the two time-bar panels at
// the right, built on the globe's canvas size of 1334 × 750.

#include <fmt/core.h>

#include "foundation/shell/screen_match.h"
#include "foundation/ui/theme.h"
#include "foundation/ui/widgets.h"
#include "models/host/lazy_mesh.h"
#include "models/lessons/lesson_common.h"
#include "models/space/plate_motion.h"
#include "models/space/space_modules.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/mesh_shapes.h"
#include "platform/scene/collider.h"
#include "platform/scene/object.h"
#include "platform/scene/scene.h"
#include "platform/scene/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "platform/video/video_player.h"

namespace geo {
namespace {

// Brings the theme's sizes to a canvas 1334 wide: the factor is about 0.695, so a size of 48
// becomes about 33.4.
constexpr float kUnit = 1334.f / 1920.f;
constexpr float kText = theme::kBodySize * kUnit;
constexpr float kSmall = theme::kSmallSize * kUnit;
constexpr float kHeading = theme::kHeadingSize * kUnit;
constexpr float kTouch = theme::kTouch * kUnit;
constexpr float kMargin = theme::kMargin * kUnit;
// The bar lengths serve both as the drawn height of the track or chart and as PlateBar::barLength.
// The two uses must agree, or the marker would stand beside the wrong time.
constexpr float kSimpleWidth = 212, kSimpleHeight = 450, kSimpleBar = 250;
constexpr float kDetailedWidth = 552, kDetailedHeight = 462, kDetailedBar = 318;
constexpr float kLifeWidth = 344;

// A colour that cannot be parsed becomes the soft text colour, so the block is still drawn.
Color Parsed(const std::string& html) { return Color::Parse(html).value_or(theme::kTextSoft); }

// The bar's marker: an accent line across the track with a round knob, its y the time.
Object& Marker(Object& track, const char* name, float width, bool knob) {
  Object& marker = ui::Child(track, name);
  // Anchored to the middle of the track's top edge, so y = 0 is the start of the video and
  // negative values go down, as PlateBar counts.
  marker.MakeRect().Place({0.5f, 1}, {width, 6}, {0, 0});
  Image& line = marker.Add<Image>();
  line.color = theme::kAccent;
  line.SetRadius(3);
  // The marker and its knob let presses through to the drag area, which handles them.
  line.raycastTarget = false;
  if (knob) {
    Object& dot = ui::Child(marker, "knob");
    Image& face = dot.Add<Image>();
    face.color = theme::kAccent;
    face.SetRadius(14);
    face.borderWidth = 3;
    face.borderColor = theme::kText;
    face.raycastTarget = false;
    // A square of 28 with corners of 14 makes a full circle.
    ui::Place(dot, ui::Anchor::Center, {28, 28});
  }
  return marker;
}

// A drag area over the track, forwarding to the two controls' handlers.
PlateBarDrag& DragArea(Object& parent, const char* name, Vec2 size, Vec2 offset) {
  Object& area = ui::Child(parent, name);
  Image& hit = area.Add<Image>();
  // The image is there to be hit by the pointer and not to be seen, so its colour is clear.
  hit.color = Color::Clear();
  ui::Place(area, ui::Anchor::Top, size, offset);
  return area.Add<PlateBarDrag>();
}

// Places a time by its second in the video and not by its age, so chart, ticks and moving bar
// share one scale. With length 250, a time shown at second 30 of 120 stands at -62.5. The table
// needs an axis of non-zero length, since this divides by it.
float YOf(const GeologicTime& table, double ma, float length) {
  return -static_cast<float>(table.SecondAt(ma) / table.length()) * length;
}

// Tick marks and times at the eons' starts, beside the simple bar's track.
void Ticks(Object& track, const GeologicTime& table, float length) {
  std::vector<double> times;
  for (const auto& eon : table.eons) times.push_back(eon.from);
  // Three fixed times follow the eons' starts, the last being today. The times are meant to run
  // from old to young, so that y falls from one to the next.
  for (double ma : {251.9, 66.0, 0.0}) times.push_back(ma);
  // Far above any real y, so that the first tick is always drawn.
  float last = 1e9f;
  for (double ma : times) {
    const float y = YOf(table, ma, length);
    // The gap is measured from the last tick drawn, not the last one tried. After one at -100, a
    // tick at -115 is dropped and one at -122 is kept, 22 below. A time placed higher than the
    // last gives a negative gap and is dropped too.
    if (last - y < 20) continue;  // too close to the one above to read
    last = y;
    Object& tick = ui::Child(track, "tick");
    tick.MakeRect().Place({0.5f, 1}, {18, 2}, {0, y});
    tick.Add<Image>().color = theme::kTextSoft;
    Text& label = ui::MakeLabel(track, "tickLabel", MaText(ma).substr(0, std::string::npos),
                                {.size = kSmall * 0.8f, .color = theme::kTextSoft, .wrap = false});
    label.object().rect()->Place({0.5f, 1}, {130, 24}, {82, y});
  }
}

// Builds the panel and hands its parts to the control, which moves and fills them later. Without a
// table the ticks are left out, but the bar can still be dragged.
Object& SimplePanel(Object& canvas, Globe_PlateMotionControl& control, const GeologicTime* table) {
  Image& card = ui::MakePanel(canvas, "simplePanel");
  Object& panel = card.object();
  // Starts in its shown place, matching showDetailedPanel, which begins as false.
  panel.rect()->Place({1, 0.5f}, {kSimpleWidth, kSimpleHeight},
                      {control.simpleShownX, control.simpleY});
  // Half the width is 106. With its centre at -114.2 the right side is 8.2 inside the screen's
  // edge; at 115 the left side is 9 beyond it. A change of width needs new values for both places.
  panel.rect()->pivot = {0.5f, 0.5f};  // so that its two places put it just on or off the screen
  Text& zhou =
      ui::MakeLabel(panel, "zhou_Text", "",
                    {.size = kHeading, .bold = true, .align = TextAlign::Centre, .wrap = false});
  ui::Place(zhou.object(), ui::Anchor::Top, {kSimpleWidth - 20, 40}, {0, -18});
  Text& dai = ui::MakeLabel(panel, "dai_Text", "",
                            {.size = kText,
                             .color = theme::kAccent,
                             .bold = true,
                             .align = TextAlign::Centre,
                             .wrap = false});
  ui::Place(dai.object(), ui::Anchor::Top, {kSimpleWidth - 20, 30}, {0, -60});
  Text& when = ui::MakeLabel(
      panel, "time_Text", "",
      {.size = kSmall, .color = theme::kTextSoft, .align = TextAlign::Centre, .wrap = false});
  ui::Place(when.object(), ui::Anchor::Top, {kSimpleWidth - 20, 26}, {0, -92});
  // The track, left of its tick labels.
  Object& track = ui::Child(panel, "track");
  Image& rail = track.Add<Image>();
  rail.color = theme::kControl;
  rail.SetRadius(4);
  rail.raycastTarget = false;
  ui::Place(track, ui::Anchor::Top, {8, kSimpleBar}, {-48, -134});
  if (table) Ticks(track, *table, kSimpleBar);
  // A child of the track, so its y is counted from the track's top, like the ticks.
  Object& marker = Marker(track, "simpleBar", 60, true);
  // As wide as the panel and 40 taller than the track, so a finger need not hit the rail, which is
  // 8 wide, and can start a little past its ends.
  PlateBarDrag& drag =
      DragArea(panel, "triggerPanel_Simple", {kSimpleWidth, kSimpleBar + 40}, {0, -112});
  // The drag area keeps these functions, so they hold a Handle and do nothing once the control is
  // gone.
  Handle<Globe_PlateMotionControl> self = &control;
  drag.down = [self] {
    if (self) self->PointerDown();
  };
  drag.drag = [self] {
    if (self) self->PointEnterEvent();
  };
  drag.up = [self] {
    if (self) self->PointUpEvent();
  };
  Button& more = ui::MakeButton(panel, "btn_SimpleControl", {.label = "详细", .textSize = kText});
  ui::Place(more.object(), ui::Anchor::Bottom, {140, kTouch * 0.8f}, {0, 14});
  if (auto* face = more.object().Get<Image>()) face->SetRadius(kTouch * 0.4f);
  control.simplePanel = &panel;
  control.simpleBar = &marker;
  control.triggerPanel_Simple = &drag.object();
  control.btn_SimpleControl = &more;
  control.zhou_Text = &zhou;
  control.dai_Text = &dai;
  control.time_Text = &when;
  // Replaces PlateBar's default of 330, which would carry the marker past the end of this track.
  control.bar.barLength = kSimpleBar;
  return panel;
}

// One column of the chart: its spans as coloured blocks with their names where they fit.
void Column(Object& parent, const char* name, const std::vector<GeologicSpan>& spans,
            const GeologicTime& table, float x, float width) {
  Object& column = ui::Child(parent, name);
  column.MakeRect().Place({0, 1}, {width, kDetailedBar}, {x, 0});
  // With the pivot at the top left, a block's position is its upper corner and its height runs
  // down from there.
  column.rect()->pivot = {0, 1};
  for (const GeologicSpan& span : spans) {
    const float top = YOf(table, span.from, kDetailedBar);
    // The axis falls in time, so its last point is the latest time shown. A span that goes on
    // beyond it is cut there and does not run out of the column.
    const float bottom = YOf(table, std::max(span.to, table.axis.back().ma), kDetailedBar);
    Object& block = ui::Child(column, span.name);
    // Two units are left free on each side, which parts neighbouring columns by four.
    block.MakeRect().Place({0, 1}, {width - 4, top - bottom}, {2, top});
    block.rect()->pivot = {0, 1};
    Image& fill = block.Add<Image>();
    fill.color = Parsed(span.colour);
    fill.raycastTarget = false;
    // A lower block stays without a name. At exactly 20 the text may be 16 high at most, which
    // leaves four units free.
    if (top - bottom >= 20) {
      Text& label = ui::MakeLabel(block, "name", span.name,
                                  {.size = std::min(kSmall, top - bottom - 4),
                                   .color = theme::kBubbleText,
                                   .align = TextAlign::Centre,
                                   .wrap = false});
      ui::Fill(label.object());
    }
  }
  // After today: the future, in the soft text colour.
  const float now = YOf(table, 0, kDetailedBar);
  Object& future = ui::Child(column, "future");
  // `now` is negative, so the sum is what remains of the column below today: with today at -270,
  // the block is 318 - 270 = 48 high.
  future.MakeRect().Place({0, 1}, {width - 4, kDetailedBar + now}, {2, now});
  future.rect()->pivot = {0, 1};
  future.Add<Image>().color = theme::kTextSoft.WithAlpha(0.5f);
  Text& label = ui::MakeLabel(future, "name", table.future,
                              {.size = kSmall * 0.8f,
                               .color = theme::kBubbleText,
                               .align = TextAlign::Centre,
                               .wrap = false});
  ui::Fill(label.object());
}

// Builds the chart with its three bars and fills in both controls: the main one gets what slides
// and is switched, the detailed one gets the bars it moves. Without a table the columns stay empty
// and the bars are still made.
Object& DetailedPanel(Object& canvas, Globe_PlateMotionControl& control,
                      Globe_PlateMotionDetailedControl& detail, const GeologicTime* table) {
  Image& card = ui::MakePanel(canvas, "detailedPanel");
  Object& panel = card.object();
  // Starts hidden. Half the width is 276, so a centre at 310 puts the left side 34 beyond the
  // screen's edge, and the shown place, -285, puts the right side 9 inside it.
  panel.rect()->Place({1, 0.5f}, {kDetailedWidth, kDetailedHeight},
                      {control.detailedHiddenX, control.detailedY});
  panel.rect()->pivot = {0.5f, 0.5f};
  Text& heading =
      ui::MakeLabel(panel, "heading", "地质年代表", {.size = kText, .bold = true, .wrap = false});
  ui::Place(heading.object(), ui::Anchor::TopLeft, {200, 34}, {24, -12});
  Text& when = ui::MakeLabel(panel, "detail_Text", "",
                             {.size = kText,
                              .color = theme::kAccent,
                              .bold = true,
                              .align = TextAlign::Right,
                              .wrap = false});
  ui::Place(when.object(), ui::Anchor::TopRight, {300, 34}, {-24, -12});
  control.detail_Text = &when;
  Object& chart = ui::Child(panel, "chart");
  // (552 - 48) / 3 gives columns of 168. The headings add the chart's margin of 24 and start at
  // 24, 192 and 360, above their columns.
  const float column = (kDetailedWidth - 2 * 24) / 3;
  ui::Place(chart, ui::Anchor::Top, {kDetailedWidth - 48, kDetailedBar}, {0, -80});
  const char* heads[] = {"宙", "代", "纪"};
  for (int i = 0; i < 3; ++i) {
    Text& head = ui::MakeLabel(
        panel, fmt::format("head{}", i), heads[i],
        {.size = kSmall, .color = theme::kTextSoft, .align = TextAlign::Centre, .wrap = false});
    head.object().rect()->Place({0, 1}, {column, 28}, {24 + column * static_cast<float>(i), -50});
    head.object().rect()->pivot = {0, 1};
  }
  if (table) {
    Column(chart, "eons", table->eons, *table, 0, column);
    Column(chart, "eras", table->eras, *table, column, column);
    Column(chart, "periods", table->periods, *table, 2 * column, column);
  }
  // The bar and its two mirrors, one across each column.
  Object* bars[3];
  // Each lane starts at the chart's top and has its height, so one y means the same time in each
  // of them. That is why the detailed control can copy the first bar's y to the other two.
  for (int i = 0; i < 3; ++i) {
    Object& lane = ui::Child(chart, fmt::format("lane{}", i));
    lane.MakeRect().Place({0, 1}, {column, kDetailedBar}, {column * static_cast<float>(i), 0});
    lane.rect()->pivot = {0, 1};
    const char* names[] = {"progressBar", "barTwo", "barThree"};
    // Six wider than the column, so the line stands out three on each side. Only the first bar,
    // the one the control moves directly, has the knob.
    bars[i] = &Marker(lane, names[i], column + 6, i == 0);
  }
  PlateBarDrag& drag =
      DragArea(panel, "triggerPanel_Detailed", {kDetailedWidth, kDetailedBar + 30}, {0, -66});
  Handle<Globe_PlateMotionDetailedControl> self = &detail;
  drag.down = [self] {
    if (self) self->PointerDown();
  };
  drag.drag = [self] {
    if (self) self->PointEnterEvent();
  };
  drag.up = [self] {
    if (self) self->PointUpEvent();
  };
  // Off until the panel has slid in; DetailedPanelControlEvent switches it on at the end of that
  // slide.
  drag.object().SetActive(false);
  Button& less = ui::MakeButton(panel, "btn_DetailedControl", {.label = "简略", .textSize = kText});
  ui::Place(less.object(), ui::Anchor::Bottom, {140, kTouch * 0.8f}, {0, 14});
  if (auto* face = less.object().Get<Image>()) face->SetRadius(kTouch * 0.4f);
  control.detailedPanel = &panel;
  control.triggerPanel_Detailed = &drag.object();
  control.btn_DetailedControl = &less;
  detail.progressBar = bars[0];
  detail.barTwo = bars[1];
  detail.barThree = bars[2];
  // Must be the chart's height, because YOf placed the spans with the same length.
  detail.bar.barLength = kDetailedBar;
  return panel;
}

// A video on a card: a title and a 16:9 picture, with a note for a video that cannot play.
RawImage& VideoCard(Object& canvas, const char* name, const char* title, float width) {
  // A card of 344 leaves a picture of 312 × 175.5 after the margins of 16, and the card is 64
  // taller than the picture to hold the title.
  const float picture_width = width - 2 * 16, picture_height = picture_width * 9 / 16;
  Image& card = ui::MakePanel(canvas, name);
  card.object().rect()->Place({0, 1}, {width, picture_height + 64}, {kMargin, -96});
  card.object().rect()->pivot = {0, 1};
  Text& head =
      ui::MakeLabel(card.object(), "title", title, {.size = kText, .bold = true, .wrap = false});
  ui::Place(head.object(), ui::Anchor::TopLeft, {width - 32, 34}, {16, -10});
  Object& screen = ui::Child(card.object(), "screen");
  ui::Place(screen, ui::Anchor::Bottom, {picture_width, picture_height}, {0, 14});
  Image& back = screen.Add<Image>();
  back.color = theme::kBackdropTop;
  back.SetRadius(theme::kSmallCorner * kUnit);
  // The note and the picture must stay children of the same object: BuildPlateMotion finds the
  // note by name through the picture's parent, without testing for null.
  Text& note =
      ui::MakeLabel(screen, "note", "视频暂时无法播放",
                    {.size = kSmall, .color = theme::kTextSoft, .align = TextAlign::Centre});
  ui::Fill(note.object());
  Object& picture = ui::Child(screen, "picture");
  ui::Fill(picture);
  RawImage& image = picture.Add<RawImage>();
  image.raycastTarget = false;
  return image;
}

void Controls(Object& canvas, Globe_PlateMotionControl& control) {
  Object& row = ui::Child(canvas, "controls");
  row.MakeRect().Place({0, 0}, {3 * (kTouch + 12), kTouch}, {kMargin, kTouch + 2 * kMargin});
  row.rect()->pivot = {0, 0};
  // Begins with the pause image to match isPlay, which begins as true.
  Button& play = ui::MakeButton(row, "btn_MovieControl",
                                {.icon = control.image_Pause, .kind = ui::ButtonKind::Round});
  ui::Place(play.object(), ui::Anchor::Left, {kTouch, kTouch});
  Handle<Globe_PlateMotionControl> self = &control;
  play.onClick.Add([self] {
    if (self) self->MovieControl();
  });
  Button& sphere = ui::MakeButton(row, "btn_Sphere", {.label = "球面", .textSize = kText});
  ui::Place(sphere.object(), ui::Anchor::Left, {110, kTouch * 0.8f}, {kTouch + 12, 0});
  if (auto* face = sphere.object().Get<Image>()) face->SetRadius(kTouch * 0.4f);
  sphere.onClick.Add([self] {
    if (self) self->ChangeMovieObj(true);
  });
  Button& flat = ui::MakeButton(row, "btn_Flat", {.label = "平面", .textSize = kText});
  // The offset is the first button's 12, its width of 110 and another gap of 12, which makes 134
  // past the round button.
  ui::Place(flat.object(), ui::Anchor::Left, {110, kTouch * 0.8f}, {kTouch + 134, 0});
  if (auto* face = flat.object().Get<Image>()) face->SetRadius(kTouch * 0.4f);
  flat.onClick.Add([self] {
    if (self) self->ChangeMovieObj(false);
  });
  // Kept so that the controls can change its icon. The other two buttons need no state of their
  // own, since ChangeMovieObj ignores a request for the form already shown.
  control.btn_MovieControl = &play.object();
}

// Shows the note on an error and hides it when a frame arrives, so a video that recovers loses its
// note. Other events leave it as it is.
void OnError(VideoPlayer& player, Object& note) {
  Handle<Object> shown = &note;
  player.events.Add([shown](VideoPlayer&, VideoEvent event, const std::string&) {
    if (shown && (event == VideoEvent::Error || event == VideoEvent::FrameReady)) {
      shown->SetActive(event == VideoEvent::Error);
    }
  });
}

// Builds the whole module under root. The controls come first because the later steps read their
// places and sizes and fill in their handles.
void BuildPlateMotion(Object& root) {
  root.Add<AlignToWorld>();
  Scene& scene = root.scene();
  auto table = LoadGeologicTime();
  Globe_PlateMotionControl& control = root.Add<Globe_PlateMotionControl>();
  control.table = table;
  Globe_PlateMotionDetailedControl& detail = root.Add<Globe_PlateMotionDetailedControl>();
  detail.mainControl = &control;

  // The sphere: the plates' map wrapped round it, unlit so that every side reads.
  Object& sphere = scene.Create("sphereMovie", &root);
  // The same scale that ChangeMovieObj grows the sphere back to, so it returns at the size it had.
  sphere.transform().SetLocalScale(control.sphereScale);
  // The control's OnFrame compares the hit object's name with "Ground", so a new name here would
  // stop a press on the sphere from opening the flat screen.
  Object& ground = scene.Create("Ground", &sphere);
  auto material = Material::Make(MaterialKind::Unlit);  // 0° E, Pangaea's middle, faces us
  ground.Add<MeshRenderer>().material = material;
  ground.Add<LazyMesh>().data = UvSphere(48, 96);
  // The press on the sphere is found by a physics ray, which needs a collider to hit.
  ground.Add<SphereCollider>().radius = 1;

  Object& canvas = ui::MakeCanvas(scene, "PlateCanvas", {.sortingOrder = 2});
  canvas.SetParent(&root);
  canvas.Get<Canvas>()->referenceResolution = {1334, 750};
  canvas.Add<CanvasMatch>();
  RawImage& life = VideoCard(canvas, "lifeCard", "生物的演化", kLifeWidth);
  // The flat screen: the same video as the sphere, drawn by the one plates' player.
  Image& flat_card = ui::MakePanel(canvas, "panelMovie");
  Object& flat = flat_card.object();
  flat.rect()->Place({0.5f, 0.5f}, control.flatSizeSimple, control.flatBySimple);
  Object& flat_picture = ui::Child(flat, "picture");
  ui::Fill(flat_picture, 8, 8, 8, 8);
  RawImage& map = flat_picture.Add<RawImage>();
  map.raycastTarget = false;
  // Scaled to nothing and switched off, so the first ChangeMovieObj(false) finds it inactive and
  // grows it from zero.
  flat.transform().SetLocalScale(0.f);
  flat.SetActive(false);

  Object& players = ui::Child(canvas, "players");  // always shown, so the videos go on
  VideoPlayer& plates = players.Add<VideoPlayer>();
  // One player feeds the flat picture and the sphere's material, so both show the same moment and
  // changing between them needs no seek.
  plates.targetImage = &map;
  plates.targetMaterial = material;
  plates.mute = true;
  VideoPlayer& animals = life.object().Add<VideoPlayer>();
  animals.targetImage = &life;
  animals.mute = true;
  // Attached before the videos are opened, so that an error raised while opening is not missed.
  OnError(animals, *life.object().parent()->Find("note"));
  life.object().parent()->Find("note")->SetActive(false);
  plates.Open(PlateVideoPath("plates.mp4"), true);
  animals.Open(PlateVideoPath("life.mp4"), true);
  control.mediaPlayer = &plates;
  control.animalMedia = &animals;
  // Both controls get the same two players, so a pause or seek made from either panel holds for
  // the other as well.
  detail.mediaPlayer = &plates;
  detail.animalMedia = &animals;
  control.sphereMovie = &sphere;
  control.panelMovie = &flat;

  // The panels use the bare table pointer only while they are built; the control's shared pointer
  // keeps the table for the labels.
  SimplePanel(canvas, control, table.get());
  DetailedPanel(canvas, control, detail, table.get());
  Controls(canvas, control);
}

}  // namespace

// The builder is local to this file, so this registration is how the rest of the program reaches
// it, by the template's name.
void RegisterPlateMotionModule(World& world) {
  world.RegisterTemplate("Prefabs/Globe/Earth_PlateMotion", BuildPlateMotion);
}

}  // namespace geo
