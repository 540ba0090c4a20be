#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/color.h"
#include "platform/motion/tween.h"
#include "platform/render/material.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace geo {

class Animator;
class Camera;
class Light;
class Object;
struct Picture;

// One shown avatar: its face (a colour or a picture), its clothes (a picture by id, under
// "Textures/Avatar/"), its moves, a drag to turn it and a tap to make it react. Main thread.
class AvatarItem : public Component {
 public:
  static constexpr const char* kClothesFolder = "Textures/Avatar/";

  // The figure's materials: 0 the clothes, 1 the head around the face, 2 the face.
  std::vector<std::shared_ptr<Material>> render;
  std::shared_ptr<Material> trousers;        // follows the clothes
  std::vector<Handle<Object>> faceFeatures;  // eyes, cheeks, mouth: hidden under a photo
  Handle<Animator> animator;
  std::string avatar_face = "#FFFFFF";
  std::string avatar_clothes = "001";
  bool canRotate = false;
  Handle<Camera> cameraAvatar;  // none: the scene's main camera
  // The UI picture that shows cameraAvatar's view, when it draws into a texture: taps and drags
  // count there. None: the camera draws on the screen.
  Handle<Object> view;
  bool autoSet = false;  // dresses as the current pupil before its first frame
  std::map<std::string, TextureRef> cacheTexture;
  int maxAvatarBodyRandom = 40;
  std::string currentId;

  void SetFace(std::string_view face);
  void SetFaceUrl(const std::string& textureUrl);
  void SetFace(Color colour);
  void SetFace(std::shared_ptr<const Picture> picture);  // avatar_face stays as it was
  void SetFaceRandom();
  void SetBody(const std::string& id);
  void SetBody(const TextureRef& texture);
  void SetBodyRandom();
  // An id of `type` and a number min..max-1 other than the clothes on; the range must hold two.
  void SetBodyRandom(const std::string& type, int min, int max);
  void LookAtObjectCamera(const Camera& camera);
  void ResetTransform();

  void PlayAnimation_IdleClickRandom();
  void PlayAnimation_IdleRandom();
  void PlayAnimation_GamePrepare();
  void PlayAnimation_AnswerRight();
  void PlayAnimation_AnswerWrong();
  void PlayAnimation_Finish_1();
  void PlayAnimation_Finish_2_3();

  // Seconds between the moves it makes by itself while idle.
  float idleEvery = 7;

 protected:
  void OnCreate() override;
  void OnBegin() override;
  void OnFrame() override;

 private:
  void Play(std::string_view integer, int min, int max, std::string_view trigger);
  Material* face() const { return render.size() > 2 ? render[2].get() : nullptr; }
  // Shows the face's features and tints the head for a colour face; a photo hides them.
  void ShowFace(bool photo);
  Camera* ViewCamera() const;
  // The pixel of the camera's picture under a screen pixel; none outside the view.
  std::optional<Vec2> CameraPixel(Vec2 screen) const;

  bool drag_began_here_ = false;
  float idle_wait_ = 0;
};

// Fades its light up from dark each time it is shown.
class LightLerp : public Component {
 public:
  float intensity = 5;
  float tweenTime = 0.5f;  // seconds
  Handle<Light> light;
  Tween fade;

 protected:
  void OnCreate() override;
  void OnShown() override;
};

}  // namespace geo
