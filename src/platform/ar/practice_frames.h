#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/ar/tracking_types.h"
#include "platform/picture/picture.h"

namespace geo {

// Made-up camera frames with known answers, for the tracker's tests and its benchmark: printed
// pictures placed in front of a pinhole camera over a cluttered background, then blurred and
// noised as a cheap camera would.

// A busy picture of shapes, lines and marks in many colours: each seed gives another.
Picture PracticePicture(std::uint32_t seed, int width, int height);
// A cluttered scene of small shapes, unlike any practice picture.
Picture PracticeBackground(std::uint32_t seed, int width, int height);

// A picture of the given width (world units) held at a pose in camera space.
struct PracticePlacement {
  const Picture* picture = nullptr;
  float width = 1;
  TargetPose pose;
};

// Faces a camera at `distance` along +z, tilted back by `tilt` degrees about its x axis, then
// turned by `turn` degrees about the view axis, with its centre shifted by `shift` (world units).
TargetPose PracticePose(float distance, float tilt, float turn, Vec2 shift = {0, 0});

struct PracticeFrame {
  Picture frame;
  // For each placement, its corners in frame pixels: top left, top right, bottom right, bottom
  // left.
  std::vector<std::array<Vec2, 4>> corners;
};

struct PracticeLook {
  float blur = 1.0f;   // Gaussian sigma in pixels; 0: none
  float noise = 6.0f;  // sigma of the added noise, in 8-bit levels
  std::uint32_t seed = 1;
};

PracticeFrame RenderPractice(const Picture& background, const PinholeCamera& camera,
                             const std::vector<PracticePlacement>& placements,
                             PracticeLook look = {});

}  // namespace geo
