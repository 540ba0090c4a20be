// The contour lesson's mountain: its contour lines are where the surface crosses their heights,
// and its parts are what their names say.

#include "models/contour_lesson/mountain_surface.h"

#include <gtest/gtest.h>

#include <cmath>

namespace geo {
namespace {

using namespace mountain;

// Whether the point lies inside the closed line (even-odd rule).
bool Encloses(const ContourLine& line, Vec2 p) {
  bool inside = false;
  for (size_t i = 0, j = line.points.size() - 1; i < line.points.size(); j = i++) {
    const Vec2 a = line.points[i], b = line.points[j];
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) {
      inside = !inside;
    }
  }
  return inside;
}

TEST(MountainSurface, EveryContourLineLiesAtItsHeightAndClosesOnTheMountain) {
  const HeightGrid grid = SampleHeights(220);
  const std::vector<ContourLine> lines = TraceContours(grid, kInterval);
  ASSERT_FALSE(lines.empty());
  const Vec2 top = SummitPlace();
  const float summit = Height(top.x, top.y);
  EXPECT_GT(summit, 1500);
  // Each level from 100 m to below the summit has its line; none above it.
  for (float level = kInterval; level < summit - 1; level += kInterval) {
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const ContourLine& l) {
      return l.metres == level;
    })) << level;
  }
  for (const ContourLine& line : lines) {
    EXPECT_LT(line.metres, summit);
    // The plain at the square's edge is at 0 m, so every line goes round the mountain.
    EXPECT_TRUE(line.closed) << line.metres;
    for (const Vec2 p : line.points) {
      // Linear between samples 0.009 apart: near the true height even down the cliff.
      ASSERT_NEAR(Height(p.x, p.y), line.metres, 12) << line.metres << " at " << p.x << "," << p.y;
    }
  }
  // The highest line rings the summit.
  const auto highest = std::max_element(
      lines.begin(), lines.end(), [](const auto& a, const auto& b) { return a.metres < b.metres; });
  EXPECT_TRUE(Encloses(*highest, top));
}

TEST(MountainSurface, ItsPartsAreASummitRidgeValleySaddleAndCliff) {
  const Vec2 top = SummitPlace();
  const float summit = Height(top.x, top.y);
  for (const Vec2 d : {Vec2(0.03f, 0), Vec2(-0.03f, 0), Vec2(0, 0.03f), Vec2(0, -0.03f)}) {
    EXPECT_LT(Height(top.x + d.x, top.y + d.y), summit);
  }
  // The saddle: lowest along the way between the peaks, highest across it.
  const Vec2 saddle = SaddlePlace();
  const float at = Height(saddle.x, saddle.y);
  const Vec2 along = glm::normalize(Vec2(0.5f, 0.3f) - top), across{-along.y, along.x};
  EXPECT_LT(at, summit - 200);
  EXPECT_GT(Height(saddle.x + along.x * 0.12f, saddle.y + along.y * 0.12f), at);
  EXPECT_GT(Height(saddle.x - along.x * 0.12f, saddle.y - along.y * 0.12f), at);
  EXPECT_LT(Height(saddle.x + across.x * 0.12f, saddle.y + across.y * 0.12f), at);
  EXPECT_LT(Height(saddle.x - across.x * 0.12f, saddle.y - across.y * 0.12f), at);

  // Across the ridge the ground falls to both sides; across the valley it rises to both.
  const auto side_check = [](const char* name, bool higher_middle) {
    for (const Feature& f : Features()) {
      if (f.name != name) continue;
      const Vec2 mid = (f.path.front() + f.path.back()) * 0.5f;
      const Vec2 dir = glm::normalize(f.path.back() - f.path.front()), normal{-dir.y, dir.x};
      const float h = Height(mid.x, mid.y);
      const float left = Height(mid.x + normal.x * 0.15f, mid.y + normal.y * 0.15f);
      const float right = Height(mid.x - normal.x * 0.15f, mid.y - normal.y * 0.15f);
      EXPECT_EQ(h > left && h > right, higher_middle) << name;
      EXPECT_EQ(h < left && h < right, !higher_middle) << name;
    }
  };
  side_check("ridge", true);
  side_check("valley", false);

  // At the cliff the ground drops several contour intervals within a few hundredths.
  for (const Feature& f : Features()) {
    if (f.name != "cliff") continue;
    const Vec2 mid = (f.path.front() + f.path.back()) * 0.5f;
    EXPECT_GT(Height(mid.x, mid.y - 0.04f) - Height(mid.x, mid.y + 0.05f), 3 * kInterval);
  }
}

// A cell with two high corners across from each other: the middle decides whether they join,
// and the lines never cross.
TEST(MountainSurface, MarchingSquaresTellsTheTwoWaysOfACellWithHighOppositeCorners) {
  for (const float middle : {150.f, 50.f}) {
    SCOPED_TRACE(middle);  // the level, against the cell's middle of 100
    // One cell, high at its bottom left and top right.
    HeightGrid grid;
    grid.cells = 1;
    grid.metres = {200, 0,  //
                   0, 200};
    // The cell's middle is their mean, 100: "joined" at or below 100, parted above.
    auto lines = TraceContours(grid, middle);
    std::erase_if(lines, [&](const ContourLine& line) { return line.metres != middle; });
    // Two pieces, each cutting off one corner.
    ASSERT_EQ(lines.size(), 2u);
    for (const auto& line : lines) {
      EXPECT_FALSE(line.closed);
      ASSERT_EQ(line.points.size(), 2u);
    }
    // Joined (level 50): the low corners are cut off; parted (150): the high ones.
    const Vec2 a = (lines[0].points[0] + lines[0].points[1]) * 0.5f;
    const Vec2 low_corner_1{kHalf, -kHalf}, low_corner_2{-kHalf, kHalf};
    const float to_low = std::min(glm::length(a - low_corner_1), glm::length(a - low_corner_2));
    if (middle < 100) {
      EXPECT_LT(to_low, kHalf) << "a piece round a low corner";
    } else {
      EXPECT_GT(to_low, kHalf) << "a piece round a high corner";
    }
  }
}

TEST(MountainSurface, ItsMeshAndPatchesFollowTheHeights) {
  const HeightGrid grid = SampleHeights(40);
  const MeshData mesh = SurfaceMesh(grid);
  EXPECT_EQ(mesh.vertices.size(), 41u * 41u);
  EXPECT_EQ(mesh.indices.size(), 40u * 40u * 6);
  for (const Vertex& v : mesh.vertices) {
    ASSERT_NEAR(v.position.y, Lift(Height(v.position.x, v.position.z)), 1e-4f);
    ASSERT_GT(v.normal.y, 0) << "the surface faces up";
  }
  for (const Feature& f : Features()) {
    const MeshData patch = FeaturePatch(grid, f);
    EXPECT_FALSE(patch.indices.empty()) << f.name;
    EXPECT_LT(patch.indices.size(), mesh.indices.size() / 4) << f.name;
  }
}

}  // namespace
}  // namespace geo
