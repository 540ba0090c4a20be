#pragma once

namespace geo {

class Object;
class Scene;
class World;

// The scene "AR": the camera picture behind everything, the tracking session with its two
// trackers, one target object for each row of ARTargets() (its content root hidden as its
// first child), the host AR_Ctrl, and its controls: home at the top left, close and camera at
// the top right, the aiming and the lost hints, and the lessons' pause and skip buttons.
void BuildARScene(Scene& scene);

// The globe on its picture, with the switch between the AR view and the free 3D view.
void BuildARGlobe(Object& root);
// The earth that takes the colours of the colouring page, with freeze and thaw.
void BuildARColoring(Object& root);
// The earth above the paper cube.
void BuildARCube(Object& root);

// The scene and this floor's content templates.
void RegisterARScene(World& world);

}  // namespace geo
