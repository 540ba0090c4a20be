#pragma once

#include <string>

namespace geo {

// GZip from file to file, streamed. Any thread. A failure is logged and gives false; the
// target is then left as it was.
struct GZipFileTools {
  static bool GZipFile(const std::string& sourcefilename, const std::string& zipfilename);
  static bool UnGzipFile(const std::string& zipfilename, const std::string& unzipfilename);
};

}  // namespace geo
