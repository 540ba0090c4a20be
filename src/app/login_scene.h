#pragma once

namespace geo {

class Scene;

// The title screen: the course's name over the real earth, turning among the stars.
void BuildLoginScene(Scene& scene);

}  // namespace geo
