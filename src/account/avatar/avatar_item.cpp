/*
 * Dresses one avatar, makes it move and answers the pointer. Texts and ids become colours,
 * pictures or resource paths and end up on the materials in render. Moves go through Play, which
 * draws a variant, hands it to the animator and restarts the idle countdown that OnFrame runs
 * down. OnFrame also turns presses into taps and drags, after CameraPixel has mapped the pointer
 * into the camera's picture. A separate component fades a light.
 */
#include "account/avatar/avatar_item.h"

#include <cmath>

#include "account/api/user.h"
#include "account/content/web_image.h"
#include "foundation/core/tools.h"
#include "foundation/kit/ui_geometry.h"
#include "platform/base/log.h"
#include "platform/motion/animator.h"
#include "platform/motion/clock.h"
#include "platform/render/texture.h"
#include "platform/scene/camera.h"
#include "platform/scene/collider.h"
#include "platform/scene/light.h"
#include "platform/scene/object.h"
#include "platform/scene/physics.h"
#include "platform/scene/world.h"
#include "platform/storage/resources.h"
#include "platform/ui/ui_system.h"

namespace geo {
namespace {

constexpr float kTapReach = 1000;               // units a tap's ray looks
constexpr float kTurnPerAxis = -2;              // degrees a unit of the pointer's horizontal axis
const Color kPhotoHead = Color::Hex(0xFFE2C6);  // around a photo face

}  // namespace

void AvatarItem::OnCreate() {
  if (!animator) animator = Get<Animator>();
  idle_wait_ = idleEvery;
}

void AvatarItem::OnBegin() {
  if (!autoSet) return;
  if (const auto& user = User::CurrentUser()) {
    SetFace(user->Avatar_Face);
    SetBody(user->Avatar_Clothes);
  }
}

// ---- the face

void AvatarItem::SetFace(std::string_view text) {
  // Text with "http" anywhere in it counts as a picture's address, everything else is read as a
  // colour: "#FF0000" paints the face red.
  if (text.find("http") != std::string_view::npos) {
    SetFaceUrl(std::string(text));
  } else {
    SetFace(Tools::HtmlStringToColor(text));
  }
}

void AvatarItem::SetFaceUrl(const std::string& textureUrl) {
  if (Material* material = face()) {
    // White, so that an earlier face colour does not tint the picture.
    material->SetColor(Color::White());
    material->SetTexture(std::shared_ptr<Texture>());
    WebImage::Set(render[2], textureUrl);
  }
  ShowFace(true);
  avatar_face = textureUrl;
}

void AvatarItem::SetFace(Color colour) {
  if (Material* material = face()) {
    material->SetColor(colour);
    // A texture can be set as an object or by path, so both are emptied to leave the bare colour.
    material->SetTexture(std::shared_ptr<Texture>());
    material->SetTexture(std::string());
  }
  ShowFace(false);
  avatar_face = Tools::ColorToHtmlString(colour);
}

void AvatarItem::SetFace(std::shared_ptr<const Picture> picture) {
  Material* material = face();
  if (!material || !picture || picture->empty()) return;
  material->SetColor(Color::White());
  material->SetTexture(std::move(picture));
  ShowFace(true);
}

void AvatarItem::ShowFace(bool photo) {
  for (auto& feature : faceFeatures) {
    if (feature) feature->SetActive(!photo);
  }
  // Reads the colour back from the face material, so a caller sets that before it calls ShowFace.
  if (render.size() > 1 && face()) render[1]->SetColor(photo ? kPhotoHead : face()->color());
}

void AvatarItem::SetFaceRandom() {
  auto channel = [] { return static_cast<float>(Random::Range(0, 255)) / 255.f; };
  const float r = channel(), g = channel(), b = channel();
  SetFace(Color{r, g, b, 1});
}

// ---- the clothes

void AvatarItem::SetBody(const std::string& id) {
  currentId = id;
  auto cached = cacheTexture.find(id);
  // An id without a picture is cached too, as an empty reference, so the search and the warning
  // happen once per id.
  if (cached == cacheTexture.end()) {
    TextureRef texture;
    const std::string path = kClothesFolder + id;
    if (FindResource(path)) {
      texture.path = path;
    } else {
      Log::Warning("no clothes picture {}", path);
    }
    cached = cacheTexture.emplace(id, texture).first;
  }
  SetBody(cached->second);
  avatar_clothes = id;
}

void AvatarItem::SetBody(const TextureRef& texture) {
  for (Material* material : {render.empty() ? nullptr : render[0].get(), trousers.get()}) {
    if (!material) continue;
    if (texture.texture) {
      material->SetTexture(texture.texture);
    } else {
      material->SetTexture(texture.path);
    }
  }
}

void AvatarItem::SetBodyRandom() { SetBodyRandom("00", 1, maxAvatarBodyRandom); }

void AvatarItem::SetBodyRandom(const std::string& type, int min, int max) {
  // The loop below redraws until the id differs from currentId, so with a single number, as in min
  // 1 and max 2, it might never end.
  if (max - min < 2) {
    Log::Error("SetBodyRandom needs two numbers at least, got {}..{}", min, max - 1);
    return;
  }
  std::string id;
  do {
    // Numbers are not padded: type "00" gives "007" for 7 and "0012" for 12.
    id = type + std::to_string(Random::Range(min, max));
  } while (id == currentId);
  SetBody(id);
}

// ---- placing

void AvatarItem::LookAtObjectCamera(const Camera& camera) {
  Transform& self = transform();
  Vec3 towards = camera.transform().position() - self.position();
  towards.y = 0;
  // Straight above or below there is no horizontal direction to face.
  if (glm::length(towards) < 1e-5f) return;
  // The figure faces -z when upright; it turns about the vertical only.
  const float yaw = std::atan2(-towards.x, -towards.z) * 180 / 3.14159265f;
  const Quat upright = Euler({90, 0, 0});
  // The 90 degree tilt acts first and stands the figure up, then the yaw turns it. A camera
  // towards -z gives yaw 0, one towards +x gives -90.
  self.SetRotation(AngleAxis(yaw, kUp) * upright);
}

void AvatarItem::ResetTransform() {
  transform().SetLocalPosition({0, 0, 0});
  transform().SetLocalEulerAngles({90, 0, 0});
}

// ---- moves

void AvatarItem::Play(std::string_view integer, int min, int max, std::string_view trigger) {
  if (!animator) return;
  // The upper end of Range is exclusive, hence max + 1. The number is set before the trigger
  // because the transitions test both.
  animator->SetInteger(integer, Random::Range(min, max + 1));
  if (!trigger.empty()) animator->SetTrigger(trigger);
  idle_wait_ = idleEvery;
}

// The upper numbers equal the counts in AvatarMoveKinds; a number beyond them would match no
// transition there.
void AvatarItem::PlayAnimation_IdleClickRandom() { Play("idleClickInt", 1, 7, "idleClickTrigger"); }
void AvatarItem::PlayAnimation_IdleRandom() { Play("idleRandomInt", 1, 5, ""); }
void AvatarItem::PlayAnimation_GamePrepare() { Play("gamePrepareInt", 1, 5, "gamePrepareTrigger"); }
void AvatarItem::PlayAnimation_AnswerRight() { Play("answerRightInt", 1, 3, "answerRightTrigger"); }
void AvatarItem::PlayAnimation_AnswerWrong() { Play("answerWrongInt", 1, 4, "answerWrongTrigger"); }
void AvatarItem::PlayAnimation_Finish_1() { Play("finish_1Int", 1, 6, "finish_1Trigger"); }
void AvatarItem::PlayAnimation_Finish_2_3() { Play("finish_2_3Int", 1, 1, "finish_2_3Trigger"); }

// ---- the pointer

Camera* AvatarItem::ViewCamera() const {
  return cameraAvatar ? cameraAvatar.get() : Camera::main();
}

std::optional<Vec2> AvatarItem::CameraPixel(Vec2 screen) const {
  Camera* camera = ViewCamera();
  if (!view || !camera || !camera->targetTexture) return screen;
  const auto local = ScreenToLocal(*view, screen);
  const auto size = LocalSize(*view);
  if (!local || !size || size->x <= 0 || size->y <= 0) return std::nullopt;
  const Vec2 pivot = view->rect() ? view->rect()->pivot : Vec2{0.5f, 0.5f};
  // local counts from the pivot, so adding pivot times size makes it count from the corner. With
  // size 200 x 100, a centred pivot and local (50, 0) the fraction is (0.75, 0.5), which is pixel
  // (300, 200) of a 400 x 400 texture.
  const Vec2 fraction = (*local + pivot * *size) / *size;
  if (fraction.x < 0 || fraction.y < 0 || fraction.x > 1 || fraction.y > 1) return std::nullopt;
  return fraction * Vec2(camera->targetTexture->width(), camera->targetTexture->height());
}

void AvatarItem::OnFrame() {
  const Input& input = world().input();
  if (input.GetMouseButtonDown(0)) {
    const auto pixel = CameraPixel(input.mousePosition());
    // A drag turns the figure only if its press fell inside the view; sliding in from outside does
    // nothing.
    drag_began_here_ = pixel.has_value();
    Camera* camera = ViewCamera();
    if (pixel && camera) {
      const auto hit = Physics::Raycast(world(), camera->ScreenPointToRay(*pixel), kTapReach);
      if (hit && hit->collider) {
        const Object& touched = hit->collider->object();
        Log::Info("avatar tap hit {}", touched.name);
        if (touched.name == object().name) PlayAnimation_IdleClickRandom();
      }
    }
  }
  if (canRotate && drag_began_here_ && input.GetMouseButton(0)) {
    const float turn = kTurnPerAxis * input.GetAxis("Mouse X");
    // World space, because the upright figure's own axes are tilted by 90 degrees.
    if (turn != 0) transform().Rotate(kUp, turn, Space::World);
  }
  if (!input.GetMouseButton(0)) drag_began_here_ = false;
  // Now and then a move of its own, so a waiting avatar looks alive.
  if (idleEvery > 0 && (idle_wait_ -= Time::delta()) <= 0) PlayAnimation_IdleRandom();
}

// ---- the light

void LightLerp::OnCreate() {
  if (!light) light = Get<Light>();
}

void LightLerp::OnShown() {
  if (!light) return;
  // A fade still running would go on writing the intensity against the new one.
  if (fade) fade.Kill();
  light->intensity = 0;
  Handle<Light> target = light;
  fade = Tween::Float(light->life(), 0, intensity, tweenTime, [target](float value) {
    if (target) target->intensity = value;
  });
}

}  // namespace geo
