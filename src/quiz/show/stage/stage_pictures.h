#pragma once

#include <memory>

#include "platform/math/color.h"

namespace geo {
struct Picture;
}

// The studio's pictures, painted in code when the stage is built (a few milliseconds).
namespace geo::QA {

// The score bar's strip: its lower half (v from 0.5 to 1) glows, its upper half is dark glass. The
// bar's mesh shows a window of it that the texture offset slides (SetScoreLight).
std::shared_ptr<const Picture> ScoreBarPicture();
// The stage floor: deep blue with glowing rings and rays, seen from above.
std::shared_ptr<const Picture> FloorPicture();
// The backdrop's band: a gradient with rows of lamps and a bright horizon.
std::shared_ptr<const Picture> BackdropPicture();
// A podium's front: a glowing frame with its place's numeral, 1, 2 or 3.
std::shared_ptr<const Picture> PodiumFrontPicture(int place, Color colour);

}  // namespace geo::QA
