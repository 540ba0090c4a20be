#pragma once

#include <functional>
#include <string>

namespace geo {

class World;

// Opens each map puzzle in practice, waits for its pieces and drags one round the board without
// letting go; prints the median frame against `reference` (ms) and how far the piece trailed
// the pointer after the frame of each move, in pixels. `frame` runs one frame with the input
// given and gives its wall time in ms; `open` loads a scene and gives its time in ms.
void BenchPuzzles(World& world, double reference,
                  const std::function<double(const std::function<void()>&)>& frame,
                  const std::function<double(const std::string&)>& open);

}  // namespace geo
