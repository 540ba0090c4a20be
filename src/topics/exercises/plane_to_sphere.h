#pragma once

#include <memory>

#include "platform/render/mesh.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace geo {

class Animator;
class Button;
class MeshRenderer;
class Scene;
class Slider;

// The world map's grid of vertices between the plate carrée plane (fold 0: 2π × π, centred,
// facing −z) and the sphere of radius 1 (fold 1), lon 0 at −z, north up. `columns` × `rows`
// cells; each vertex keeps its map coordinate as uv.
MeshData FoldedEarth(float fold, int columns = 96, int rows = 48);

// Morphs its object's mesh to `fold`, 0 flat … 1 round, once a drawing system exists.
class FoldingEarth : public Component {
 public:
  float fold = 0;

 protected:
  void OnLateFrame() override;

 private:
  float made_ = -1;
};

// Scrubs the animator's state "Earth-PlaneToSphere" by the slider: the animation does not
// play by itself.
class AnimationSliderCon : public Component {
 public:
  Handle<Slider> aniSlider;
  Handle<Animator> ani;

 protected:
  void OnCreate() override;
};

// The scene's buttons: back to the game menu, and the slider back to the flat map; when shown
// the map folds into the globe in 3 s, after half a second.
class PlaneToSphere : public Component {
 public:
  Handle<Slider> slider;
  Handle<Button> back, reset;

 protected:
  void OnCreate() override;
  void OnShown() override;
};

void BuildPlaneToSphere(Scene& scene);

}  // namespace geo
