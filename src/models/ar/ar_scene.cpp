#include "models/ar/ar_scene.h"

#include "foundation/core/names.h"
#include "foundation/shell/scene_loader.h"
#include "foundation/shell/screen_match.h"
#include "foundation/ui/widgets.h"
#include "models/ar/ar_ctrl.h"
#include "models/ar/ar_lessons.h"
#include "models/ar/ar_load_target.h"
#include "models/ar/ar_targets.h"
#include "models/ar/coloring_3d.h"
#include "models/ar/cube_globe.h"
#include "models/ar/default_trackable_ctrl.h"
#include "models/globe/globe_controls.h"
#include "models/globe/globe_template.h"
#include "models/host/lazy_mesh.h"
#include "platform/ar/camera_image_renderer.h"
#include "platform/ar/session.h"
#include "platform/ar/target_controllers.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "platform/motion/clock.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/mesh_shapes.h"
#include "platform/scene/camera.h"
#include "platform/scene/light.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"

namespace geo {
namespace {

using ui::Anchor;
constexpr float kButton = theme::kTouch;
constexpr const char* kPictures = "Textures/AR/";
// Picture targets lie in their x–y plane facing −z: content roots turn so that their up is
// the picture's face, their front towards the picture's bottom edge.
constexpr Vec3 kStandUp{-90, 0, 0};

template <class T>
void Bind(const Handle<Button>& button, T& owner, void (T::*action)()) {
  if (!button) return;
  Handle<T> self = &owner;
  button->onClick.Add([self, action] {
    if (self) (self.get()->*action)();
  });
}

Object& BuildCamera(Scene& scene) {
  Object& object = scene.Create("ARCamera");
  Camera& camera = object.Add<Camera>();
  camera.fieldOfView = 40;  // the session sets it from the camera picture
  camera.nearClip = 0.02f;
  camera.farClip = 200;
  camera.backgroundColor = theme::kBackdropTop;
  Object& sun = scene.Create("Directional Light", &object);
  sun.transform().SetLocalEulerAngles({30, 20, 0});
  Light& light = sun.Add<Light>();
  light.type = LightType::Directional;
  light.intensity = 1.1f;
  return object;
}

// Under the 3D scene: the course's starry backdrop (shown in the 3D view), and over it the
// camera picture.
RawImage& BuildBackground(Scene& scene) {
  Object& sky = ui::MakeCanvas(scene, "SkyCanvas", {.sortingOrder = -2});
  // Under the scene: taps go through to the 3D content (the rigs and pickers of the 3D views).
  ui::MakeBackdrop(sky, "backdrop").raycastTarget = false;
  Object& field = ui::Child(sky, "stars");
  ui::Fill(field);
  Image& stars = field.Add<Image>();
  stars.SetSource({.path = "Textures/Sky/Stars"});
  stars.SetColor(Color::White().WithAlpha(0.6f));  // the gradient shows through
  stars.raycastTarget = false;
  Object& canvas = ui::MakeCanvas(scene, "CameraCanvas", {.sortingOrder = -1});
  Object& picture = ui::Child(canvas, "ARBackground");
  ui::Fill(picture);
  RawImage& image = picture.Add<RawImage>();
  image.raycastTarget = false;
  image.SetColor(theme::kBackdropTop);  // until the first camera picture
  return image;
}

Object& ContentRoot(Object& target, const ARTarget& row) {
  Object& root = target.scene().Create("Content", &target);
  if (!row.cube) root.transform().SetLocalEulerAngles(kStandUp);
  root.Add<AR_LoadTarget>().targetName = row.content;
  root.SetActive(false);
  return root;
}

void AddTrackable(Object& target, const ARTarget& row) {
  DefaultTrackable_Ctrl& trackable = target.Add<DefaultTrackable_Ctrl>();
  trackable.button_CloseEnable = row.closeButton;
  trackable.button_CameraEnable = row.cameraButton;
  trackable.lost_autoDisableObject = row.lostHides;
}

// One object for each target of the table, each under its kind's group.
void BuildTargets(Scene& scene, Session& session, AR_Ctrl& host) {
  Object& images = scene.Create("ImageTargets");
  Object& cubes = scene.Create("ObjectTargets");
  host.imageTarget_Groups = &images;
  host.objectTarget_Groups = &cubes;
  for (const ARTarget& row : ARTargets()) {
    Object& target = scene.Create(row.name, row.cube ? &cubes : &images);
    if (row.cube) {
      auto& cube = target.Add<ObjectTargetController>();
      cube.target.name = row.name;
      cube.target.size = 1;
      // The cube's faces in its own order: +x right, −x left, +y top, −y bottom, +z back,
      // −z front.
      static constexpr int kFaceOfAxis[6] = {2, 4, 5, 6, 3, 1};
      for (int i = 0; i < 6; ++i) {
        cube.resources[i] = kPictures + row.name + "_" + std::to_string(kFaceOfAxis[i]);
      }
      cube.SetTracker(session.objectTracker());
    } else {
      auto& picture = target.Add<ImageTargetController>();
      picture.target.name = row.name;
      picture.target.width = 1;
      picture.resource = kPictures + row.name;
      picture.SetTracker(session.imageTracker());
    }
    AddTrackable(target, row);
    ContentRoot(target, row);
  }
  host.objectTrackerCount = static_cast<int>(cubes.childCount());
}

Button& RoundButton(Object& canvas, const char* name, const char* icon, Anchor anchor,
                    Vec2 offset) {
  Button& button = ui::MakeButton(canvas, name, {.icon = icon, .kind = ui::ButtonKind::Round});
  ui::Place(button.object(), anchor, {kButton, kButton}, offset);
  return button;
}

// A card with one line of words, as the hints are.
Object& HintCard(Object& canvas, const char* name, const char* words, Anchor anchor, Vec2 offset,
                 float width) {
  Image& card = ui::MakePanel(canvas, name, {.color = theme::kCard.WithAlpha(0.9f)});
  ui::Place(card.object(), anchor, {width, 104}, offset);
  Text& text = ui::MakeLabel(card.object(), "text", words,
                             {.size = theme::kBodySize, .align = TextAlign::Centre});
  ui::Fill(text.object(), 24, 0, 24, 0);
  return card.object();
}

// The aiming hint: brackets round the middle of the screen and the words under them.
Object& TrackingArea(Object& canvas) {
  Object& area = ui::Child(canvas, "panel_TrackingArea");
  ui::Fill(area);
  constexpr float kWidth = 760, kHeight = 520, kArm = 110, kLine = 10;
  for (int corner = 0; corner < 4; ++corner) {
    const float sx = corner % 2 == 0 ? -1 : 1, sy = corner < 2 ? 1 : -1;
    const Vec2 at{sx * (kWidth / 2 - kArm / 2), sy * (kHeight / 2 - kLine / 2) + 40};
    Image& across = ui::MakePanel(
        area, "bracket",
        {.color = theme::kAccent, .radius = kLine / 2, .edgeWidth = 0, .shadow = false});
    ui::Place(across.object(), Anchor::Center, {kArm, kLine}, at);
    Image& down = ui::MakePanel(
        area, "bracket",
        {.color = theme::kAccent, .radius = kLine / 2, .edgeWidth = 0, .shadow = false});
    ui::Place(down.object(), Anchor::Center, {kLine, kArm},
              {sx * (kWidth / 2 - kLine / 2), sy * (kHeight / 2 - kArm / 2) + 40});
  }
  HintCard(area, "hint",
           "请把摄像头对准识别图：地球仪、涂色页、我的形象、立方体、太阳系、火星或课程卡",
           Anchor::Bottom, {0, theme::kMargin}, 1080);
  return area;
}

void BuildControls(Scene& scene, AR_Ctrl& host) {
  Object& canvas = ui::MakeCanvas(scene, "Canvas");
  canvas.Add<CanvasMatch>();
  host.graphicRaycaster = &canvas.Add<CanvasGroup>();
  const float m = theme::kMargin;

  Button& home = RoundButton(canvas, "buttonBack", "Icons/house", Anchor::TopLeft, {m, -m});
  host.buttonBack = &home.object();
  Text& title = ui::MakeLabel(canvas, "titleText", "AR 探索",
                              {.size = theme::kTitleSize, .bold = true, .wrap = false});
  ui::Place(title.object(), Anchor::TopLeft, {600, kButton}, {m + kButton + theme::kGap, -m});

  Button& close = RoundButton(canvas, "buttonClose", "Icons/x", Anchor::TopRight, {-m, -m});
  host.buttonClose = &close.object();
  close.object().SetActive(false);
  Button& camera = RoundButton(canvas, "button_Camera", "Icons/camera", Anchor::TopRight,
                               {-m - kButton - theme::kGap, -m});
  host.button_Camera = &camera.object();
  camera.object().SetActive(false);

  Button& pause = RoundButton(canvas, "pausePanel", "Icons/pause", Anchor::BottomLeft, {m, m});
  host.pausePanel = &pause.object();
  if (Object* icon = pause.object().Find("icon")) host.pauseBtn = icon->Get<Image>();
  host.stop.path = "Icons/pause";
  host.start.path = "Icons/play";
  pause.object().SetActive(false);

  Button& skip = ui::MakeButton(canvas, "skipBtn", {.label = "跳过"});
  ui::Place(skip.object(), Anchor::BottomRight, {200, kButton}, {-m, m});
  skip.object().SetActive(false);
  host.skipBtn = &skip;

  host.panel_TrackingArea = &TrackingArea(canvas);
  Object& lost = HintCard(canvas, "panel_TrackingLostTips", "识别图不见了，请重新对准识别图",
                          Anchor::Top, {0, -m - kButton - theme::kGap}, 760);
  lost.SetActive(false);
  host.panel_TrackingLostTips = &lost;

  Bind(Handle<Button>(&home), host, &AR_Ctrl::Button_BackHome);
  Handle<AR_Ctrl> self = &host;
  close.onClick.Add([self] {
    if (self) self->Buttton_Close();
  });
  // The camera button holds the picture still for a photo, and lets it go on when pressed again.
  camera.onClick.Add([self] {
    if (!self) return;
    if (self->world().clock().scale() == 0) {
      self->Pause(false);
    } else {
      self->PauseOfTakePhoto();
    }
  });
  pause.onClick.Add([self] {
    if (self) self->PauseOfAni();
  });
  canvas.Add<EscapeManager>().type = 1;
}

MeshRenderer& AddSphere(Object& object, std::shared_ptr<Material> material, float radius) {
  MeshRenderer& renderer = object.Add<MeshRenderer>();
  renderer.material = std::move(material);
  object.Add<LazyMesh>().data = UvSphere(48, 96, radius);
  return renderer;
}

}  // namespace

void BuildARScene(Scene& scene) {
  scene.Create("CanvasMatchStart").Add<CanvasMatchStart>();
  Object& camera = BuildCamera(scene);
  RawImage& background = BuildBackground(scene);

  Object& root = scene.Create("ARSession");
  Session& session = root.Add<Session>();
  session.arCamera = camera.Get<Camera>();
  scene.Create("ImageTracker", &root).Add<ImageTracker>();
  scene.Create("ObjectTracker", &root).Add<ObjectTracker>();
  CameraImageRenderer& renderer = root.Add<CameraImageRenderer>();
  renderer.session = &session;
  renderer.targetImage = &background;
  Handle<RawImage> shown = &background;
  renderer.RequestRenderTexture([shown](std::shared_ptr<const CameraTexture>) {
    if (shown) shown->SetColor(Color::White());
  });

  Object& host_object = scene.Create("AR_Ctrl");
  AR_Ctrl& host = host_object.Add<AR_Ctrl>();
  host.Session = &session;
  AudioSource& audio = host_object.Add<AudioSource>();
  audio.playOnAwake = false;
  host.myAudio = &audio;
  host.btnClick = LoadAudioClip("Audios/Sounds/BtnClick1");
  BuildTargets(scene, session, host);
  BuildControls(scene, host);
}

void BuildARGlobe(Object& root) {
  Object& globe = root.scene().Create("Globe", &root);
  BuildGlobe(globe);
  Globe_ModeControl* mode = globe.GetInChildren<Globe_ModeControl>(true);
  if (!mode) return;
  mode->isAR = true;
  // Where the globe stands in each view (position, Euler angles, scale, in the picture's
  // content space: y out of the picture). On the picture: over the picture's earth, its axis
  // leaning back so that the pupil, who looks at the picture from its bottom edge, sees the
  // lands rather than the pole. In the 3D view, where the picture is put before the camera as
  // if seen from 55° above: in the middle of the view, a little smaller, clear of the menu.
  Globe_ModePosControl& places = globe.Add<Globe_ModePosControl>();
  places.needScale = true;
  places.targetOriginVec3 = {{-0.12f, 0.32f, 0}, {55, 0, 0}, Vec3(0.26f)};
  places.targetVec3 = {{0, 0.2f, 0.04f}, {55, 0, 0}, Vec3(0.22f)};
  mode->posControl = &places;
  places.ChangePositon(true);
  mode->arBackground = root.world().FindObject("ARBackground");
  mode->ar_Spr = "Icons/orbit";      // shown in the 3D view: back to the picture
  mode->normal_Spr = "Icons/globe";  // shown in the AR view: to the free 3D view
  // The switch, at the right under the host's buttons.
  Object& canvas = mode->object();
  Image& plate =
      ui::MakePanel(canvas, "modePlate", {.color = theme::kControl, .radius = kButton / 2});
  ui::Place(plate.object(), Anchor::Right, {kButton, kButton}, {-theme::kMargin, 0});
  Object& face = ui::Child(plate.object(), "btn_ARMode");
  ui::Place(face, Anchor::Center, {48, 48});
  face.Add<Image>().SetSource({.path = mode->normal_Spr});
  Button& button = face.Add<Button>();
  mode->btn_ARMode = &button;
  Handle<Globe_ModeControl> self = mode;
  button.onClick.Add([self] {
    if (self) self->ChangeMode();
  });
}

void BuildARColoring(Object& root) {
  Object& earth = root.scene().Create("ColoringEarth", &root);
  earth.transform().SetLocalPosition({0, 0.3f, 0});
  earth.transform().SetLocalEulerAngles({40, 0, 0});  // leaning back, as the globe does
  auto material = Material::Make(MaterialKind::Lit);
  AddSphere(earth, material, 0.2f);
  Coloring3D& coloring = earth.Add<Coloring3D>();
  coloring.CameraRenderer = root.world().FindFirst<CameraImageRenderer>();
  // The map's window on the baked page (Text/ARTargets.json, "coloring_map").
  coloring.mapOrigin = {0.06f, 0.176471f};
  coloring.mapSize = {0.88f, 0.621176f};
  // Freeze and thaw, at the bottom of the screen.
  Object& canvas = ui::MakeCanvas(root.scene(), "ColoringCanvas", {.sortingOrder = 1});
  canvas.SetParent(&root);
  canvas.Add<CanvasMatch>();
  Button& freeze =
      ui::MakeButton(canvas, "btnFreeze", {.label = "定格颜色", .kind = ui::ButtonKind::Primary});
  ui::Place(freeze.object(), Anchor::Bottom, {260, kButton}, {-150, theme::kMargin});
  Button& thaw = ui::MakeButton(canvas, "btnThaw", {.label = "重新上色"});
  ui::Place(thaw.object(), Anchor::Bottom, {260, kButton}, {150, theme::kMargin});
  Handle<Coloring3D> self = &coloring;
  freeze.onClick.Add([self] {
    if (self) self->Freeze();
  });
  thaw.onClick.Add([self] {
    if (self) self->Thaw();
  });
}

void BuildARCube(Object& root) {
  // The cube's origin is its middle and its +y its top (half an edge up): the earth stands on
  // the top face, touching it at its centre. Floating higher, it was seen from above as behind
  // the cube, and ran off the top of a wide screen.
  constexpr float kRadius = 0.3f;  // edges
  Object& earth = root.scene().Create("CubeEarth", &root);
  earth.transform().SetLocalPosition({0, 0.5f + kRadius, 0});
  // Bright all round, as a printed globe: lit by the sun alone, its underside went black.
  auto material = Material::Make(MaterialKind::Unlit);
  material->SetTexture("Textures/Earth/Day2k");
  AddSphere(earth, std::move(material), kRadius);
  earth.Add<CubeGlobe>();
}

void RegisterARScene(World& world) {
  world.RegisterScene(SceneName::AR, BuildARScene);
  world.RegisterTemplate(std::string("Prefabs/") + kARGlobe, BuildARGlobe);
  world.RegisterTemplate(std::string("Prefabs/") + kARColoring, BuildARColoring);
  world.RegisterTemplate(std::string("Prefabs/") + kARCube, BuildARCube);
  RegisterARLessons(world);
}

}  // namespace geo
