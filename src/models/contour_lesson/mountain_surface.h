#pragma once

#include <string>
#include <vector>

#include "platform/math/color.h"
#include "platform/math/vector.h"
#include "platform/render/mesh.h"

namespace geo {

// The contour lesson's mountain: one height function over the square x, z in -1..1 (world
// units), in metres, with a summit, a lower second peak, the saddle between them, a ridge, a
// valley and a cliff. The mesh, the contour lines and the mountain's parts all come from it,
// so the lines lie exactly where the surface crosses their heights.
namespace mountain {

inline constexpr float kHalf = 1;              // the square's half side, world units
inline constexpr float kMetresPerUnit = 2600;  // vertical scale of the model
inline constexpr float kInterval = 100;        // metres between contour lines

// Metres above the plain at (x, z); 0 at the square's edge.
float Height(float x, float z);
// The model's y for a height in metres.
inline float Lift(float metres) { return metres / kMetresPerUnit; }

// Where the mountain's parts are, in x, z.
struct Feature {
  std::string name;        // "summit", "ridge", "valley", "saddle", "cliff"
  std::string label;       // "山顶" ...
  std::vector<Vec2> path;  // one point for a summit or saddle, a line for the others
  float reach;             // how far from the path the part's patch extends, world units
};
const std::vector<Feature>& Features();
// The highest point of the summit, as the height function has it.
Vec2 SummitPlace();
// The saddle: the lowest point of the highest path between the two peaks.
Vec2 SaddlePlace();

// Samples of the height over a grid of cells × cells squares covering the square.
struct HeightGrid {
  int cells = 0;
  std::vector<float> metres;  // (cells + 1)² values, row by row along x, rows along z
  float At(int i, int j) const { return metres[static_cast<size_t>(j) * (cells + 1) + i]; }
  Vec2 Place(float i, float j) const {
    const float step = 2 * kHalf / cells;
    return {-kHalf + i * step, -kHalf + j * step};
  }
};
HeightGrid SampleHeights(int cells);

// One contour line: the places at one height, in x, z, joined in order; closed when it comes
// back to where it began (else it ends at the square's edge).
struct ContourLine {
  float metres = 0;
  std::vector<Vec2> points;
  bool closed = false;
};
// Marching squares over the grid at every multiple of the interval below the top; a grid
// point exactly on a level counts as above it, so no line passes through a sample twice.
std::vector<ContourLine> TraceContours(const HeightGrid& grid, float interval);

// The surface as a mesh in world units (y up, heights through Lift), with normals from the
// grid and colours from the heights: green plains, yellow hills, brown heights, a pale top.
MeshData SurfaceMesh(const HeightGrid& grid);
// The same surface's triangles whose middle lies within `reach` of the feature's path, lifted
// a little along their normals: the feature's patch for its flash.
MeshData FeaturePatch(const HeightGrid& grid, const Feature& feature, float lift = 0.004f);
// The hypsometric colour of a height.
Color HeightColour(float metres);

}  // namespace mountain
}  // namespace geo
