/*
 * Drives particle systems by hand in fixed steps and compares counts, sizes, colours and positions
 * with values worked out from the settings. Most tests call Advance on the system directly, after
 * Play for timed emission or Emit for an exact number. The replay test instead steps a whole
 * world, so that starting and random draws go through it as in a running scene.
 */
#include "platform/scene/particles.h"

#include <gtest/gtest.h>

#include "platform/scene/world.h"

namespace geo {
namespace {

class ParticlesTest : public ::testing::Test {
 protected:
  ParticleSystem& Make(const char* name = "fx") {
    Object& object = world.activeScene().Create(name);
    auto& particles = object.Add<ParticleSystem>();
    // With no steady emission and a life longer than the runs here, counts change only through
    // what a test sets itself.
    particles.rate = 0;
    particles.lifetime = {10, 10};
    return particles;
  }
  void Run(ParticleSystem& particles, int steps, float step = 1 / 60.f) {
    for (int i = 0; i < steps; ++i) particles.Advance(step);
  }
  World world;
};

TEST_F(ParticlesTest, RespectsTheMaximumAndDiesAfterItsLifetime) {
  ParticleSystem& particles = Make();
  particles.rate = 1000;
  particles.max_particles = 50;
  particles.lifetime = {0.5f, 1};
  particles.Play();
  // 1000 a second for 10/60 s would make about 166, so the maximum decides the count.
  Run(particles, 10);
  EXPECT_EQ(particles.particleCount(), 50);
  for (const Particle& particle : particles.particles()) {
    EXPECT_GE(particle.lifetime, 0.5f);
    EXPECT_LE(particle.lifetime, 1);
  }
  particles.Stop();
  Run(particles, 20);  // the oldest is 29/60 s old: none dies before its shortest lifetime
  EXPECT_EQ(particles.particleCount(), 50);
  // That makes 81 steps since Stop, or 1.35 s, past the longest life of 1 s.
  Run(particles, 61);
  EXPECT_EQ(particles.particleCount(), 0);
  EXPECT_FALSE(particles.isAlive());
}

TEST_F(ParticlesTest, BurstsGoOffOnceACycle) {
  ParticleSystem& once = Make("once");
  ParticleSystem& looping = Make("looping");
  for (ParticleSystem* particles : {&once, &looping}) {
    particles->duration = 1;
    particles->bursts = {{0, 5}, {0.5f, 3}};
    particles->Play();
  }
  once.looping = false;
  Run(once, 24, 0.1f);
  Run(looping, 24, 0.1f);  // to 2.4 s: bursts at 0, 0.5, 1, 1.5 and 2
  EXPECT_EQ(once.particleCount(), 8);
  EXPECT_FALSE(once.isEmitting());
  // Three bursts of 5 and two of 3 make 21; none has died, as each lives 10 s.
  EXPECT_EQ(looping.particleCount(), 21);
}

TEST_F(ParticlesTest, OverLifeCurvesScaleTheStartValues) {
  ParticleSystem& particles = Make();
  particles.start_size = {2, 2};
  particles.start_colour = Color{1, 0.5f, 0, 1};
  particles.size_over_life = {{0, 1}, {1, 0}};
  particles.colour_over_life = {{0, Color::White()}, {1, Color::Clear()}};
  particles.lifetime = {1, 1};
  particles.Emit(1);
  // 15 steps are a quarter of the 1 s life, so both curves stand at 0.75: size 2 * 0.75 = 1.5 and
  // green 0.5 * 0.75 = 0.375.
  Run(particles, 15);
  const Particle& particle = particles.particles().at(0);
  EXPECT_NEAR(particle.size, 1.5f, 1e-4f);
  EXPECT_NEAR(particle.colour.g, 0.375f, 1e-4f);
  EXPECT_NEAR(particle.colour.a, 0.75f, 1e-4f);
}

TEST_F(ParticlesTest, SpacesGravityAndShapes) {
  ParticleSystem& local = Make("local");
  ParticleSystem& placed = Make("placed");
  placed.space = SimulationSpace::World;
  for (ParticleSystem* particles : {&local, &placed}) {
    particles->shape = EmitterShape::CircleEdge;
    particles->radius = 2;
    particles->start_speed = {0, 0};
    particles->gravity = {0, -10, 0};
    particles->Emit(20);
    for (const Particle& particle : particles->particles()) {
      EXPECT_NEAR(glm::length(particle.position), 2, 1e-5f);
    }
    // The move has to come after Emit: only particles already out can show whether they follow
    // their object.
    particles->object().transform().SetLocalPosition({100, 0, 0});
  }
  Run(local, 60);
  Run(placed, 60);
  // World particles stayed behind; local ones went with their object. Both fell for a second.
  const Vec3 left_behind = placed.particles()[0].position;
  const Vec3 carried = Vec3(local.toWorld() * Vec4(local.particles()[0].position, 1));
  // A start 2 from the origin and a fall of about 5 stay under 10; particles that had followed
  // would be near x = 100.
  EXPECT_LT(glm::length(left_behind), 10);
  EXPECT_GT(carried.x, 90);
  EXPECT_NEAR(placed.particles()[0].velocity.y, -10, 1e-3f);
  EXPECT_NEAR(local.particles()[0].velocity.y, -10, 1e-3f);

  ParticleSystem& cone = Make("cone");
  cone.shape = EmitterShape::Cone;
  cone.cone_angle = 30;
  cone.Emit(200);
  for (const Particle& particle : cone.particles()) {
    // The cone's angle is measured from its axis to its side. Nothing has advanced yet, so these
    // are the start positions and velocities.
    EXPECT_LE(AngleBetween(particle.velocity, kForward), 30.01f);
    EXPECT_LE(glm::length(particle.position), 1.0001f);
  }
}

TEST_F(ParticlesTest, ASeededWorldReplaysTheSameParticles) {
  auto positions = [](std::uint32_t seed) {
    // A new world for each run, hiding the fixture's, so that no earlier draw shifts the random
    // sequence.
    World world;
    world.random().seed(seed);
    Object& object = world.activeScene().Create("fx");
    auto& particles = object.Add<ParticleSystem>();
    particles.shape = EmitterShape::Sphere;
    object.Awaken();  // plays on start
    for (int i = 0; i < 60; ++i) world.Step(1 / 60.f);
    std::vector<Vec3> found;
    for (const Particle& particle : particles.particles()) found.push_back(particle.position);
    return found;
  };
  const auto first = positions(7);
  EXPECT_NEAR(first.size(), 10, 1);  // ten a second
  // Compared exactly, with no tolerance: one extra or reordered random draw would show here.
  EXPECT_EQ(first, positions(7));
  EXPECT_NE(first, positions(8));
}

}  // namespace
}  // namespace geo
