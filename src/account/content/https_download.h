#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace geo {

// Downloads one remote file into a local file on a thread of its own, going on from what the
// file already holds. The caller polls `progress`, `isDone` and `isFailed` each frame; the start
// event and the completion callback run on the worker thread, so they must not touch scene
// objects. Make a new one for each file.
//
//   auto download = std::make_unique<HttpsDownLoad>();
//   download->DownLoad(url, cache + "/video.mp4", {}, [] { /* on the worker */ });
//   ... each frame: bar.value = download->progress; if (download->isDone) ...
class HttpsDownLoad {
 public:
  HttpsDownLoad() = default;
  // Stops the transfer and waits for the worker, which ends within about 0.1 s.
  ~HttpsDownLoad();
  HttpsDownLoad(const HttpsDownLoad&) = delete;
  HttpsDownLoad& operator=(const HttpsDownLoad&) = delete;

  // Starts the download and returns at once. `startEvent` runs just before bytes are asked
  // for (not when the file is complete already), `callBack` once the file is complete; either
  // may be empty. Ignored while a download of this object runs.
  void DownLoad(std::string url, std::string savePath, std::function<void()> startEvent = {},
                std::function<void()> callBack = {});
  // Asks the worker to stop after its current read; the file keeps what was written, and a
  // later download to the same path goes on from there. Harmless after the end.
  void Close();

  // The remote file's length by a HEAD request, logging the URL; -1 when the request fails,
  // answers with an error status or gives no length.
  static std::int64_t GetLength(const std::string& url);

  // Why the download failed, once isFailed is set.
  std::string error() const;

  // Readable from any thread.
  std::atomic<float> progress{0};     // the fraction of the file on disk, 0–1
  std::atomic<bool> isDone{false};    // the file is complete; set just before the callback
  std::atomic<bool> isFailed{false};  // the download ended without the file: see error()
  std::atomic<bool> isStop{false};    // set by Close

  // A transfer that moves no byte for this long fails. Read when DownLoad is called.
  std::chrono::milliseconds stallTimeout{30'000};

 private:
  void Work(std::string url, std::string savePath, std::function<void()> startEvent,
            std::function<void()> callBack);
  void Transfer(const std::string& url, const std::string& savePath,
                const std::function<void()>& startEvent, const std::function<void()>& callBack);
  void FailWith(std::string error);

  std::thread thread_;
  std::atomic<bool> running_{false};
  mutable std::mutex error_mutex_;
  std::string error_;
};

}  // namespace geo
