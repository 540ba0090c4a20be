#pragma once

#include <memory>
#include <string_view>

#include "platform/math/color.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/signal.h"

namespace geo {

class Image;
class Material;
class Object;
class Text;
class Toggle;
class VideoPlayer;

// A cover picture over a video: once the video player on the same object has prepared its
// video, the cover fades to transparent over 1 s.
class VideoApplyToRawImage : public Component {
 public:
  Handle<Image> image;         // the cover
  Handle<VideoPlayer> player;  // taken from the object at creation

 protected:
  void OnCreate() override;

 private:
  Connection prepared_;
};

// Shows go while it is shown itself, and hides it with itself.
class AutoEnableObject : public Component {
 public:
  Handle<Object> go;

 protected:
  void OnShown() override;
  void OnHidden() override;
};

// The same, for a UI object that may be missing.
class EnableUI : public Component {
 public:
  Handle<Object> UI_Obecjt;

 protected:
  void OnShown() override;
  void OnHidden() override;
};

// A button's way to hide the panel it sits on.
class CloseSelf : public Component {
 public:
  void Close();
};

class ShowObject : public Component {
 public:
  void EnableObject();
  void DisableObject();
};

// A list scrolled back to its top each time it is shown.
class ListAutoReseat : public Component {
 protected:
  void OnShown() override;
};

// Two toggles of which the tag "One" picks the first and any other the second.
class ToogleGroupEnable : public Component {
 public:
  Handle<Toggle> t1, t2;
  void ToggleStateChange(std::string_view tag);

 protected:
  void OnShown() override;
};

// "版本:" and the application's version, in the text on its object.
class AppVersionText : public Component {
 protected:
  void OnBegin() override;
};

// Puts mainColor on the material of a projected picture each frame, so that a scene or an
// animation can drive it.
class ProjectorControl : public Component {
 public:
  Color mainColor = Color::White();
  std::shared_ptr<Material> projector;

 protected:
  void OnFrame() override;
};

}  // namespace geo
