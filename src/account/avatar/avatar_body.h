#pragma once

#include <memory>
#include <vector>

#include "platform/math/vector.h"

namespace geo {

class Material;
class Object;

// The avatar's figure, built from parts that turn about their joints: a round head with a face,
// hair, eyes and a smile; a body in the clothes; two arms; two legs. It stands on y = 0 facing
// -z, about 2.5 units tall, under a child "rig" of the given root. Parts carry the layer given.
//
//   rig/body                 the hips, raised and lowered by hops
//   rig/body/head            the neck joint; eyes, cheeks and mouth on the face below it
//   rig/body/armL, armR      the shoulders
//   rig/body/legL, legR      the hips' joints
struct AvatarFigure {
  // Material 0 carries the clothes, material 2 the face; 1 is the head around the face.
  std::vector<std::shared_ptr<Material>> materials;
  std::shared_ptr<Material> trousers;  // the clothes picture's lowest band
  std::vector<Object*> faceFeatures;   // eyes, cheeks and mouth: hidden under a photo face
};

AvatarFigure BuildAvatarFigure(Object& root, int layer);

}  // namespace geo
