#pragma once

#include <functional>
#include <string>

namespace geo {

class World;

// The quiz show's stage with six avatars, its beams and name tags: opens it, times the frames
// of the camera's opening flight and of the show while a result lights the seats, and prints
// the memory with the stage up. Each row is set beside a reference frame drawn just before it,
// so that a machine whose load changes during the run still compares like with like.
// `reference` draws the reference frames and gives their median in ms, `frame` runs one frame
// and gives its wall time in ms, `open` loads a scene and gives its time in ms.
void BenchQuizStage(World& world, const std::function<double()>& reference,
                    const std::function<double()>& frame,
                    const std::function<double(const std::string&)>& open);

}  // namespace geo
