#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

namespace geo {

// Downloads remote files into a folder on worker threads, going on from what a local file
// already holds. Progress and the result reach the main thread through the world's main-thread
// queue, in order: progress reports, then one result. A report reads the download's state when
// it runs, so the reports handled in one frame all show the latest fraction.
class HttpDownLoadManager {
 public:
  using ProgressAction = std::function<void(float fraction, std::int64_t totalBytes)>;
  using ResultAction = std::function<void(bool complete)>;

  // From the main thread, while a world runs. Downloads `sourceFile` into `savePath` (a folder,
  // ending with "/") under the name after the URL's last "/", and returns at once. The result is
  // true once the file is complete and false when it can't be: the length request fails or gives
  // no length, an error status, a stall, a body that ends early, a file that can't be written.
  // A download stopped by Close gives no result.
  static void DownloadFile(const std::string& sourceFile, const std::string& savePath,
                           ProgressAction progressAction, ResultAction callBack);
  // The remote length by a HEAD request of at most 5 s, logged; 0 when the request fails or
  // the answer is not a 200 with a length.
  static std::int64_t GetHttpLength(const std::string& url);
  // Stops every download started before this call, before its next read; none reports.
  static void Close();

  // True at the start and after Close; DownloadFile clears it. A download started after a
  // Close is not stopped by it.
  static bool isStop();
  // Downloads started afterwards fail after this long without a byte.
  static void SetStallTimeout(std::chrono::milliseconds stall);
  // Waits for every download to end; for the end of the program and for tests.
  static void Join();
};

}  // namespace geo
