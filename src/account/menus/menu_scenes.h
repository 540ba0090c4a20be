#pragma once

namespace geo {

class Scene;
class World;

void BuildHomeScene(Scene& scene);
void BuildExploreMenuScene(Scene& scene);
void BuildGameMenuScene(Scene& scene);

// The account's scenes and templates: "Start", "Home", "ExploreMenu", "GameMenu" and the login
// window. The login scene itself is the app's, with the controls of BuildLoginUi.
void RegisterAccountScenes(World& world);

}  // namespace geo
