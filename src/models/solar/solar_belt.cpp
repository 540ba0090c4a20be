/*
 * Scatters dots over a ring and carries each round at a step set by its radius. `points` and
 * `particleArray` run in parallel, one index per dot: the frame step advances the angle in the
 * first and rewrites x and z in the second, which the renderer's callback reads. `GetSpeed` must
 * run before the first frame, because `NextSpeed` works from the base speed it stores.
 */
#include "models/solar/solar_belt.h"

#include <cmath>

#include "models/solar/solar_motion.h"
#include "platform/motion/clock.h"
#include "platform/render/particle_renderer.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/ui/slider.h"

namespace geo {

void Point::Cal() {
  const float radians = angle * 3.1415927f / 180;
  x = radius * std::cos(radians);
  y = radius * std::sin(radians);
}

void PCircle::GetSpeed() {
  nowSpeed = speed;
  const float max = SliderMax(slider.get());
  sliderSpeed = max != 0 ? speed / max : 0;
}

void PCircle::OnCreate() {
  ParticleRenderer* renderer = Get<ParticleRenderer>();
  if (!renderer) renderer = &object().Add<ParticleRenderer>();
  particleSystem = renderer;
  Handle<PCircle> self = this;
  // Local places, drawn through the belt object's transform, so the belt moves, turns and
  // scales with the model (on an AR picture too).
  renderer->source = [self](std::vector<ParticleSprite>& out) {
    // The renderer keeps this callback, so it holds a handle and tests it rather than relying on a
    // raw `this`.
    if (!self) return;
    const Mat4 to_world = self->transform().localToWorld();
    const float scale = glm::length(Vec3(to_world[0]));
    for (const Vec3& place : self->particleArray) {
      out.push_back({Vec3(to_world * Vec4(place, 1)), self->size * scale, self->colour});
    }
  };
}

void PCircle::OnBegin() {
  GetSpeed();
  Place();
}

void PCircle::Place() {
  std::mt19937& random = world().random();
  const auto between = [&random](float low, float high) {
    return low + (high - low) * std::uniform_real_distribution<float>(0, 1)(random);
  };
  const float middle = (minRadius + maxRadius) * 0.5f;
  particleArray.assign(static_cast<size_t>(count), Vec3(0));
  points.assign(static_cast<size_t>(count), Point{});
  for (int i = 0; i < count; ++i) {
    // Two draws that pull the radii towards the middle of the belt, where it is densest.
    const float a = between(1, middle / minRadius);
    const float b = between(middle / maxRadius, 1);
    Point& point = points[static_cast<size_t>(i)];
    point.radius = between(a * minRadius, b * maxRadius);
    point.angle = between(0, 360);
    point.Cal();
    particleArray[static_cast<size_t>(i)] = {point.getX(), between(-height, height), point.getY()};
  }
  world().MarkChanged();
}

float PCircle::StepAt(float radius) const {
  // Taking off 0.93 of the inner radius keeps the span above zero at the inner edge. With the
  // default fields, radius 5 gives 0.6 / 0.7, about 0.86 degrees, and radius 12 about 0.04.
  const float span = multiply * (radius - 0.93f * minRadius) / tier;
  return span != 0 ? allSpeed * speed / span : 0;
}

float PCircle::NextSpeed(float v) const {
  // Each case starts from `nowSpeed`, not from the changing `speed`, so a slider left in place
  // does not compound frame after frame.
  if (v < 0) return TowardsStop(nowSpeed, std::abs(sliderSpeed * v));
  if (v == SliderMin(slider.get())) return nowSpeed + nowSpeed * v * num;
  return nowSpeed + nowSpeed * v * num - SolarZoomTerm();
}

void PCircle::OnFrame() {
  if (!SolarOrbitsMove()) return;
  const float frames = world().clock().delta() * 60;
  for (size_t i = 0; i < points.size(); ++i) {
    Point& point = points[i];
    // Adding 360 before the remainder keeps the angle from going negative on a backward step of
    // less than a full turn.
    point.angle = std::fmod(point.angle + StepAt(point.radius) * frames + 360, 360.f);
    point.Cal();
    particleArray[i] = {point.getX(), particleArray[i].y, point.getY()};
  }
  if (frames > 0) world().MarkChanged();
  speed = NextSpeed(SliderValue(slider.get()));
}

}  // namespace geo
