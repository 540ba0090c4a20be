// The globe's satellite module: the earth with the Hubble telescope, the shuttle Columbia and
// Tiangong-1 circling it, a close view of the chosen one and its video on a sliding panel.

#include "foundation/shell/screen_match.h"
#include "foundation/ui/theme.h"
#include "foundation/ui/widgets.h"
#include "models/globe/earth_model.h"
#include "models/lessons/lesson_common.h"
#include "models/space/satellites.h"
#include "models/space/space_modules.h"
#include "models/space/space_video_panel.h"
#include "models/space/spacecraft.h"
#include "platform/motion/animator.h"
#include "platform/scene/object.h"
#include "platform/scene/scene.h"
#include "platform/scene/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/selectable.h"

namespace geo {
namespace {

constexpr float kUnit = 1334.f / 1920.f;  // the module's canvas is designed at 1334 × 750
constexpr float kPanelWidth = 520, kPanelHeight = 360;

// Each spacecraft's orbit: its radius in earth radii (drawn far higher than it is, so that the
// craft clear the globe), the tilt of its plane and its pace in degrees a frame.
struct Orbit {
  float radius, tilt, speed, start;
};
constexpr Orbit kOrbits[kSpacecraftCount] = {
    {1.45f, 28.5f, 0.22f, 20}, {1.32f, -40, 0.3f, 150}, {1.58f, 42.8f, 0.17f, 260}};

void BuildOrbits(Object& group) {
  Scene& scene = group.scene();
  for (int i = 0; i < kSpacecraftCount; ++i) {
    Object& plane = scene.Create(std::string("orbit") + std::to_string(i), &group);
    plane.transform().SetLocalEulerAngles({kOrbits[i].tilt, 0, 0});
    Object& pivot = scene.Create("pivot", &plane);
    pivot.transform().SetLocalEulerAngles({0, kOrbits[i].start, 0});
    pivot.Add<Space_SatelliteRotate>().speed = kOrbits[i].speed;
    Object& craft = BuildSpacecraft(scene, i, 0.3f, Spacecraft(i).globeName, &pivot);
    craft.transform().SetLocalPosition({0, 0, kOrbits[i].radius});
    craft.transform().SetLocalEulerAngles({0, 90, 0});  // flying along its orbit
  }
}

Space_Satellite& BuildShowcase(Object& root) {
  Scene& scene = root.scene();
  Object& showcase = scene.Create("showcase", &root);
  showcase.transform().SetLocalPosition({-0.75f, 0.05f, 0});
  Space_Satellite& craft = showcase.Add<Space_Satellite>();
  for (int i = 0; i < kSpacecraftCount; ++i) {
    Object& turn = scene.Create(std::string("close") + std::to_string(i), &showcase);
    turn.Add<Space_SatelliteRotate>().speed = 0.25f;
    Object& model =
        BuildSpacecraft(scene, i, 1.25f, std::string("close_") + Spacecraft(i).globeName, &turn);
    model.transform().SetLocalEulerAngles({20, 0, 0});
    craft.satellite.push_back(&turn);
    turn.SetActive(false);
  }
  return craft;
}

void BuildPanel(Object& root, Globe_SatelliteControl& control) {
  Object& canvas = ui::MakeCanvas(root.scene(), "SatelliteCanvas", {.sortingOrder = 2});
  canvas.SetParent(&root);
  canvas.Get<Canvas>()->referenceResolution = {1334, 750};
  canvas.Add<CanvasMatch>();
  Space_ShowAndHide& panel =
      BuildVideoPanel(canvas, "moviePanel", {.size = {kPanelWidth, kPanelHeight}, .unit = kUnit});
  Object& card = panel.object();
  card.rect()->Place({1, 0.5f}, {kPanelWidth, kPanelHeight}, {control.panelShownX, control.panelY});
  card.rect()->pivot = {0.5f, 0.5f};
  const float arrow_size = theme::kTouch * kUnit;
  Button& arrow = ui::MakeButton(card, "btn_Arrow", {.kind = ui::ButtonKind::Round});
  ui::Place(arrow.object(), ui::Anchor::TopLeft, {arrow_size, arrow_size},
            {-theme::kGap * kUnit - arrow_size, 0});
  Image& chevron = ui::MakeIcon(arrow.object(), "image_Arrow", "Icons/chevron-right");
  ui::Place(chevron.object(), ui::Anchor::Center, {36, 36});
  card.SetActive(false);  // until a spacecraft is chosen
  control.moviePanel = &card;
  control.movieUI = &panel;
  control.satelliteMovie = panel.movie;
  control.btn_Arrow = &arrow;
  control.image_Arrow = &chevron.object();
}

void BuildSatelliteModule(Object& root) {
  root.Add<AlignToWorld>();
  Scene& scene = root.scene();
  Object& axis = BuildEarth(scene, {.tilt = 0, .turnSpeed = 3, .startLongitude = 105}, &root);
  Globe_SatelliteControl& control = root.Add<Globe_SatelliteControl>();
  Object& group = scene.Create("satellite", &root);
  BuildOrbits(group);
  control.satellite = &group;
  control.aim_Satellite = &AddHideAnimator(group);
  control.aim_Earth = &AddHideAnimator(axis);
  BuildShowcase(root);
  BuildPanel(root, control);
}

}  // namespace

void RegisterSatelliteModule(World& world) {
  world.RegisterTemplate("Prefabs/Globe/Earth_Satellite", BuildSatelliteModule);
}

}  // namespace geo
