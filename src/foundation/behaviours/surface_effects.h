#pragma once

#include <memory>

#include "platform/math/vector.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace geo {

class Material;
class Image;
class Object;

// Scrolls a picture across its surface at a steady speed: a UI image's picture, or a mesh's.
// Our surfaces carry one picture, so the mask and the main picture both scroll that one.
class GavoHomePageEffectUV : public Component {
 public:
  enum class ObjType { UI = 0, Obj = 1, Skinned = 2 };
  enum class ChangeType { Mask = 0, MainTex = 1 };
  enum class Axi { X = 0, Y = 1, FloatX = 2 };

  ObjType objType = ObjType::UI;
  ChangeType changeType = ChangeType::MainTex;
  Axi axi = Axi::X;
  float speed = 0.1f;    // picture widths a second
  float defaultNum = 0;  // the offset reached so far
  Vec2 vec{0, 0};        // the offset set last
  std::shared_ptr<Material> mat;

 protected:
  void OnBegin() override;
  void OnFrame() override;

 private:
  Handle<Image> image_;
};

// Keeps an object shown exactly while the mesh renderer on its own object is switched on.
class EnableObj : public Component {
 public:
  Handle<Object> go;

 protected:
  void OnLateFrame() override;
};

}  // namespace geo
