#include "models/host/model_scene.h"

#include "foundation/core/names.h"
#include "foundation/shell/scene_loader.h"
#include "foundation/shell/screen_match.h"
#include "foundation/ui/guide_template.h"
#include "foundation/ui/widgets.h"
#include "models/ar/ar_scene.h"
#include "models/globe/globe_template.h"
#include "models/host/lazy_mesh.h"
#include "models/host/model_camera_controller.h"
#include "models/host/model_main_ui_ctrl.h"
#include "models/host/model_manager.h"
#include "models/host/model_parameter.h"
#include "models/host/model_scene_parts.h"
#include "models/maps/terrain_map_template.h"
#include "models/planets/planet_template.h"
#include "models/solar/solar_template.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/mesh_shapes.h"
#include "platform/scene/camera.h"
#include "platform/scene/light.h"
#include "platform/scene/world.h"

namespace geo {
namespace {

constexpr float kButton = theme::kTouch;  // the round buttons' side, canvas units
constexpr float kSkipY = 176;             // canvas units from the bottom

Object& BuildCamera(Scene& scene) {
  Object& object = scene.Create("Main Camera");
  Camera& camera = object.Add<Camera>();
  camera.fieldOfView = 60;
  camera.nearClip = 0.05f;
  camera.farClip = 500;
  camera.backgroundColor = theme::kBackdropTop;
  // The pivot stands apart, so that a camera that does not zoom by distance keeps its place.
  object.Add<ModelCameraController>().cameraTarget = &scene.Create("cameraTarget");
  object.Add<CameraMatch>();
  return object;
}

// A sphere of the given material on the object, its mesh made when the world first draws.
MeshRenderer& AddSphere(Object& object, std::shared_ptr<Material> material, int rings,
                        float radius) {
  MeshRenderer& renderer = object.Add<MeshRenderer>();
  renderer.material = std::move(material);
  object.Add<LazyMesh>().data = UvSphere(rings, rings * 2, radius);
  return renderer;
}

// The stars all round, on a sphere seen from inside: its picture is mirrored there, so u runs
// the other way.
void BuildStars(Scene& scene) {
  Object& sky = scene.Create("Stars");
  auto material = Material::Make(MaterialKind::Unlit);
  material->SetTexture("Textures/Sky/Stars");
  material->SetTextureScale({-1, 1});
  material->SetTextureOffset({1, 0});
  material->SetState({.depth_test = true, .depth_write = false, .cull = CullMode::Front});
  AddSphere(sky, std::move(material), 24, 400).sortingOrder = -100;
}

void BuildSun(Scene& scene, Object& camera) {
  // From the upper left, behind the viewer, wherever the camera turns: the face that the pupil
  // looks at is lit, its right rim dusk.
  Object& sun = scene.Create("Directional Light", &camera);
  sun.transform().SetLocalEulerAngles({6, 25, 0});
  Light& light = sun.Add<Light>();
  light.type = LightType::Directional;
  light.intensity = 1.1f;
}

Button& RoundButton(Object& canvas, const char* name, const char* icon, ui::Anchor anchor,
                    Vec2 offset) {
  Button& button = ui::MakeButton(canvas, name, {.icon = icon, .kind = ui::ButtonKind::Round});
  ui::Place(button.object(), anchor, {kButton, kButton}, offset);
  return button;
}

void BuildControls(Scene& scene) {
  Object& canvas = ui::MakeCanvas(scene, "Canvas");
  canvas.Add<CanvasMatch>();
  ModelMainUICtrl& controls = canvas.Add<ModelMainUICtrl>();
  const float m = theme::kMargin;

  controls.button_Close =
      &RoundButton(canvas, "button_Close", "Icons/arrow-left", ui::Anchor::TopLeft, {m, -m});
  controls.button_Back =
      &RoundButton(canvas, "button_Back", "Icons/arrow-left", ui::Anchor::TopLeft, {m, -m});
  controls.button_Back->object().SetActive(false);

  Text& title = ui::MakeLabel(canvas, "titleText", "",
                              {.size = theme::kTitleSize, .bold = true, .wrap = false});
  ui::Place(title.object(), ui::Anchor::TopLeft, {900, kButton}, {m + kButton + theme::kGap, -m});
  controls.titleText = &title;

  controls.button_Reset =
      &RoundButton(canvas, "button_Reset", "Icons/rotate-ccw", ui::Anchor::TopRight, {-m, -m});
  // The pause control belongs to the lessons: they show it while they play.
  controls.button_Pause = &RoundButton(canvas, "button_Pause", "Icons/pause", ui::Anchor::TopRight,
                                       {-m - kButton - theme::kGap, -m});
  controls.button_Pause->object().SetActive(false);
  controls.stop.path = "Icons/pause";
  controls.start.path = "Icons/play";

  Button& skip = ui::MakeButton(canvas, "skipBtn", {.label = "跳过"});
  // Above the globe's menu along the bottom, which stays while a lesson plays.
  ui::Place(skip.object(), ui::Anchor::BottomRight, {200, kButton}, {-m, kSkipY});
  skip.object().SetActive(false);
  controls.skipBtn = &skip;

  canvas.Add<EscapeManager>().type = 3;
}

void BuildHost(Scene& scene) {
  Object& object = scene.Create("ModelManager");
  ModelManager& host = object.Add<ModelManager>();
  host.needTimeScale = true;
  host.ModelParent = &scene.Create("ModelParent");
  AudioSource& audio = object.Add<AudioSource>();
  audio.playOnAwake = false;
  host.myAudio = &audio;
  host.btnClick = LoadAudioClip("Audios/Sounds/BtnClick1");
}

}  // namespace

void BuildModelScene(Scene& scene) {
  scene.Create("CanvasMatchStart").Add<CanvasMatchStart>();
  Object& camera = BuildCamera(scene);
  BuildStars(scene);
  BuildSun(scene, camera);
  BuildHost(scene);
  BuildControls(scene);
  PlaceGuide(scene);
}

void BuildPlaceholderGlobe(Object& root) {
  ModelParameter& preset = root.Add<ModelParameter>();
  preset.modelSize = 1;
  preset.targetDistance = 3.2f;
  preset.distanceRange = {1.6f, 6};
  preset.rotateRange = {-80, 80};
  preset.cameraAngle = {15, 0, 0};  // a little from above, with China's longitudes in front
  preset.zoomSpeed = 1;
  preset.isMoveTarget = false;
  preset.modelAngle = {0, 105, 0};

  Object& earth = root.scene().Create("Earth", &root);
  auto material = Material::Make(MaterialKind::Earth);
  material->SetTexture("Textures/Earth/Day2k");
  AddSphere(earth, std::move(material), 64, 1);  // 105° E, China, turned towards the camera
}

void RegisterModelScenes(World& world) {
  world.RegisterScene(SceneName::Model, BuildModelScene);
  RegisterGlobeTemplates(world);
  RegisterTerrainMaps(world);
  RegisterPlanetTemplates(world);
  RegisterARScene(world);
  RegisterSolarTemplates(world);
}

}  // namespace geo
