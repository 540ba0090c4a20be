#pragma once

#include <string>

#include "platform/math/vector.h"
#include "platform/motion/tween.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace geo {
class Camera;
class CanvasGroup;
class Image;
class Object;
class Text;
}  // namespace geo

namespace geo::QA {

enum class HUDType { AvatarQA = 0, AVatar = 1 };

// One player's name tag on the show's overlay canvas: seat number, nickname and a background
// that is pink for the pupil's own tag. It starts transparent.
class AvatarTagItem : public Component {
 public:
  static constexpr const char* kTemplate = "Prefabs/QA/AvatarNameTag";

  Handle<Text> text_Index;
  Handle<Text> text_Name;
  Handle<Image> img_BG;
  Handle<CanvasGroup> group;

  void SetInfo(int index, const std::string& name, bool isMe);
  void Show();  // fades in over 0.5 s

 private:
  Tween fade_;
};

// Keeps a name tag over its avatar: each frame the point `normalOffset` above the avatar is
// projected to the screen by the show camera and the tag put there. The tag hides while the
// avatar's own position is behind the camera or outside its view.
class ModelHUDText : public Component {
 public:
  Handle<Camera> objectCamera;  // the show camera
  // The overlay canvas's camera; none for a canvas drawn straight over the screen.
  Handle<Camera> uiCamera;
  Handle<Object> hud;  // the tag
  Vec3 normalOffset{0, 2, 0};
  bool isShow = false;

  void Init(Camera* objectCamera, Camera* uiCamera, Object* hud, Vec3 normalOffset);
  // Whether a world point is in view: in front of the camera and within its viewport.
  static bool InView(const Camera& camera, Vec3 point);

 protected:
  void OnLateFrame() override;
  void OnHidden() override;
};

// The show's overlay canvas of name tags.
class CanvasHUD : public Component {
 public:
  static inline Handle<CanvasHUD> instance;

  Handle<Camera> HUDCamera;  // none: the canvas is drawn straight over the screen
  Handle<Object> root;       // the tags' parent, over the whole canvas

  // A tag for an avatar of the quiz (AvatarQA) under root, its info set; none for other types.
  AvatarTagItem* InitHud(HUDType type, const std::string& name, int id, bool isMe);

 protected:
  void OnCreate() override;
};

}  // namespace geo::QA
