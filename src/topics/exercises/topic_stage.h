#pragma once

#include "platform/math/vector.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace geo {

class Camera;
class Object;

// The topics' models stand far from every scene's own, each on a spot of its own, and only
// their cameras see this layer (and the strokes' layer, for drawing on a model's map).
inline constexpr int kTopicLayer = 10;

// A UI picture that shows a small 3D set: its camera draws into a texture of the picture's
// size in pixels. The set is shown and hidden with the picture.
class TopicStage : public Component {
 public:
  Handle<Camera> camera;
  Handle<Object> set;

 protected:
  void OnShown() override;
  void OnHidden() override;
  void OnLateFrame() override;
  void OnDestroyed() override;

 private:
  Vec2 made_for_{0, 0};
};

// A UI label that rides a 3D object of a stage: each late frame it stands over the object's
// place in the stage's picture (its parent), raised by `lift` units, and hides while the
// object is behind the camera.
class StageLabel : public Component {
 public:
  Handle<Camera> camera;
  Handle<Object> target;
  float lift = 0;  // canvas units above the object's centre

 protected:
  void OnLateFrame() override;
};

struct TopicStageParts {
  Object* picture = nullptr;  // fills the parent
  Object* set = nullptr;      // the 3D root: put the model under it, at its origin
  Camera* camera = nullptr;   // looks along +z at the set's origin from `distance`
};

// A picture filling `parent` and its set, with a camera and a key light, on a spot of its own.
TopicStageParts PlaceTopicStage(Object& parent, float distance, float fieldOfView = 30);
// Puts the object and everything below it on the topics' layer.
void SetTopicLayer(Object& object);

}  // namespace geo
