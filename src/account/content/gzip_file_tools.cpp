/*
 * Wraps the platform's gzip file functions, turning each Result into a bool and a log line.
 */
#include "account/content/gzip_file_tools.h"

#include "platform/archive/gzip.h"
#include "platform/base/log.h"

namespace geo {

bool GZipFileTools::GZipFile(const std::string& sourcefilename, const std::string& zipfilename) {
  // The reason for a failure goes to the log only; the caller learns no more than false, here and
  // in UnGzipFile.
  if (Result<void> done = GZipCompressFile(sourcefilename, zipfilename); !done) {
    Log::Error("[GZipFileTools.GZipFile]: {}", done.error());
    return false;
  }
  return true;
}

bool GZipFileTools::UnGzipFile(const std::string& zipfilename, const std::string& unzipfilename) {
  if (Result<void> done = GZipDecompressFile(zipfilename, unzipfilename, 2048); !done) {
    Log::Error("[GZipFileTools.UnGzipFile]: {}", done.error());
    return false;
  }
  return true;
}

}  // namespace geo
