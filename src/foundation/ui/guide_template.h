#pragma once

namespace geo {

class GuideManager;
class Object;
class Scene;
class World;

// The guide's template: its own canvas with the mascot and the speech bubble at the bottom left.
// It draws above every scene's UI and below the tips canvas (kGuideCanvasOrder 50 against
// kTipsCanvasOrder 100), so a dialog or the loading overlay covers a hint and not the reverse.
inline constexpr const char* kGuideTemplate = "Prefabs/Guide";

// Fills a template root: canvas, GuideManager and its wired bubble.
void BuildGuide(Object& root);
void RegisterGuideTemplate(World& world);

// What a scene calls before its first hint: places the guide in the scene unless one already
// lives (it survives scene changes), and gives the live one.
GuideManager& PlaceGuide(Scene& scene);

}  // namespace geo
