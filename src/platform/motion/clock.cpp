/*
 * Steps a world's scaled and unscaled time together, one frame per call, and offers free functions
 * that read the clock and random engine of World::Current(), so the same call answers for
 * whichever world is current.
 */
#include "platform/motion/clock.h"

#include <chrono>

#include "platform/scene/world.h"

namespace geo {

std::int64_t Clock::WallClockMs() const {
  if (wall_clock_) return wall_clock_();
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

void Clock::Advance(float real_seconds) {
  unscaled_delta_ = real_seconds;
  // Uses the scale as it is now, so a SetScale later in the frame first shows in the next delta.
  // At scale 0.5, 0.02 real seconds give 0.01.
  delta_ = real_seconds * scale_;
  unscaled_time_ += real_seconds;
  time_ += delta_;
  ++frame_;
}

namespace Time {
float delta() { return World::Current().clock().delta(); }
float unscaledDelta() { return World::Current().clock().unscaledDelta(); }
double time() { return World::Current().clock().time(); }
double unscaledTime() { return World::Current().clock().unscaledTime(); }
float scale() { return World::Current().clock().scale(); }
void SetScale(float scale) { World::Current().clock().SetScale(scale); }
std::int64_t frame() { return World::Current().clock().frame(); }
std::int64_t WallClockMs() { return World::Current().clock().WallClockMs(); }
}  // namespace Time

namespace Random {
std::mt19937& Engine() { return World::Current().random(); }
void Seed(std::uint32_t seed) { Engine().seed(seed); }
float Value() { return std::uniform_real_distribution<float>(0, 1)(Engine()); }
float Range(float min, float max) { return min + (max - min) * Value(); }
int Range(int min, int max) {
  // An empty or reversed range gives min and draws nothing from the engine; the distribution below
  // needs max - 1 to be at least min.
  if (max <= min) return min;
  return std::uniform_int_distribution<int>(min, max - 1)(Engine());
}
}  // namespace Random

}  // namespace geo
