/*
 * Sets up small 3D scenes that appear inside UI pictures, and keeps labels over the models in
 * them. PlaceTopicStage makes the picture and, as a separate root far away, the set with its
 * camera and light; TopicStage then ties the two together, switching the set with the picture,
 * destroying it with the picture and giving the camera a texture that matches the picture's
 * pixels. StageLabel projects a model's position through the same camera into the picture's own
 * units.
 */
#include "topics/exercises/topic_stage.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <memory>

#include "foundation/kit/draw_line_tool.h"
#include "foundation/kit/ui_geometry.h"
#include "foundation/ui/widgets.h"
#include "platform/render/scene_renderer.h"
#include "platform/render/texture.h"
#include "platform/scene/camera.h"
#include "platform/scene/light.h"
#include "platform/scene/object.h"
#include "platform/scene/rect_transform.h"
#include "platform/scene/world.h"
#include "platform/ui/graphic.h"
#include "platform/ui/ui_node.h"
#include "platform/ui/ui_system.h"

namespace geo {
namespace {

constexpr float kMaxTexture = 1280;      // pixels on the longer side: software GL fills each one
const Vec3 kFirstSpot{-5000, -3000, 0};  // far below and beside every scene
constexpr float kSpotSpacing = 200;
// Shared by all stages and never lowered, so a closed stage does not hand its spot to the next
// one.
int spots_taken = 0;

}  // namespace

// Reaches only the objects present at the call: a model put under a set later needs its own call,
// or the stage camera's culling mask leaves it out.
void SetTopicLayer(Object& object) {
  object.layer = kTopicLayer;
  for (Object* child : object.children()) SetTopicLayer(*child);
}

void TopicStage::OnShown() {
  if (set) set->SetActive(true);
}

void TopicStage::OnHidden() {
  if (set) set->SetActive(false);
}

void TopicStage::OnDestroyed() {
  // The set is not a child of the picture, so it would stay behind when the picture goes. When the
  // set is already being destroyed, it is left alone.
  if (set && !set->isDestroying()) world().Destroy(*set);
}

void TopicStage::OnLateFrame() {
  if (!camera || !world().FindService<SceneRenderer>()) return;
  const UiNode* node = world().Service<UiSystem>().NodeOf(object());
  if (!node || node->pixels.width < 2 || node->pixels.height < 2) return;
  Vec2 pixels = node->pixels.size();
  const float longer = std::max(pixels.x, pixels.y);
  // Both sides shrink by one factor, which keeps the aspect: 2560 × 1440 becomes 1280 × 720.
  if (longer > kMaxTexture) pixels *= kMaxTexture / longer;
  pixels = {std::round(pixels.x), std::round(pixels.y)};
  // Sizes are compared after rounding, so a layout change too small to alter the texture does not
  // make a new one.
  if (pixels == made_for_) return;
  made_for_ = pixels;
  auto target = std::make_shared<Texture>(
      Texture::RenderTarget(static_cast<int>(pixels.x), static_cast<int>(pixels.y)));
  // The camera draws into the same texture the picture shows, so both must be given the new one
  // together.
  camera->targetTexture = target;
  if (auto* image = Get<RawImage>()) {
    ImageSource source;
    source.texture = target;
    image->SetSource(source);
  }
  world().MarkChanged();
}

void StageLabel::OnLateFrame() {
  if (!camera || !target || !object().parent() || !object().rect()) return;
  const auto size = LocalSize(*object().parent());
  if (!size || size->x <= 0 || size->y <= 0) return;
  const Vec4 seen = camera->view() * Vec4(target->transform().position(), 1);
  // The aspect comes from the parent's size, as the parent is the picture the camera's image
  // fills.
  const Vec4 clip = camera->projection(size->x / size->y) * seen;
  if (clip.w <= 1e-6f) return;
  const Vec2 ndc{clip.x / clip.w, clip.y / clip.w};
  // Normalised coordinates run from −1 to 1, so half the size scales them: 0.5 in a picture 800
  // wide is 200 to the right. The result counts from the centre, which the label's anchor has to
  // match.
  const Vec2 at{ndc.x * size->x / 2, ndc.y * size->y / 2 + lift};
  // Shifts of a quarter unit or less are dropped, so a label at rest asks for no redraw.
  if (glm::distance(at, object().rect()->anchoredPosition) > 0.25f) {
    object().rect()->anchoredPosition = at;
    world().MarkChanged();
  }
}

TopicStageParts PlaceTopicStage(Object& parent, float distance, float fieldOfView) {
  Object& picture = ui::Child(parent, "view");
  ui::Fill(picture);
  auto& image = picture.Add<RawImage>();
  image.uvRect = {0, 1, 1, -1};  // a render target's rows run from the bottom
  image.raycastTarget = true;    // drags on the model meet the picture
  auto& stage = picture.Add<TopicStage>();

  Object& set = parent.scene().Create(parent.name + " set");
  // The first stage stands at x −5000, the second at −4800; after 400 the row starts over, which
  // keeps coordinates from growing without end.
  set.transform().SetPosition(kFirstSpot +
                              Vec3(kSpotSpacing * static_cast<float>(spots_taken++ % 400), 0, 0));
  Object& eye = parent.scene().Create("camera", &set);
  // The distance has to lie between the clip planes, 0.05 and 100, for a model at the origin to be
  // drawn.
  eye.transform().SetLocalPosition({0, 0, -distance});
  auto& camera = eye.Add<Camera>();
  camera.fieldOfView = fieldOfView;
  camera.nearClip = 0.05f;
  camera.farClip = 100;
  camera.cullingMask = (1u << kTopicLayer) | (1u << kStrokeLayer);
  camera.backgroundColor = Color::Hex(0x0A1630);
  camera.depth = -10;  // before the screen's cameras
  Object& key = parent.scene().Create("key light", &set);
  key.transform().SetLocalEulerAngles({20, 30, 0});
  key.Add<Light>().intensity = 1.1f;
  stage.camera = camera;
  stage.set = set;
  SetTopicLayer(set);
  // Hidden until its picture shows: a set nobody sees costs nothing to draw.
  set.SetActive(false);
  return {&picture, &set, &camera};
}

}  // namespace geo
