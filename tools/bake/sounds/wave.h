#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/result.h"

namespace geo::bake {

constexpr int kSampleRate = 44100;  // samples a second

// Mono samples in −1..1.
using Samples = std::vector<float>;

std::string WavBytes(const Samples& samples);     // 16-bit PCM, mono
Result<Samples> ReadWav(std::string_view bytes);  // 16-bit PCM; several channels are mixed
double Rms(const Samples& samples);
// Refuses a sound that is empty or too quiet to hear: the bake's listening test.
Result<> CheckAudible(const std::string& name, const Samples& samples);

}  // namespace geo::bake
