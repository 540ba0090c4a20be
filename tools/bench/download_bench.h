#pragma once

#include <functional>

namespace geo {

// Downloads a file of `megabytes` MiB from a server on loopback with curl, then with each
// downloader while the frame loop runs, and prints their times, the longest frame against
// `reference` (ms) and the memory the download added. `frame` runs one frame and gives its wall
// time in ms.
void BenchDownloads(int megabytes, double reference, const std::function<double()>& frame);

}  // namespace geo
