#pragma once

#include <cstdint>
#include <functional>
#include <random>

namespace geo {

// The time of one world. Scaled time stops while the time scale is 0; unscaled time does not.
// Seconds throughout. Tests step it; the app steps it from the real clock.
class Clock {
 public:
  static constexpr float kFixedStep = 0.02f;  // seconds of scaled time per fixed step

  float delta() const { return delta_; }
  float unscaledDelta() const { return unscaled_delta_; }
  double time() const { return time_; }
  double unscaledTime() const { return unscaled_time_; }
  // Real seconds since the world began; the driver's simulated time when it steps.
  double realTime() const { return unscaled_time_; }
  float scale() const { return scale_; }
  void SetScale(float scale) { scale_ = scale < 0 ? 0 : scale; }
  std::int64_t frame() const { return frame_; }

  // Unix time in milliseconds. The app reads the system clock; tests may set their own.
  std::int64_t WallClockMs() const;
  void SetWallClock(std::function<std::int64_t()> source) { wall_clock_ = std::move(source); }

  // Advances one frame of the given real length.
  void Advance(float real_seconds);

 private:
  float delta_ = 0, unscaled_delta_ = 0, scale_ = 1;
  double time_ = 0, unscaled_time_ = 0;
  std::int64_t frame_ = 0;
  std::function<std::int64_t()> wall_clock_;
};

// The frame's clock and random numbers, read from the world that is running.
namespace Time {
float delta();
float unscaledDelta();
double time();
double unscaledTime();
float scale();
void SetScale(float scale);
std::int64_t frame();
std::int64_t WallClockMs();
}  // namespace Time

// Seeded per world, so a test or the driver replays the same numbers.
namespace Random {
void Seed(std::uint32_t seed);
float Value();                      // 0..1
float Range(float min, float max);  // min..max
int Range(int min, int max);        // min..max-1, like a slice
std::mt19937& Engine();
}  // namespace Random

}  // namespace geo
