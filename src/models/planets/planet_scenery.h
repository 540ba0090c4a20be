#pragma once

#include <memory>

#include "platform/math/color.h"

namespace geo {

class Material;
class MeshRenderer;
class Object;
struct MeshData;
struct PlanetBody;
struct PlanetSatellite;

// The 3D parts of a planet model, each under `parent`, for a body of radius 1.

// A textured ball on the object, its mesh made when the world first draws.
MeshRenderer& AddBall(Object& object, std::shared_ptr<Material> material, float radius = 1);
std::shared_ptr<Material> SurfaceOf(const char* texture, bool glows = false);

// The body as it is: tilted by its obliquity, turning at its own speed in its true sense, with
// Saturn's rings and their shadow. Returns the body's tilted frame ("StarNormal").
Object& BuildBodyView(Object& parent, const PlanetBody& body);

// The cut-away: the far half of the ball and a disc of its layers facing the camera, with a
// label for each layer (children of the returned object's "tags", anchored in 3D).
Object& BuildProfile(Object& parent, const PlanetBody& body);

// The body beside the earth (for the earth, the Moon beside it), both to scale.
Object& BuildCompare(Object& parent, const PlanetBody& body);

// One moon or spacecraft, shown alone.
Object& BuildSatellite(Object& parent, const PlanetSatellite& satellite);

// A probe before a smaller body.
Object& BuildDetector(Object& parent, const PlanetBody& body);

// Half a ball (z ≤ 0) and a flat disc of rings at z = 0 facing +z, for the cut-away.
MeshData HalfBall(int rings, int segments, float radius);
MeshData LayerDisc(float inner, float outer, int segments, Color color);

}  // namespace geo
