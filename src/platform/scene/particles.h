#pragma once

#include <vector>

#include "platform/math/color.h"
#include "platform/math/vector.h"
#include "platform/motion/animation_clip.h"
#include "platform/scene/component.h"

namespace geo {

enum class EmitterShape {
  Sphere,      // from inside a ball, outwards
  Cone,        // from a disc across the object's +z, within the cone's angle of +z
  CircleEdge,  // from the rim of a circle in the object's x-y plane, outwards along it
};

enum class SimulationSpace {
  Local,  // particles move with the object
  World,  // particles stay where they were emitted
};

// Each particle draws a value evenly between the bounds.
struct FloatRange {
  float min = 0, max = 0;
};

// So many particles at once, at a time of each emission cycle, in seconds.
struct ParticleBurst {
  float time = 0;
  int count = 0;
};

struct Particle {
  Vec3 position{0, 0, 0};       // in the simulation space: see ParticleSystem::toWorld
  Vec3 velocity{0, 0, 0};       // units a second
  float age = 0, lifetime = 1;  // seconds
  float size = 1, start_size = 1;
  Color colour, start_colour;
};

// Emits and moves particles; drawing them is the renderer's. Randomness comes from the world,
// so a seeded world replays the same particles. Times are seconds of scaled time unless told
// otherwise; lengths are in the object's units.
class ParticleSystem : public Component {
 public:
  // Emission.
  float duration = 5;  // one cycle of emission
  bool looping = true;
  bool play_on_start = true;
  float rate = 10;  // particles a second
  std::vector<ParticleBurst> bursts;
  int max_particles = 1000;  // emission waits while this many live

  // Each particle's start.
  FloatRange lifetime{5, 5};
  FloatRange start_speed{5, 5};
  FloatRange start_size{1, 1};
  Color start_colour = Color::White();

  // Over a particle's life, 0 to 1, times its start values; empty keeps them.
  std::vector<Keyframe<Color>> colour_over_life;
  std::vector<Keyframe<float>> size_over_life;

  Vec3 gravity{0, 0, 0};  // units a second², in world space
  EmitterShape shape = EmitterShape::Cone;
  float radius = 1;       // of the ball, the cone's disc or the circle
  float cone_angle = 25;  // degrees from +z at the cone's rim
  SimulationSpace space = SimulationSpace::Local;
  bool unscaled_time = false;

  // Starts a cycle of emission; playing already, it goes on.
  void Play();
  // Ends emission; the live particles live out their lives unless cleared.
  void Stop(bool clear = false);
  void Clear() { particles_.clear(); }
  // So many at once, playing or not.
  void Emit(int count);

  bool isEmitting() const { return emitting_; }
  // Emitting, or particles still live.
  bool isAlive() const { return emitting_ || !particles_.empty(); }
  int particleCount() const { return static_cast<int>(particles_.size()); }
  const std::vector<Particle>& particles() const { return particles_; }
  // From the simulation space to the world's.
  Mat4 toWorld() const;

  // One step of the given seconds; OnFrame calls it with the frame's time.
  void Advance(float seconds);

 protected:
  void OnCreate() override;
  void OnFrame() override;

 private:
  void Age(float seconds);
  int Due(double from, double to);
  void Spawn();
  float Pick(FloatRange range);

  std::vector<Particle> particles_;
  bool emitting_ = false;
  double cycle_time_ = 0;  // seconds since Play, unwrapped over cycles
  float owed_ = 0;         // the part of a particle that the rate has not yet emitted
};

}  // namespace geo
