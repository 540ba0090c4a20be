#pragma once

#include <functional>
#include <string>

namespace geo {

class World;

// Opens the quiz show and plays one room from the quiz server's own texts, handed to its
// conductor: the matching room, the confirm box counting down, the opening flight, a question
// with its countdown, the result, the podium and the ranking. Prints each screen's median frame
// against `reference` (ms). `frame` runs one frame and gives its wall time in ms; `open` loads a
// scene and gives its time in ms.
void BenchQuizShow(World& world, double reference, const std::function<double()>& frame,
                   const std::function<double(const std::string&)>& open);

}  // namespace geo
