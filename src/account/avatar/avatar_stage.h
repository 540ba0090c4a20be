#pragma once

#include <memory>
#include <string>

#include "platform/math/vector.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace geo {

class AvatarItem;
class Camera;
class Object;
class RawImage;

// Avatars stand far from every scene's own models, each on a spot of its own, and only their
// cameras see this layer.
inline constexpr int kAvatarLayer = 9;

// A UI picture that shows an avatar: its camera draws into a texture of the picture's size,
// made once a drawing system exists. The avatar's own objects are shown, hidden and destroyed
// with the picture.
class AvatarStage : public Component {
 public:
  Handle<Camera> camera;
  Handle<Object> set;  // the 3D objects: camera, lights and the avatar
  Handle<AvatarItem> avatar;

 protected:
  void OnShown() override;
  void OnHidden() override;
  void OnLateFrame() override;
  void OnDestroyed() override;

 private:
  Vec2 made_for_{0, 0};  // pixels of the texture made last
};

struct AvatarStageOptions {
  Vec2 size{520, 680};  // canvas units of the picture
  bool canRotate = true;
  bool autoSet = false;
  float spin = 0;  // degrees a second of a slow turntable; 0: it stands still
};

// The avatar in a picture under the parent, with its set in the parent's scene.
AvatarItem& PlaceAvatarStage(Object& parent, std::string name, AvatarStageOptions options = {});

// The bare figure with its AvatarItem on the root, upright in its parent, for scenes that light
// and film it themselves (the quiz's seats).
void BuildAvatarItem(Object& root);

// "Prefabs/Avatar/AvatarItem" (the figure) and "Prefabs/Avatar/HomeAvatar" (the turning picture
// that dresses as the pupil, for the home screen).
void RegisterAvatarTemplates(class World& world);

}  // namespace geo
