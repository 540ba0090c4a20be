#pragma once

#include <functional>

namespace geo {

// Downloads a 200 MB file from a server on loopback with curl, then with each downloader while
// the frame loop runs, and prints their times, the longest frame against `reference` (ms) and
// the memory the download added. `frame` runs one frame and gives its wall time in ms.
void BenchDownloads(double reference, const std::function<double()>& frame);

}  // namespace geo
