/*
 * Runs one download on a thread that the object owns and publishes its state in atomics. DownLoad
 * resets them and starts Work, which turns an exception from Transfer into a recorded failure.
 * Close only sets isStop, which the transfer polls; a download that ends by it sets neither isDone
 * nor isFailed.
 */
#include "account/content/https_download.h"

#include "account/content/resumable_transfer.h"
#include "platform/base/log.h"

namespace geo {
HttpsDownLoad::~HttpsDownLoad() {
  // Without the stop, the join would wait for the whole transfer. The worker uses this object's
  // members, so it must end before they go.
  Close();
  if (thread_.joinable()) thread_.join();
}

void HttpsDownLoad::DownLoad(std::string url, std::string savePath,
                             std::function<void()> startEvent, std::function<void()> callBack) {
  if (running_) {
    Log::Warning("download: {} is still running; {} waits for a new downloader", url, savePath);
    return;
  }
  // Assigning to a std::thread that is still joinable would terminate the program.
  if (thread_.joinable()) thread_.join();  // the last run has ended
  isStop = false;
  isDone = false;
  isFailed = false;
  progress = 0;
  // Set before the thread exists, so a second DownLoad right after this one is already turned
  // away.
  running_ = true;
  thread_ = std::thread(&HttpsDownLoad::Work, this, std::move(url), std::move(savePath),
                        std::move(startEvent), std::move(callBack));
}

void HttpsDownLoad::Close() { isStop = true; }

std::int64_t HttpsDownLoad::GetLength(const std::string& url) {
  Log::Info("download: length of {}", url);
  const auto length = RemoteLength(url, {});
  if (!length) {
    Log::Warning("download: {}: {}", url, length.error());
    return -1;
  }
  return *length;
}

std::string HttpsDownLoad::error() const {
  std::lock_guard lock(error_mutex_);
  return error_;
}

void HttpsDownLoad::FailWith(std::string error) {
  {
    std::lock_guard lock(error_mutex_);
    error_ = std::move(error);
  }
  // Set after the text is stored, so whoever sees isFailed finds error() filled.
  isFailed = true;
}

void HttpsDownLoad::Work(std::string url, std::string savePath, std::function<void()> startEvent,
                         std::function<void()> callBack) {
  try {
    Transfer(url, savePath, startEvent, callBack);
  } catch (const std::exception& exception) {
    Log::Error("download: {} into {} failed: {}", url, savePath, exception.what());
    if (!isDone) FailWith(exception.what());  // a completion that throws leaves the file done
  }
  // Comes last: from here on DownLoad may join this thread and start another.
  running_ = false;
}

void HttpsDownLoad::Transfer(const std::string& url, const std::string& savePath,
                             const std::function<void()>& startEvent,
                             const std::function<void()>& callBack) {
  const auto stopped = [this] { return isStop.load(); };
  Log::Info("download: length of {}", url);
  const auto length = RemoteLength(url, {.stall = stallTimeout, .stopped = stopped});
  // A length request that fails after Close counts as stopped, not as failed.
  if (!length && !isStop) {
    Log::Warning("download: {}: {}", url, length.error());
    FailWith(length.error());
  }
  // Starts as Stopped, so that when the transfer is skipped neither branch at the end applies.
  TransferResult result{.end = TransferEnd::Stopped};
  if (length && !isStop) {
    result = ResumeTransfer({.url = url,
                             .path = savePath,
                             .length = *length,
                             .rangeForNewFile = true,
                             .stall = stallTimeout,
                             .stopped = stopped,
                             .started = startEvent,
                             .progressed = [this, total = *length](std::int64_t have) {
                               progress = FractionOf(have, total);
                             }});
  }
  if (result.end == TransferEnd::Complete) {
    progress = 1.0f;
    isDone = true;
    if (callBack) callBack();
  } else if (result.end == TransferEnd::Failed) {
    Log::Warning("download: {} into {}: {}", url, savePath, result.error);
    FailWith(result.error);
  }
}

}  // namespace geo
