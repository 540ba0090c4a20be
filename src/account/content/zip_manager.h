#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "account/content/zip_callback_events.h"

namespace geo {

// The ZIP service's front: runs packing, unpacking and digest checks on threads of its own and
// hands their progress and results to the main thread, in the order they happen, at the start of
// the next frame. Call it from the main thread, with a world running. Results whose world has
// gone are dropped.
class ZipManager {
 public:
  // The password for unpacking and packing; empty means the build's archive password
  // (Settings().archive_password), itself empty, and so none, unless the build gives one.
  static std::string passedWord;
  // The callbacks of the latest pack and unpack. Their counters belong to the working thread.
  static std::shared_ptr<ZipCallbackEvent> zipCallback;
  static std::shared_ptr<UnZipCallbackEvent> unZipCallback;
  // Polled by running unpacks at every read. Set at start and by Close; cleared by UnzipFile and
  // CheckFileMD5.
  static std::atomic<bool> isStop;

  // Unpacks the archive into outPutPath (made when missing). progressAction hears the fraction
  // of file entries written after each one; unzipCallBack the result: false for a damaged
  // archive, a wrong password, a bad checksum, an entry leading outside outPutPath, a write
  // error, or a Close while it runs (the file being written is then removed; the entries before
  // it stay). An unpack that Close reaches before it starts reports nothing.
  static void UnzipFile(std::string filepath, std::string outPutPath,
                        std::function<void(float)> progressAction,
                        std::function<void(bool)> unzipCallBack);
  // Whether the file's MD5 (32 lower-case hexadecimal digits) is exactly serverMD5; a file that
  // cannot be read gives false. Nothing is reported when Close came first.
  static void CheckFileMD5(std::string serverMD5, std::string filePath,
                           std::function<void(bool)> callback);
  // Packs the files and folders into an archive at outPutPath, logging the progress, and hands
  // the result to action: false when any of them could not be packed.
  static void ZipFile(std::vector<std::string> fileAsset, std::string outPutPath,
                      std::function<void(bool)> action);
  // Makes running unpacks end within one read, and queued ones end unstarted.
  static void Close();
};

// Runs a job on the ZIP service's threads (two, so that a digest check need not wait for a long
// unpack). At exit the service is closed and its running jobs are waited for.
void PostZipWork(std::function<void()> job);

}  // namespace geo
