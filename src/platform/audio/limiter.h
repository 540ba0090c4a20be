#pragma once

#include <array>
#include <span>

namespace geo {

// Keeps the mixed output below full scale, so that many sounds at once grow quieter instead of
// clipping. It looks one millisecond ahead: the gain has already eased down when a loud peak
// arrives, and recovers over about a tenth of a second. Below the threshold it changes nothing
// but the delay.
class Limiter {
 public:
  static constexpr float kThreshold = 0.89f;  // -1 dBFS
  static constexpr int kDelayFrames = 48;     // 1 ms at the mixer's rate: the look-ahead

  // Interleaved stereo at the mixer's rate, in place; it comes out kDelayFrames late.
  void Process(std::span<float> stereo);

 private:
  static constexpr int kWindow = kDelayFrames + 1;

  std::array<float, 2 * kDelayFrames> delayed_{};          // the samples still to come out
  std::array<float, kWindow> needed_ = Ones<float>();      // the gain each recent frame needs
  std::array<double, kWindow> released_ = Ones<double>();  // the same, recovering slowly
  double released_sum_ = kWindow;
  double release_ = 1;  // in double: float rounding would stall it short of 1
  int at_ = 0;          // the frame's place in the windows
  int delay_at_ = 0;

  template <class T>
  static constexpr std::array<T, kWindow> Ones() {
    std::array<T, kWindow> ones;
    ones.fill(1);
    return ones;
  }
};

}  // namespace geo
