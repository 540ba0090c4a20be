#pragma once

namespace geo {

class Object;
class Scene;
class World;

// The login scene's controls over whatever backdrop the scene has: the account line, the
// switch button, the main button and the place of the login window. The LoginManager goes on
// the start-up object, beside its AnalyticsStart.
void BuildLoginUi(Scene& scene, Object& start);

// The login window's template, "Prefabs/UI/LoginWindowPanel".
void BuildLoginWindow(Object& root);

}  // namespace geo
