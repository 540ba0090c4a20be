#pragma once

namespace geo {

class World;

// The scene the app opens on.
inline constexpr const char* kFirstScene = "Start";

// Every scene and template of the course, by name.
void RegisterScenes(World& world);

}  // namespace geo
