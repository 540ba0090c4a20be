#pragma once

namespace geo {

class World;

// The earth-science lessons on their AR pictures: "Prefabs/AR/Lesson_<module>" stands the globe's
// lesson module on the picture, at the size and lean that suits it there, with the AR host as
// its lesson host.
void RegisterARLessons(World& world);

}  // namespace geo
