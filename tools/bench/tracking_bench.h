#pragma once

namespace geo {

// The AR kit's detection and tracking on made-up 640 x 480 camera frames (printed pictures at
// tilts up to 45°, over clutter, with blur and noise), beside the reference frame in ms.
// Prints how soon each target is found, how far its corners stray while tracked, targets taken
// for others, and the cost of one frame while tracking and while searching.
void BenchTracking(double reference);

}  // namespace geo
