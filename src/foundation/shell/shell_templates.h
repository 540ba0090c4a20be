#pragma once

namespace geo {

class Object;
class World;

// Canvas drawing order: scenes' canvases use 0..49, the guide bubble 50, the tips canvas 100.
inline constexpr int kGuideCanvasOrder = 50;
inline constexpr int kTipsCanvasOrder = 100;

// The tips canvas's template, "Prefabs/CanvasTips".
void BuildCanvasTips(Object& root);

// Registers the shell's templates with the world.
void RegisterShellTemplates(World& world);

}  // namespace geo
