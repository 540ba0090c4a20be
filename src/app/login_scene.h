#pragma once

namespace geo {

class Scene;

// The login scene: the course's name over the real earth, turning among the stars, with the
// account line, the main button and the phone login window.
void BuildLoginScene(Scene& scene);

}  // namespace geo
