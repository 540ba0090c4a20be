/*
 * Builds the scene in which a world map rolls up into a globe, and drives the rolling. The
 * slider's value is the single source of the fold: a change of it plays the animator's state at
 * that value, the state's function writes FoldingEarth::fold, and FoldingEarth remakes the mesh in
 * its late frame. The opening tween and the reset button act on the slider rather than on the
 * mesh, so the knob and the globe stay in step. BuildPlaneToSphere creates the objects and then
 * fills in the handles the components work through.
 */
#include "topics/exercises/plane_to_sphere.h"

#include <cmath>

#include "foundation/core/names.h"
#include "foundation/shell/scene_loader.h"
#include "foundation/shell/screen_match.h"
#include "foundation/ui/menu_widgets.h"
#include "foundation/ui/widgets.h"
#include "platform/motion/animator.h"
#include "platform/motion/animator_controller.h"
#include "platform/motion/tween.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/mesh_shapes.h"
#include "platform/render/scene_renderer.h"
#include "platform/scene/camera.h"
#include "platform/scene/light.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/ui/selectable.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "topics/exercises/range_around_camera.h"

namespace geo {
namespace {

constexpr float kHalfTurn = 3.14159265f;
constexpr const char* kState = "Earth-PlaneToSphere";

}  // namespace

// Each grid vertex gets its place on the plane and on the sphere, and stands on the straight line
// between them at the eased share t. The topology does not depend on the fold, so vertex and index
// counts stay the same from one fold to the next.
MeshData FoldedEarth(float fold, int columns, int rows) {
  MeshData mesh;
  // Fold 0.25 gives 0.0625 × 2.5 ≈ 0.156 and 0.5 gives 0.5, while 0 and 1 map to themselves, so
  // both ends are the exact plane and sphere.
  const float t = fold * fold * (3 - 2 * fold);  // eases in and out
  // Both loops include their upper bound: 96 × 48 cells need 97 × 49 vertices. On the sphere the
  // first and last columns meet but keep u 0 and u 1, so no cell has to run back across the whole
  // texture at the seam.
  for (int r = 0; r <= rows; ++r) {
    const float v = static_cast<float>(r) / static_cast<float>(rows);
    // Row 0 is the north pole, +π/2, and the last row the south pole, −π/2.
    const float lat = (0.5f - v) * kHalfTurn;
    for (int c = 0; c <= columns; ++c) {
      const float u = static_cast<float>(c) / static_cast<float>(columns);
      const float lon = (u - 0.5f) * 2 * kHalfTurn;
      const Vec3 flat{lon, lat, 0};
      const Vec3 round{std::cos(lat) * std::sin(lon), std::sin(lat),
                       -std::cos(lat) * std::cos(lon)};
      Vertex vertex;
      vertex.position = flat + (round - flat) * t;
      const Vec3 normal = Vec3{0, 0, -1} + (round - Vec3{0, 0, -1}) * t;
      const float length =
          std::sqrt(normal.x * normal.x + normal.y * normal.y + normal.z * normal.z);
      // At the map's left and right edges on the equator the sphere's normal is +z, opposite to
      // the plane's, so at t = 0.5 the blend is about zero and cannot be normalised; the plane's
      // normal stands in.
      vertex.normal = length > 1e-6f ? normal / length : Vec3{0, 0, -1};
      vertex.uv = {u, v};
      mesh.vertices.push_back(vertex);
    }
  }
  // Vertices lie row by row, columns + 1 to a row: with 96 columns, (1, 0) is vertex 97.
  const auto at = [columns](int r, int c) {
    return static_cast<std::uint32_t>(r * (columns + 1) + c);
  };
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < columns; ++c) {
      // Clockwise as the camera at −z sees the flat map, so the front faces it.
      mesh.indices.insert(mesh.indices.end(), {at(r, c), at(r, c + 1), at(r + 1, c)});
      mesh.indices.insert(mesh.indices.end(), {at(r, c + 1), at(r + 1, c + 1), at(r + 1, c)});
    }
  }
  FaceAlongNormals(mesh);
  return mesh;
}

// A return before the end leaves made_ as it was, so the build is tried again in a later frame.
// Since made_ starts at −1, outside the fold's range, the flat map at fold 0 is built too.
void FoldingEarth::OnLateFrame() {
  if (fold == made_ || !world().FindService<SceneRenderer>()) return;
  auto* renderer = Get<MeshRenderer>();
  if (!renderer) return;
  const MeshData data = FoldedEarth(fold);
  // The first build creates the mesh as dynamic; later folds write into that same mesh instead of
  // allocating another.
  if (renderer->mesh) {
    renderer->mesh->Update(data);
  } else {
    renderer->mesh = std::make_shared<Mesh>(data, MeshUsage::Dynamic);
  }
  made_ = fold;
  world().MarkChanged();
}

void AnimationSliderCon::OnCreate() {
  // Speed 0 keeps the state from running on by itself between two slider changes.
  if (ani) ani->speed = 0;
  if (!aniSlider) return;
  // The listener is stored in the slider, which may outlive this component, so it holds a handle
  // and tests it instead of capturing this.
  Handle<AnimationSliderCon> self(this);
  aniSlider->onValueChanged.Add([self](float value) {
    if (self && self->ani) self->ani->Play(kState, value);
  });
}

void PlaneToSphere::OnCreate() {
  if (back) {
    back->onClick.Add([] { SceneLoader::Instance().LoadAsyncScene(SceneName::GameMenu); });
  }
  Handle<PlaneToSphere> self(this);
  if (reset) {
    reset->onClick.Add([self] {
      // Moving the slider is enough: its change listener folds the map back.
      if (self && self->slider) self->slider->SetValue(0);
    });
  }
}

void PlaneToSphere::OnShown() {
  if (!slider) return;
  Handle<Slider> held = slider;
  // The tween starts from the slider's present value, not from 0, and tests its handle on each
  // step in case the slider has gone.
  Tween::Float(held->life(), held->value(), 1, 3,
               [held](float value) {
                 if (held) held->SetValue(value);
               })
      .SetEase(Ease::Linear)
      .SetDelay(0.5f);
}

void BuildPlaneToSphere(Scene& scene) {
  scene.Create("Start").Add<CanvasMatchStart>();
  Object& pivot = scene.Create("pivot");
  Object& eye = scene.Create("Main Camera");
  // The eye starts 11 units from the pivot, within the orbit's range of 6 to 16, so the first
  // frame does not pull it nearer or push it away.
  eye.transform().SetPosition({0, 0, -11});
  auto& camera = eye.Add<Camera>();
  camera.fieldOfView = 45;
  camera.backgroundColor = theme::kBackdropTop;
  auto& orbit = eye.Add<RangeAroundCameraController>();
  orbit.cameraTarget = pivot;
  orbit.distanceRange = {6, 16};
  Object& sun = scene.Create("sun");
  sun.transform().SetEulerAngles({15, 20, 0});
  sun.Add<Light>().intensity = 1.1f;

  Object& earth = scene.Create("Earth", &pivot);
  // The unit sphere becomes one of radius 1.8, still well inside the nearest orbit distance of 6.
  earth.transform().SetLocalScale(1.8f);
  auto& renderer = earth.Add<MeshRenderer>();
  renderer.material = Material::Make(MaterialKind::Lit);
  renderer.material->SetTexture("Textures/Earth/Day2k");
  auto& folding = earth.Add<FoldingEarth>();
  auto& animator = earth.Add<Animator>();
  AnimatorController controller;
  Handle<FoldingEarth> morph(&folding);
  // The state's clip is a function of time instead of keyframes. It only stores the clamped fold;
  // the mesh work waits for the late frame, so several writes in one frame cost one rebuild.
  controller.State(kState, AnimationClip::Function(kState, 1, false, [morph](Object&, float t) {
                     if (morph) morph->fold = std::clamp(t, 0.0f, 1.0f);
                   }));
  animator.SetController(std::move(controller));

  Object& canvas = ui::MakeCanvas(scene, "Canvas");
  canvas.Add<CanvasMatch>();
  canvas.Add<EscapeManager>().type = 2;
  Button& back =
      ui::MakeButton(canvas, "back", {.icon = "Icons/arrow-left", .kind = ui::ButtonKind::Round});
  ui::Place(back.object(), ui::Anchor::TopLeft, {theme::kTouch, theme::kTouch},
            {theme::kMargin, -28});
  Text& title = ui::MakeLabel(canvas, "title", "平面到球面",
                              {.size = theme::kHeadingSize, .bold = true, .wrap = false});
  ui::Place(title.object(), ui::Anchor::TopLeft, {520, 88}, {theme::kMargin + 112, -28});
  Text& hint =
      ui::MakeLabel(canvas, "hint", "拖动滑块，看一张世界地图怎样卷成地球仪；拖动地球可以转动它。",
                    {.size = theme::kBodySize,
                     .color = theme::kTextSoft,
                     .align = TextAlign::Centre,
                     .wrap = false});
  ui::Place(hint.object(), ui::Anchor::Bottom, {1400, 60}, {0, 170});

  Image& bar = ui::MakePanel(canvas, "sliderBar");
  ui::Place(bar.object(), ui::Anchor::Bottom, {1240, 120}, {0, 32});
  Text& flat =
      ui::MakeLabel(bar.object(), "flat", "平面", {.size = theme::kBodySize, .wrap = false});
  ui::Place(flat.object(), ui::Anchor::Left, {100, 60}, {40, 0});
  Slider& slider = ui::MakeSlider(bar.object(), "aniSlider", 760);
  ui::Place(slider.object(), ui::Anchor::Center, {760, 60}, {-40, 0});
  Text& round =
      ui::MakeLabel(bar.object(), "round", "球面", {.size = theme::kBodySize, .wrap = false});
  ui::Place(round.object(), ui::Anchor::Right, {100, 60}, {-200, 0});
  Button& reset = ui::MakeButton(bar.object(), "reset",
                                 {.icon = "Icons/rotate-ccw", .kind = ui::ButtonKind::Round});
  ui::Place(reset.object(), ui::Anchor::Right, {theme::kTouch, theme::kTouch}, {-40, 0});

  auto& scrub = canvas.Add<AnimationSliderCon>();
  scrub.aniSlider = slider;
  scrub.ani = animator;
  auto& scene_control = canvas.Add<PlaneToSphere>();
  scene_control.slider = slider;
  scene_control.back = back;
  scene_control.reset = reset;
}

}  // namespace geo
