#pragma once

namespace geo {

class Object;
class World;
struct PlanetBody;

// Where a planet model stands: the model viewer, or an AR picture (the body 0.07 of the
// size, the parent scaled ×2 in the AR view, the view switch shown).
enum class PlanetStage { Viewer, AR };

// A planet model for the body under the template root.
void BuildPlanet(Object& root, const PlanetBody& body, PlanetStage stage);

// The planet templates: "Prefabs/3DModel/" + each body's target name ("HXTarget") and key
// ("Mars"), and the AR contents "Prefabs/AR/Planet" + key.
void RegisterPlanetTemplates(World& world);

}  // namespace geo
