#include "account/avatar/avatar_stage.h"

#include <algorithm>
#include <cmath>

#include "account/avatar/avatar_body.h"
#include "account/avatar/avatar_item.h"
#include "account/avatar/avatar_moves.h"
#include "foundation/behaviours/scene_motion.h"
#include "foundation/ui/widgets.h"
#include "platform/motion/animator.h"
#include "platform/render/scene_renderer.h"
#include "platform/render/texture.h"
#include "platform/scene/camera.h"
#include "platform/scene/collider.h"
#include "platform/scene/light.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/ui/graphic.h"
#include "platform/ui/ui_system.h"

namespace geo {
namespace {

constexpr float kSpotSpacing = 100;      // units between two avatars' spots
constexpr Vec3 kFirstSpot{0, -5000, 0};  // below everything a scene shows
constexpr int kMaxTexture = 1024;        // pixels, the longer side of a stage's picture
int spots_taken = 0;

}  // namespace

void BuildAvatarItem(Object& root) {
  root.layer = kAvatarLayer;
  AvatarFigure figure = BuildAvatarFigure(root, kAvatarLayer);
  // The figure stands upright in its parent when its root is turned 90° about x.
  if (Object* rig = root.Find("rig")) rig->transform().SetLocalEulerAngles({-90, 0, 0});
  root.transform().SetLocalEulerAngles({90, 0, 0});
  // The tap target: the whole figure, on the avatar's own object, so its name is the avatar's.
  auto& box = root.Add<BoxCollider>();
  box.centre = {0, 0, -1.2f};
  box.size = {1.3f, 0.8f, 2.5f};
  auto& animator = root.Add<Animator>();
  animator.SetController(AvatarController());
  auto& item = root.Add<AvatarItem>();
  item.render = figure.materials;
  item.trousers = figure.trousers;
  for (Object* feature : figure.faceFeatures) item.faceFeatures.emplace_back(feature);
  item.animator = animator;
  item.SetFace(Color::Hex(0xFFD9B8));
  item.SetBody(item.avatar_clothes);
}

AvatarItem& PlaceAvatarStage(Object& parent, std::string name, AvatarStageOptions options) {
  Object& picture = ui::Child(parent, std::move(name));
  picture.rect()->sizeDelta = options.size;
  auto& image = picture.Add<RawImage>();
  image.uvRect = {0, 1, 1, -1};  // a render target's rows run from the bottom
  image.raycastTarget = false;
  auto& stage = picture.Add<AvatarStage>();

  const Vec3 spot = kFirstSpot + Vec3(kSpotSpacing * static_cast<float>(spots_taken++), 0, 0);
  Object& set = parent.scene().Create(picture.name + " set");
  set.transform().SetPosition(spot);
  Object& eye = parent.scene().Create("camera", &set);
  eye.layer = kAvatarLayer;
  // Level with the middle of the figure, far enough that a jump stays in the picture.
  eye.transform().SetLocalPosition({0, 1.36f, -6.8f});
  auto& camera = eye.Add<Camera>();
  camera.fieldOfView = 30;
  camera.cullingMask = 1u << kAvatarLayer;
  camera.backgroundColor = Color::Clear();
  camera.depth = -10;  // before the screen's cameras
  Object& key = parent.scene().Create("key light", &set);
  key.transform().SetLocalEulerAngles({35, 25, 0});
  auto& light = key.Add<Light>();
  light.intensity = 1.05f;

  Object& turntable = parent.scene().Create("turntable", &set);
  if (options.spin != 0) {
    auto& spin = turntable.Add<RotateSelfBehaviour>();
    spin.rotationSpeed = options.spin;
    spin.dir = RotateSelfBehaviour::Direction::Y;
  }
  Object& figure = parent.scene().Create("Avatar", &turntable);
  BuildAvatarItem(figure);
  auto& avatar = *figure.Get<AvatarItem>();
  avatar.cameraAvatar = camera;
  avatar.view = picture;
  avatar.canRotate = options.canRotate;
  avatar.autoSet = options.autoSet;

  stage.camera = camera;
  stage.set = set;
  stage.avatar = avatar;
  return avatar;
}

void AvatarStage::OnShown() {
  if (set) set->SetActive(true);
}

void AvatarStage::OnHidden() {
  if (set) set->SetActive(false);
}

void AvatarStage::OnDestroyed() {
  // The set goes with its scene; a picture destroyed alone only hides it.
  if (set && !set->isDestroying()) set->SetActive(false);
}

// The camera's picture follows the size the picture has on the screen.
void AvatarStage::OnLateFrame() {
  if (!camera || !world().FindService<SceneRenderer>()) return;
  const UiNode* node = world().Service<UiSystem>().NodeOf(object());
  if (!node || node->pixels.width < 2 || node->pixels.height < 2) return;
  Vec2 pixels = node->pixels.size();
  const float longer = std::max(pixels.x, pixels.y);
  if (longer > kMaxTexture) pixels *= kMaxTexture / longer;
  pixels = glm::round(pixels);
  if (pixels == made_for_) return;
  made_for_ = pixels;
  auto target = std::make_shared<Texture>(
      Texture::RenderTarget(static_cast<int>(pixels.x), static_cast<int>(pixels.y)));
  camera->targetTexture = target;
  if (auto* image = Get<RawImage>()) {
    ImageSource source;
    source.texture = target;
    image->SetSource(source);
  }
  world().MarkChanged();
}

void RegisterAvatarTemplates(World& world) {
  world.RegisterTemplate("Prefabs/Avatar/AvatarItem", BuildAvatarItem);
  world.RegisterTemplate("Prefabs/Avatar/HomeAvatar", [](Object& root) {
    root.MakeRect().sizeDelta = {520, 680};
    PlaceAvatarStage(root, "avatar", {.autoSet = true, .spin = 0});
    if (Object* picture = root.Find("avatar")) ui::Fill(*picture);
  });
}

}  // namespace geo
