#pragma once

namespace geo {

class GuideManager;
class Object;
class Scene;
class World;

// The guide's template: its own canvas with the mascot and the speech bubble at the bottom left.
inline constexpr const char* kGuideTemplate = "Prefabs/Guide";
// The guide draws above every scene's UI and below the tips canvas (sorting order 100), so a
// dialog or the loading overlay covers a hint and not the reverse.
inline constexpr int kGuideSortingOrder = 50;

// Fills a template root: canvas, GuideManager and its wired bubble.
void BuildGuide(Object& root);
void RegisterGuideTemplate(World& world);

// What a scene calls before its first hint: places the guide in the scene unless one already
// lives (it survives scene changes), and gives the live one.
GuideManager& PlaceGuide(Scene& scene);

}  // namespace geo
