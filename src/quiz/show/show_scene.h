#pragma once

namespace geo {

class Scene;
class World;

// The quiz show "Zorbix": the matching room and the studio, the start, match, question and
// ranking panels, and the conductor with its connection and robots.
void BuildZorbixScene(Scene& scene);
// The scene and the panels' row templates; the stage registers its own.
void RegisterZorbixScene(World& world);

}  // namespace geo
