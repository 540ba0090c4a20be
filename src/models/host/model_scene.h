#pragma once

namespace geo {

class Object;
class Scene;
class World;

// The model viewer: the orbit camera with the sun and the stars behind the model, the host,
// and its controls (close or back and the title at the top left, pause and reset at the top
// right, the intros' skip button at the bottom right). The model itself comes from the
// template "Prefabs/3DModel/" + Global::ModelName.
void BuildModelScene(Scene& scene);

// A plain textured earth that stands in for the globe until the globe's own template exists.
void BuildPlaceholderGlobe(Object& root);

// The scene "3DModel" and the model templates that this floor has.
void RegisterModelScenes(World& world);

}  // namespace geo
