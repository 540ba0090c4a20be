/*
 * Builds the quiz show in code: sounds, tag canvas, studio, host and matching room, and the
 * templates for avatars and tags. BuildShowStage makes them in order of need, wires the components
 * to one another and returns the parts to its caller. Small helpers turn a mesh and a material
 * into a scene object, and the Build functions put these together. Several links go by object
 * name, such as "Main Camera", "podium beam" and the "sweep" prefix, so renaming an object can
 * break an animation or a lookup. The studio and the seats start switched off, and the matching
 * room is left on.
 */
#include "quiz/show/stage/show_stage.h"

#include <array>
#include <cmath>
#include <memory>
#include <string>

#include "account/avatar/avatar_item.h"
#include "account/avatar/avatar_stage.h"
#include "foundation/behaviours/scene_motion.h"
#include "foundation/shell/screen_match.h"
#include "foundation/ui/theme.h"
#include "foundation/ui/widgets.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "platform/motion/animator.h"
#include "platform/render/lazy_mesh.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/mesh_shapes.h"
#include "platform/scene/camera.h"
#include "platform/scene/light.h"
#include "platform/scene/object.h"
#include "platform/scene/rect_transform.h"
#include "platform/scene/scene.h"
#include "platform/scene/world.h"
#include "platform/ui/canvas_group.h"
#include "quiz/show/stage/avatar_seats.h"
#include "quiz/show/stage/host_audio_controller.h"
#include "quiz/show/stage/name_tags.h"
#include "quiz/show/stage/scene_audio_controller.h"
#include "quiz/show/stage/show_scenes.h"
#include "quiz/show/stage/stage_effects.h"
#include "quiz/show/stage/stage_meshes.h"
#include "quiz/show/stage/stage_pictures.h"

namespace geo::QA {
namespace {

// The studio, in metres. The seats stand in a shallow arc across x, facing the camera at -z.
constexpr int kSeats = 6;
// Pedestals are 2 wide at the foot, so this leaves 0.5 between neighbours, measured along x.
constexpr float kSeatSpacing = 2.5f;
constexpr float kPedestalHeight = 0.9f;
constexpr float kTrussHeight = 9.2f;
// The opening flight ends here, the sway swings around this point and the turn to the podium
// starts from it, so the three clips join without a jump when it is changed.
constexpr Vec3 kCameraAt{0, 3.7f, -12.8f};
constexpr Vec3 kCameraTurn{9, 0, 0};
constexpr Vec3 kPodiumAt{19, 0, 2};  // stage right, where the camera turns at the end
constexpr Vec3 kRankCameraAt{19, 3.1f, -7.6f};
// Times both the last key of the opening and its Ready event, which must stay together.
constexpr float kFlightSeconds = 4.5f;
constexpr float kViewDistance = 90;       // the studio camera's far plane
constexpr Vec3 kMatchRoomAt{0, 0, -400};  // behind the studio camera, out of its reach
constexpr float kSeatFigureScale = 0.72f;

Vec3 SeatPosition(int i) {
  // Centres the row on x = 0. Seat 0 gets x = (0 - 2.5) × 2.5 = -6.25 and z = 0.045 × 39.06, about
  // 1.76; seat 2 gets x = -1.25 and z about 0.07. The y is the pedestal's top, so a seat's origin
  // is where the avatar stands.
  const float x = (static_cast<float>(i) - (kSeats - 1) / 2.f) * kSeatSpacing;
  return {x, kPedestalHeight, 0.045f * x * x};
}

// Makes a new material at each call, as Glowing and Pictured do, so a part can be recoloured
// without touching others of the same look.
std::shared_ptr<Material> Lit(Color colour) {
  auto look = Material::Make(MaterialKind::Lit);
  look->SetColor(colour);
  return look;
}

std::shared_ptr<Material> Glowing(Color colour) {
  auto look = Material::Make(MaterialKind::Unlit);
  look->SetColor(colour);
  return look;
}

std::shared_ptr<Material> Pictured(MaterialKind kind, std::shared_ptr<const Picture> picture) {
  auto look = Material::Make(kind);
  look->SetTexture(std::move(picture));
  return look;
}

// Light that adds to what is behind it, with its fade in the vertex colours.
std::shared_ptr<Material> Beam() {
  auto look = Material::Make(MaterialKind::Unlit);
  look->SetVertexColor(true);
  // Beams are still hidden by solid things in front of them, but write no depth, so that
  // overlapping beams do not cut holes in each other. Without culling both sides of the cone are
  // drawn.
  look->SetState({.depth_test = true,
                  .depth_write = false,
                  .blend = BlendMode::Additive,
                  .cull = CullMode::None});
  return look;
}

// Creates a visible child of parent, with `at` in the parent's space. The mesh is stored as data
// in LazyMesh, where CoarsenBalls can still find and replace it; the returned object gives callers
// access to the renderer and its material.
Object& Part(Object& parent, std::string name, MeshData mesh, std::shared_ptr<Material> look,
             Vec3 at = {0, 0, 0}) {
  Object& part = parent.scene().Create(std::move(name), &parent);
  part.transform().SetLocalPosition(at);
  part.Add<MeshRenderer>().material = std::move(look);
  part.Add<LazyMesh>().data = std::move(mesh);
  return part;
}

// A child with no mesh of its own, used as a common origin that can be moved, turned or switched
// off together with its contents.
Object& Group(Object& parent, std::string name, Vec3 at = {0, 0, 0}) {
  Object& group = parent.scene().Create(std::move(name), &parent);
  group.transform().SetLocalPosition(at);
  return group;
}

// A quad whose texture's v runs from `bottom` at its foot to `top` at its head.
MeshData Strip(Vec2 size, float bottom, float top) {
  MeshData mesh = Quad(size);
  for (Vertex& vertex : mesh.vertices) vertex.uv.y = vertex.position.y < 0 ? bottom : top;
  return mesh;
}

// A seat's avatar stands a tenth of the screen tall, where the figure's round parts look the
// same with a third of their triangles: six avatars then cost about what one relief map does.
void CoarsenBalls(Object& figure) {
  // Balls are recognised by their vertex count alone, so this must use the same segment numbers as
  // the figure's own spheres. The replacement has radius 1, so a ball's size has to come from its
  // transform and not from its mesh.
  const size_t ball_vertices = UvSphere(14, 22, 1).vertices.size();
  for (auto* part : figure.GetAllInChildren<LazyMesh>(true)) {
    if (part->data.vertices.size() == ball_vertices) part->data = UvSphere(8, 12, 1);
  }
}

// ---- the studio

void BuildFloorAndWalls(Object& studio) {
  // The hall around the stage: the floor's rings again, larger and dimmer.
  Object& hall = Part(studio, "hall floor", Disc(40, 64),
                      Pictured(MaterialKind::Lit, FloorPicture()), {0, -0.02f, 2.2f});
  hall.Get<MeshRenderer>()->material->SetColor(Color::Hex(0x55668C));
  // The cylinder rises 0.3 from its foot, so the stage's top lies at y = 0, the level the
  // pedestals stand on. The hall floor lies 0.02 lower, which keeps the two surfaces from
  // flickering through each other.
  Object& stage = Part(studio, "stage", Cylinder(10.4f, 10, 0.3f, 96),
                       Pictured(MaterialKind::Lit, FloorPicture()), {0, -0.3f, 2.2f});
  stage.Get<MeshRenderer>()->material->SetColor(Color::Hex(0xDCE8FF));
  Part(stage, "stage edge", Cylinder(10.45f, 10.45f, 0.08f, 96, false),
       Glowing(Color::Hex(0x4FA3FF)), {0, 0.1f, 0});
  Part(studio, "backdrop", CurvedWall(18, 12, -78, 78, 48),
       Pictured(MaterialKind::Unlit, BackdropPicture()), {0, -0.3f, 2});
  // A turning globe emblem high on the wall.
  Object& emblem = Group(studio, "emblem", {0, 6.1f, 17.2f});
  // A disc lies flat with its face along y. This tilt turns the face towards -z, where the camera
  // is, and the disc's spin about its own y axis then turns it like a wheel while the ring stays
  // still.
  emblem.transform().SetLocalEulerAngles({-90, 0, 0});
  Object& disc =
      Part(emblem, "emblem disc", Disc(2.7f, 72), Pictured(MaterialKind::Unlit, FloorPicture()));
  auto& spin = disc.Add<RotateSelfBehaviour>();
  spin.rotationSpeed = 10;
  spin.dir = RotateSelfBehaviour::Direction::Y;
  Part(emblem, "emblem ring", Ring(2.7f, 2.93f, 72), Glowing(theme::kAccent), {0, 0.01f, 0});
}

void BuildTruss(Object& studio, Object& lights) {
  // The truss and its lamps are one mesh, and the lamps' lenses another.
  const Color metal = Color::Hex(0x2A3D5E);
  MeshData truss, lenses;
  Append(truss, Box({26, 0.28f, 0.28f}), {0, kTrussHeight, 0.6f}, metal);
  Append(truss, Box({30, 0.28f, 0.28f}), {0, kTrussHeight + 1.2f, 9}, metal);
  MeshData lens = Disc(0.2f, 16);
  for (Vertex& vertex : lens.vertices) {  // turned over, to face the floor
    // Negating both y and z is a half turn about x, which keeps the triangles' winding. Negating y
    // alone would mirror the disc and leave it facing the wrong way.
    vertex.position = {vertex.position.x, -vertex.position.y, -vertex.position.z};
    vertex.normal = {0, -1, 0};
  }
  // One soft beam down onto each seat.
  for (int i = 0; i < kSeats; ++i) {
    const Vec3 seat = SeatPosition(i);
    const Vec3 lamp{seat.x, kTrussHeight - 0.45f, seat.z};
    Append(truss, Cylinder(0.22f, 0.3f, 0.4f, 16), lamp, metal);
    Append(lenses, lens, lamp - Vec3(0, 0.01f, 0), Color::White());
    // The beam hangs from the lamp at y = 9.2 - 0.45 = 8.75 and is 9.2 - 0.9 - 0.4 = 7.9 long, so
    // it ends at 0.85, just inside the pedestal's top at 0.9.
    Part(lights, "seat beam " + std::to_string(i + 1),
         LightBeam(kTrussHeight - kPedestalHeight - 0.4f, 1.25f, 24, Color{0.55f, 0.7f, 1, 0.5f}),
         Beam(), lamp);
  }
  Part(studio, "truss", std::move(truss), Lit(Color::White()));
  Part(studio, "lenses", std::move(lenses), Glowing(Color::Hex(0xFFF4D6)));
  // Coloured beams that sweep the stage from the back.
  constexpr std::array<Color, 4> kSweeps = {Color{1, 0.35f, 0.8f, 0.5f}, Color{0.3f, 0.9f, 1, 0.5f},
                                            Color{1, 0.8f, 0.25f, 0.5f},
                                            Color{0.4f, 1, 0.5f, 0.45f}};
  for (int i = 0; i < 4; ++i) {
    const float x = -10.5f + 7 * static_cast<float>(i);
    // LightsController knows the wide-swinging beams by names that start with "sweep". The four
    // stand at x = -10.5, -3.5, 3.5 and 10.5.
    Part(lights, "sweep " + std::to_string(i + 1), LightBeam(16, 2.2f, 24, kSweeps[i]), Beam(),
         {x, kTrussHeight + 1.1f, 9});
  }
}

constexpr Vec3 kSeatBarAt{0.98f, 0, -0.35f};  // the score bar, from the seat's centre

// The six pedestals, their tops and the score bars' frames are one lit mesh, and their neon
// bands one glowing mesh: the seats never move, and twelve draws become two.
void BuildPedestals(Object& parent) {
  MeshData bodies, bands;
  const MeshData side = Cylinder(1, 0.88f, kPedestalHeight, 40);
  const MeshData top = Disc(0.885f, 40);
  const MeshData frame = Box({0.3f, 1.75f, 0.14f});
  const MeshData band = Cylinder(0.97f, 0.95f, 0.09f, 40, false);
  for (int i = 0; i < kSeats; ++i) {
    // These positions count from the AvatarState object, while the seats count from avatarList
    // inside it. They agree because avatarList sits at its parent's origin; moving the row alone
    // would part the seats from their pedestals.
    const Vec3 seat = SeatPosition(i);
    Append(bodies, side, seat + Vec3(0, -kPedestalHeight, 0), Color::Hex(0x1E3F73));
    // Raised by 0.005 so that it does not share a plane with the end of the pedestal below it.
    Append(bodies, top, seat + Vec3(0, 0.005f, 0), Color::Hex(0x2B5595));
    Append(bodies, frame, seat + kSeatBarAt + Vec3(0, 0.88f, 0.05f), Color::Hex(0x2A3D5E));
    // The band lies 0.52 above the floor, where the tapering pedestal has a radius of about 0.93.
    // Its own radius of about 0.96 makes it stand out from the side.
    Append(bands, band, seat + Vec3(0, -0.38f, 0), Color::White());
  }
  Part(parent, "pedestals", std::move(bodies), Lit(Color::White()));
  Part(parent, "bands", std::move(bands), Glowing(Color::Hex(0x5FB8FF)));
}

// One seat: on its pedestal (BuildPedestals), the answer lamp on its front, a score bar beside it
// and the burst of a right answer.
AvatarSeatItem& BuildSeat(Object& row, int i, SceneAudioController& sound,
                          GameSceneController& game) {
  Object& seat = Group(row, "seat " + std::to_string(i + 1), SeatPosition(i));
  auto& item = seat.Add<AvatarSeatItem>();
  // The lamp's centre is 0.35 above the floor, close to the pedestal's surface on the camera's
  // side, so about half of the ball shows. Each lamp has its own material, as the seats show
  // different answers at the same time.
  Object& lamp =
      Part(seat, "stateLight", UvSphere(10, 16, 0.2f),
           Glowing(AvatarSeatItem::GetStateColor(UserAnswerState::Default)), {0, -0.55f, -0.98f});
  item.stateLight = lamp.Get<MeshRenderer>();

  Object& bar = Group(seat, "score", kSeatBarAt);
  // The bar shows v from 0.5 (its foot) up to -0.14 of the strip: empty at offset 0, full at
  // 0.64, eight right answers.
  auto fill = Pictured(MaterialKind::Unlit, ScoreBarPicture());
  Object& strip =
      Part(bar, "socreLight", Strip({0.22f, 2.25f}, 0.5f, -0.14f), fill, {0, 1.2f, -0.03f});
  // After three right answers the offset is 3 × 0.08 = 0.24, and the bar shows v from 0.74 at its
  // foot to 0.10 at its head. The strip stands 0.01 in front of the frame made in BuildPedestals.
  item.socreLight = strip.Get<MeshRenderer>();

  Object& burst = Group(seat, "effect_right");
  Part(burst, "ring", Ring(0.7f, 1.0f, 48), Glowing(theme::kRight.WithAlpha(0.9f)), {0, 0.03f, 0})
      .Get<MeshRenderer>()
      ->material->SetState(
          {.depth_write = false, .blend = BlendMode::Additive, .cull = CullMode::None});
  auto column = Beam();
  Object& rise = Part(burst, "column", LightBeam(3.2f, 0.9f, 24, theme::kRight.WithAlpha(0.5f)),
                      column, {0, 0.02f, 0});
  // LightBeam runs downwards from its origin, so the half turn makes this one rise.
  rise.transform().SetLocalEulerAngles({180, 0, 0});  // from the pedestal upwards
  burst.Add<BurstOnShow>();
  // Inactive from the start, so that no burst is seen before a right answer.
  burst.SetActive(false);
  item.effect_right = burst;
  item.sceneAudio = sound;
  item.gameScene = game;
  return item;
}

void BuildPodium(Object& studio, GameSceneController& game, Object& lights) {
  Object& podium = Group(studio, "podium", kPodiumAt);
  Part(podium, "podium stage", Cylinder(4.4f, 4.2f, 0.3f, 64),
       Pictured(MaterialKind::Lit, FloorPicture()), {0, -0.3f, 0.4f});
  struct Place {
    int place;
    float x, height;
    Color colour;
  };
  constexpr std::array<Place, 3> kPlaces = {Place{2, -2.15f, 1.05f, theme::kSilver},
                                            Place{1, 0, 1.55f, theme::kGold},
                                            Place{3, 2.15f, 0.7f, theme::kBronze}};
  for (const Place& place : kPlaces) {
    const std::string name = "place " + std::to_string(place.place);
    // A box is centred on its origin, so half its height lifts it onto the podium's floor.
    Object& block = Part(podium, name, Box({2.05f, place.height, 1.7f}), Lit(Color::Hex(0x1E4680)),
                         {place.x, place.height / 2, 0});
    // The picture is a square of at most 1.1, or 0.86 of a lower block's height: 1.1 for place 1,
    // about 0.90 for place 2 and 0.60 for place 3. It stands 0.01 in front of the block, whose
    // half depth is 0.85.
    Part(block, "front", Quad({1.1f, std::min(1.1f, place.height * 0.86f)}),
         Pictured(MaterialKind::Unlit, PodiumFrontPicture(place.place, place.colour)),
         {0, 0, -0.86f});
    Part(block, "top", Box({2.1f, 0.06f, 1.75f}), Glowing(place.colour),
         {0, place.height / 2 + 0.03f, 0});
    // The winner's spot is on top of the 0.06 thick plate, for place 1 at 1.55 + 0.06 = 1.61. It
    // is a child of the podium and not of the block, so its height counts from the podium's floor.
    Object& set =
        Group(podium, "winSet_" + std::to_string(place.place), {place.x, place.height + 0.06f, 0});
    (place.place == 1 ? game.winSet_1 : place.place == 2 ? game.winSet_2 : game.winSet_3) = set;
  }
  // BuildStudio looks this beam up by name to make it the winners' light.
  Part(lights, "podium beam", LightBeam(9, 3.2f, 32, Color{1, 0.85f, 0.4f, 0.5f}), Beam(),
       kPodiumAt + Vec3(0, kTrussHeight, 0));
}

// The camera's flight in, its slow sway while the game runs, and the turn to the podium.
AnimatorController CameraController() {
  AnimationClip opening;
  opening.name = "Opening";
  opening.Vector("Main Camera", "localPosition",
                 {{0, {-7, 10.5f, -30}}, {2.6f, {3.5f, 5.5f, -19}}, {kFlightSeconds, kCameraAt}},
                 Interpolation::Smooth);
  opening.Vector("Main Camera", "localEulerAngles",
                 {{0, {17, 12, 0}}, {2.6f, {13, -7, 0}}, {kFlightSeconds, kCameraTurn}},
                 Interpolation::Smooth);
  // The callback gets the animator's object, so the camera is found by the same name that the
  // clips' tracks use.
  opening.Event(kFlightSeconds, [](Object& root) {
    if (Object* eye = root.Find("Main Camera")) {
      if (auto* event = eye->Get<QAGameCameraEvent>()) event->Ready();
    }
  });
  AnimationClip sway = AnimationClip::Function("Idle", 16, true, [](Object& root, float t) {
    if (Object* eye = root.Find("Main Camera")) {
      // One full sine wave in 16 s, so the loop closes without a step and begins at the pose where
      // the opening ends. At t = 4 the camera is 0.35 to the side and turned 1.2 degrees back,
      // which keeps it aimed near the middle of the stage.
      const float phase = t / 16 * 6.2831853f;
      eye->transform().SetLocalPosition(kCameraAt + Vec3(0.35f * std::sin(phase), 0, 0));
      eye->transform().SetLocalEulerAngles(kCameraTurn + Vec3(0, -1.2f * std::sin(phase), 0));
    }
  });
  AnimationClip ranking;
  ranking.name = "Ranking";
  ranking.Vector("Main Camera", "localPosition",
                 {{0, kCameraAt}, {1.2f, {9, 4.6f, -13}}, {3, kRankCameraAt}},
                 Interpolation::Smooth);
  ranking.Vector("Main Camera", "localEulerAngles",
                 {{0, kCameraTurn}, {1.2f, {12, 28, 0}}, {3, {8, 0, 0}}}, Interpolation::Smooth);
  AnimatorController controller;
  controller.State("Opening", std::move(opening))
      .State("Idle", std::move(sway))
      .State("Ranking", std::move(ranking))
      .Parameter("Ranking", ParameterType::Trigger)
      .OnExit("Opening", "Idle")
      .FromAny("Ranking", {Condition::Trigger("Ranking")});
  return controller;
}

// The beams sway slowly, each on its own phase.
AnimatorController LightsController() {
  AnimationClip swing = AnimationClip::Function("Swing", 24, true, [](Object& lights, float t) {
    // The sines use whole multiples of this phase, 2 and 3, so all beams are back at their
    // starting angles when the 24 s loop restarts.
    const float phase = t / 24 * 6.2831853f;
    int i = 0;
    for (Object* beam : lights.children()) {
      const bool sweep = beam->name.starts_with("sweep");
      const float reach = sweep ? 24.f : 6.f;
      const float k = static_cast<float>(i++);
      // Sets the whole local rotation of each child, so a light under this object cannot keep a
      // tilt given to it when it was built. Sweeps reach 24 degrees sideways and 14.4 forwards,
      // other beams 6 and 3.6. Since k is the child's place in the list, adding or reordering
      // lights shifts the phases.
      beam->transform().SetLocalEulerAngles(
          {reach * 0.6f * std::sin(phase * 2 + k * 1.7f), 0,
           reach * std::sin(phase * (sweep ? 3.f : 2.f) + k * 0.9f)});
    }
  });
  AnimatorController controller;
  controller.State("Swing", std::move(swing));
  return controller;
}

GameSceneController& BuildStudio(Scene& scene, Object& tagsCanvas, SceneAudioController& sound,
                                 AvatarStateController*& seats) {
  Object& root = scene.Create("GameScene");
  auto& game = root.Add<GameSceneController>();

  Object& eye = Group(root, "Main Camera", kCameraAt);
  eye.transform().SetLocalEulerAngles(kCameraTurn);
  auto& camera = eye.Add<Camera>();
  camera.fieldOfView = 40;
  camera.farClip = kViewDistance;
  camera.backgroundColor = theme::kBackdropTop;
  auto& match = eye.Add<CameraMatch>();
  match.baseWidth = 1920;
  match.baseHeight = 1080;
  // Has to be on the camera object itself, where the opening's last event and BuildShowStage look
  // for it.
  eye.Add<QAGameCameraEvent>();
  game.gameCamera = camera;

  Object& key = Group(root, "key light");
  key.transform().SetLocalEulerAngles({38, 12, 0});
  key.Add<Light>().intensity = 1.1f;

  Object& studio = Group(root, "studio");
  Object& lights = Group(root, "lights");
  BuildFloorAndWalls(studio);
  BuildTruss(studio, lights);
  BuildPodium(studio, game, lights);
  lights.Add<Animator>().SetController(LightsController());

  auto& animator = root.Add<Animator>();
  animator.SetController(CameraController());
  game.animator = animator;

  Object& seatsObject = scene.Create("AvatarState", &root);
  auto& state = seatsObject.Add<AvatarStateController>();
  Object& row = Group(seatsObject, "avatarList");
  BuildPedestals(seatsObject);
  // Made in index order, because the controller takes the children of avatarList in seat order.
  for (int i = 0; i < kSeats; ++i) BuildSeat(row, i, sound, game);
  state.avatarList = row;
  state.gameCamera = camera;
  // Needs BuildPodium to have run, as that creates the beam.
  state.avatarWinLight = lights.Find("podium beam");
  seats = &state;

  // The title over the opening flight.
  Object& top = ui::Child(tagsCanvas, "topGroup");
  ui::Fill(top);
  Image& banner = ui::MakePanel(
      top, "banner",
      {.color = theme::kCard.WithAlpha(0.86f), .edge = theme::kAccent, .edgeWidth = 3});
  ui::Place(banner.object(), ui::Anchor::Top, {980, 200}, {0, -136});  // under the host's words
  Text& title = ui::MakeLabel(banner.object(), "title", "地理知识大比拼",
                              {.size = 84,
                               .color = theme::kAccent,
                               .bold = true,
                               .align = TextAlign::Centre,
                               .wrap = false});
  ui::Fill(title.object(), 0, 70, 0, 10);
  Text& line =
      ui::MakeLabel(banner.object(), "subtitle", "六位选手 · 谁是地理小达人？",
                    {.size = 36, .color = theme::kText, .align = TextAlign::Centre, .wrap = false});
  ui::Fill(line.object(), 0, 14, 0, 124);
  // The title is on the tags' canvas and outside GameScene, so switching the studio does not reach
  // it; this handle is the way to show or hide it.
  game.topGroup = top;

  // Switched off last, so that the opening flight waits for ShowGameScene.
  root.SetActive(false);
  return game;
}

// ---- the matching room

MathSceneController& BuildMatchRoom(Scene& scene) {
  Object& root = scene.Create("MatchScene");
  root.transform().SetPosition(kMatchRoomAt);
  auto& room = root.Add<MathSceneController>();
  auto& music = root.Add<AudioSource>();
  // The source must not start by itself: the room's OnBegin first sets the volume to 0 and starts
  // the music after its fade.
  music.playOnAwake = false;
  music.loop = true;
  music.clip = LoadAudioClip(std::string(SceneAudioController::kFolder) + "MatchRoom");
  room.audioSource = music;
  room.clip_UserIn = LoadAudioClip(std::string(SceneAudioController::kFolder) + "UserIn");
  room.clip_Confirm = LoadAudioClip(std::string(SceneAudioController::kFolder) + "Confirm");

  Object& eye = Group(root, "Match Camera", {0, 2.4f, -8.6f});
  eye.transform().SetLocalEulerAngles({6, 0, 0});
  auto& camera = eye.Add<Camera>();
  camera.fieldOfView = 38;
  // This camera looks along +z, towards the studio 400 units away. The short far plane keeps the
  // studio out of the picture.
  camera.farClip = 40;
  camera.backgroundColor = theme::kBackdropTop;
  auto& match = eye.Add<CameraMatch>();
  match.baseWidth = 1920;
  match.baseHeight = 1080;
  Object& key = Group(root, "key light");
  key.transform().SetLocalEulerAngles({32, -16, 0});
  key.Add<Light>().intensity = 1.1f;

  Part(root, "floor", Disc(14, 72), Pictured(MaterialKind::Lit, FloorPicture()), {0, 0, 1});
  Part(root, "wall", CurvedWall(11, 9, -80, 80, 40),
       Pictured(MaterialKind::Unlit, BackdropPicture()), {0, 0, 1});
  Part(root, "pedestal", Cylinder(1.25f, 1.1f, 0.45f, 48), Lit(Color::Hex(0x1E3F73)));
  Part(root, "band", Cylinder(1.27f, 1.25f, 0.08f, 48, false), Glowing(theme::kAccent),
       {0, 0.18f, 0});
  Object& lights = Group(root, "lights");
  // Hangs from 7.95 and is 7.5 long, so it ends at 0.45, exactly the top of the pedestal on which
  // the avatar stands.
  Part(lights, "beam", LightBeam(7.5f, 1.6f, 32, Color{0.6f, 0.75f, 1, 0.55f}), Beam(),
       {0, 7.95f, 0});
  Part(lights, "sweep 1", LightBeam(11, 2, 24, Color{1, 0.4f, 0.8f, 0.45f}), Beam(), {-6, 9, 6});
  Part(lights, "sweep 2", LightBeam(11, 2, 24, Color{0.3f, 0.9f, 1, 0.45f}), Beam(), {6, 9, 6});
  lights.Add<Animator>().SetController(LightsController());

  Object& figure = Group(root, "Avatar", {0, 0.45f, 0});
  BuildAvatarItem(figure);
  auto* avatar = figure.Get<AvatarItem>();
  avatar->ResetTransform();
  figure.transform().SetLocalScale(Vec3(1.1f));
  room.avatar = avatar;
  return room;
}

}  // namespace

// The order matters: the seats and the host need the scene audio, and the studio's title needs the
// canvas. The returned parts refer to components that live in the scene.
ShowStageParts BuildShowStage(Scene& scene) {
  ShowStageParts parts;

  Object& sound = scene.Create("SceneAudio");
  auto& scene_audio = sound.Add<SceneAudioController>();
  auto& background = sound.Add<AudioSource>();
  background.playOnAwake = false;
  // The music repeats until it is replaced. A finish callback given to Play therefore runs after
  // the first pass, while the music goes on.
  background.loop = true;
  Object& effects = scene.Create("SceneEffects", &sound);
  auto& one_shots = effects.Add<AudioSource>();
  one_shots.playOnAwake = false;
  scene_audio.audioBG = background;
  scene_audio.audioEffect = one_shots;
  parts.sceneAudio = &scene_audio;

  Object& canvas = ui::MakeCanvas(scene, "CanvasHUD", {.sortingOrder = 2});
  auto& hud = canvas.Add<CanvasHUD>();
  Object& tags = ui::Child(canvas, "root");
  ui::Fill(tags);
  hud.root = tags;
  parts.hud = &hud;

  parts.gameScene = &BuildStudio(scene, canvas, scene_audio, parts.seats);
  parts.cameraEvent = parts.gameScene->gameCamera->object().Get<QAGameCameraEvent>();
  // The seats are switched off separately from the studio, so showing the studio alone does not
  // bring them up.
  parts.seats->object().SetActive(false);

  Object& voice = scene.Create("HostAudio");
  auto& host = voice.Add<HostAudioController>();
  auto& host_source = voice.Add<AudioSource>();
  host_source.playOnAwake = false;
  host.audioSource = host_source;
  host.sceneAudioController = scene_audio;
  Image& words =
      ui::MakePanel(canvas, "host words", {.color = theme::kCard.WithAlpha(0.9f), .radius = 36});
  // At the top, where the question card covers it while a question is up (the card shows the
  // question's own words); it fits inside the card at 4:3.
  ui::Place(words.object(), ui::Anchor::Top, {1100, 84}, {0, -28});
  Text& subtitle =
      ui::MakeLabel(words.object(), "subtitle", "",
                    {.size = theme::kBodySize, .align = TextAlign::Centre, .maxLines = 2});
  ui::Fill(subtitle.object(), 36, 8, 36, 8);
  // Hidden until the host speaks a line that has words; ShowWords switches it on and off.
  words.object().SetActive(false);
  host.subtitle = subtitle;
  host.subtitlePanel = words.object();
  parts.host = &host;

  parts.matchScene = &BuildMatchRoom(scene);
  return parts;
}

// Has to run before the first avatar or tag is instantiated, since both are made by these template
// names.
void RegisterShowStageTemplates(World& world) {
  world.RegisterTemplate(AvatarStateController::kAvatarTemplate, [](Object& root) {
    // The figure is 2.5 units tall; at this scale a seat's avatar (made 1.1 times larger) is
    // about 2, so that its tag, 2 above its feet, stands over the head.
    Object& figure = root.scene().Create("figure", &root);
    BuildAvatarItem(figure);
    // Only the seats' figures are coarsened; the matching room shows its avatar larger and keeps
    // the finer balls.
    CoarsenBalls(figure);
    // The height works out as 2.5 × 0.72 × 1.1 = 1.98, just under the tag's offset of 2.
    figure.transform().SetLocalScale(Vec3(kSeatFigureScale));
    // Placed on the root and not on the scaled figure, so the followed position is that of the
    // feet. It stays idle until Init is called.
    root.Add<ModelHUDText>();
  });
  world.RegisterTemplate(AvatarTagItem::kTemplate, [](Object& root) {
    root.MakeRect();
    ui::Place(root, ui::Anchor::Center, {200, 60});  // seats stand 190 px apart at 4:3
    root.rect()->pivot = {0.5f, 0};                  // the tag stands on the point over the head
    auto& group = root.Add<CanvasGroup>();
    // Invisible until AvatarTagItem::Show fades the group in, and passing touches through to what
    // lies under it.
    group.alpha = 0;
    group.blocksRaycasts = false;
    auto& tag = root.Add<AvatarTagItem>();
    tag.group = group;
    Image& back = ui::MakePanel(root, "img_BG",
                                {.color = theme::kOtherTag,
                                 .edge = Color::White().WithAlpha(0.55f),
                                 .radius = 35,
                                 .shadow = true});
    ui::Fill(back.object());
    tag.img_BG = back;
    Image& badge = ui::MakePanel(
        root, "badge",
        {.color = theme::kAccent, .edge = theme::kAccent, .radius = 27, .shadow = false});
    ui::Place(badge.object(), ui::Anchor::Left, {54, 54}, {8, 0});
    Text& number = ui::MakeLabel(badge.object(), "text_Index", "1",
                                 {.size = 32,
                                  .color = theme::kAccentText,
                                  .bold = true,
                                  .align = TextAlign::Centre,
                                  .wrap = false});
    ui::Fill(number.object());
    tag.text_Index = number;
    Text& name = ui::MakeLabel(root, "text_Name", "",
                               {.size = theme::kSmallSize,
                                .bold = true,
                                .align = TextAlign::Centre,
                                .wrap = false,
                                .maxLines = 1});
    ui::Fill(name.object(), 56, 4, 10, 4);
    tag.text_Name = name;
  });
}

}  // namespace geo::QA
