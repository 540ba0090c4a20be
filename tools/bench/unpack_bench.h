#pragma once

#include <functional>

namespace geo {

// Unpacks an archive of about `megabytes` (random and text-like files of 10 MB) with the
// system's unzip and with the ZIP service while the frames go on, and prints both times, the
// longest frame meanwhile and how much the process grew. The archive is made in a scratch
// folder under $TMPDIR (or /tmp) and removed afterwards. `frame` steps one frame and gives its
// wall time in milliseconds; `reference` is the reference frame's.
void BenchUnpack(int megabytes, double reference, const std::function<double()>& frame);

}  // namespace geo
