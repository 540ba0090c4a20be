/*
 * Simulates particles step by step: OnFrame passes the frame's time to Advance, which ages and
 * moves the live ones, then asks Due how many the rate and bursts owe and spawns them. cycle_time_
 * and owed_ carry emission from one step to the next, and Play resets both. As ageing comes first,
 * a new particle stays at its start until the following step.
 */
#include "platform/scene/particles.h"

#include <cmath>

#include "platform/scene/object.h"
#include "platform/scene/world.h"

namespace geo {

void ParticleSystem::Play() {
  if (emitting_) return;
  emitting_ = true;
  cycle_time_ = 0;
  owed_ = 0;
}

void ParticleSystem::Stop(bool clear) {
  emitting_ = false;
  if (clear) Clear();
}

void ParticleSystem::Emit(int count) {
  for (int i = 0; i < count; ++i) Spawn();
}

Mat4 ParticleSystem::toWorld() const {
  return space == SimulationSpace::World ? Mat4(1) : transform().localToWorld();
}

void ParticleSystem::OnCreate() {
  if (play_on_start) Play();
}

void ParticleSystem::OnFrame() {
  const Clock& clock = world().clock();
  Advance(unscaled_time ? clock.unscaledDelta() : clock.delta());
}

void ParticleSystem::Advance(float seconds) {
  if (seconds <= 0) return;
  Age(seconds);
  // Checked after Age, so a stopped system still moves and retires its live particles.
  if (!emitting_) return;
  const double from = cycle_time_, to = cycle_time_ + seconds;
  // Worked out before emission is switched off, so the step that crosses the duration still emits
  // its last share.
  const int due = Due(from, to);
  cycle_time_ = to;
  if (!looping && to >= duration) emitting_ = false;
  for (int i = 0; i < due; ++i) Spawn();
}

void ParticleSystem::Age(float seconds) {
  // Expired particles go first, which keeps life below 1 in the loop that follows.
  std::erase_if(particles_, [&](Particle& particle) {
    particle.age += seconds;
    return particle.age >= particle.lifetime;
  });
  const Vec3 pull =
      space == SimulationSpace::World ? gravity : transform().InverseTransformDirection(gravity);
  for (Particle& particle : particles_) {
    // Velocity changes before position: from rest, a pull of -10 over 0.1 s gives velocity -1 and
    // a move of -0.1.
    particle.velocity += pull * seconds;
    particle.position += particle.velocity * seconds;
    const float life = particle.age / particle.lifetime;
    // Computed from the start size each time, so the curve's factors don't multiply up over the
    // steps.
    particle.size =
        particle.start_size * (size_over_life.empty() ? 1 : SampleKeys(size_over_life, life));
    particle.colour = colour_over_life.empty()
                          ? particle.start_colour
                          : particle.start_colour * SampleKeys(colour_over_life, life);
  }
}

// The particles that the rate and the bursts owe for cycle time from..to.
int ParticleSystem::Due(double from, double to) {
  const double end = looping ? to : std::min<double>(to, duration);
  if (end <= from) return 0;
  // The fraction is carried over: at rate 10, a step of 0.25 s owes 2.5, emits 2 and keeps 0.5, so
  // the next such step emits 3.
  owed_ += rate * static_cast<float>(end - from);
  int due = static_cast<int>(std::floor(owed_));
  owed_ -= static_cast<float>(due);
  // Without a length there are no cycles to place bursts in, and the divisions below would be by
  // zero.
  if (duration <= 0) return due;
  // A burst goes off when its time in a cycle comes within from..to, once a cycle.
  const auto first = static_cast<long>(std::floor(from / duration));
  const auto last = static_cast<long>(std::floor(end / duration));
  // One step can touch several cycles. With duration 5 and a burst at 1, a step from 4.9 to 6.1
  // checks times 1 and 6, and only 6 counts. The start is included and the end is not, so a burst
  // on the seam of two steps goes off once.
  for (long cycle = first; cycle <= last; ++cycle) {
    for (const ParticleBurst& burst : bursts) {
      const double at = cycle * double(duration) + burst.time;
      if (at >= from && at < end) due += burst.count;
    }
  }
  return due;
}

// Equal bounds still draw a number, so narrowing a range doesn't shift the random numbers that
// follow.
float ParticleSystem::Pick(FloatRange range) {
  return range.min +
         (range.max - range.min) * std::uniform_real_distribution<float>(0, 1)(world().random());
}

void ParticleSystem::Spawn() {
  // At the cap the particle is skipped, not postponed: Due has already taken it out of owed_.
  if (particleCount() >= max_particles) return;
  const float turn = Pick({0, 2 * kPi});
  Vec3 position(0), direction(0, 0, 1);
  switch (shape) {
    case EmitterShape::Sphere: {
      // An even draw of z gives directions spread evenly over the sphere.
      const float z = Pick({-1, 1}), across = std::sqrt(1 - z * z);
      direction = {across * std::cos(turn), across * std::sin(turn), z};
      position = direction * (radius * std::cbrt(Pick({0, 1})));  // evenly through the ball
      break;
    }
    case EmitterShape::Cone: {
      // Evenly over the disc, and over the cap of directions within the angle.
      const float out = radius * std::sqrt(Pick({0, 1}));
      position = {out * std::cos(turn), out * std::sin(turn), 0};
      const float spin = Pick({0, 2 * kPi});
      // At 25 degrees the cosine is about 0.906, so z falls between that and 1.
      const float z = 1 - Pick({0, 1}) * (1 - std::cos(glm::radians(cone_angle)));
      const float across = std::sqrt(std::max(0.f, 1 - z * z));
      direction = {across * std::cos(spin), across * std::sin(spin), z};
      break;
    }
    case EmitterShape::CircleEdge:
      direction = {std::cos(turn), std::sin(turn), 0};
      position = direction * radius;
      break;
  }
  Particle particle;
  // The floor keeps Age from dividing by a zero lifetime.
  particle.lifetime = std::max(1e-3f, Pick(lifetime));
  particle.velocity = direction * Pick(start_speed);
  particle.start_size = particle.size = Pick(start_size);
  particle.start_colour = start_colour;
  // The curves are sampled at 0 here because Age won't touch this particle before the next step.
  particle.colour = start_colour *
                    (colour_over_life.empty() ? Color::White() : SampleKeys(colour_over_life, 0.f));
  particle.size *= size_over_life.empty() ? 1 : SampleKeys(size_over_life, 0.f);
  if (space == SimulationSpace::World) {
    particle.position = transform().TransformPoint(position);
    particle.velocity = transform().TransformDirection(particle.velocity);
  } else {
    particle.position = position;
  }
  particles_.push_back(particle);
}

}  // namespace geo
