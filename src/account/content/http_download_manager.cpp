/*
 * Runs each download on a thread of its own and reports to the main thread. DownloadFile fills a
 * Job, numbers it and hands it to Workers; Download then asks for the length, picks the local path
 * and lets ResumeTransfer fetch what is lacking. Reports are posted closures that share the Job,
 * so they can run after the worker has ended. Close works by number: it stops the downloads
 * numbered so far and leaves later ones alone.
 */
#include "account/content/http_download_manager.h"

#include <filesystem>
#include <limits>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "account/content/resumable_transfer.h"
#include "platform/base/log.h"
#include "platform/scene/main_thread.h"
#include "platform/scene/world.h"

namespace geo {
namespace {

constexpr std::chrono::milliseconds kLengthTimeout{5000};

// One download, shared by its worker and the reports queued from it.
struct Job {
  std::string sourceFile, savePath;
  HttpDownLoadManager::ProgressAction progressAction;
  HttpDownLoadManager::ResultAction callBack;
  std::chrono::milliseconds stall{30'000};
  std::uint64_t generation = 0;  // in the order of DownloadFile
  std::atomic<float> progress{0};
  std::atomic<std::int64_t> serverFileLength{0};
  std::atomic<bool> flag{false};
  std::atomic<bool> progressQueued{false};  // a progress report waits on the main thread
  // Filled by DownloadFile before the worker starts, so the reports use it unchecked.
  std::optional<MainThread> mainThread;
};

// The workers of all downloads. At the end of the program it stops them and waits for them.
struct Workers {
  struct Worker {
    std::thread thread;
    std::shared_ptr<std::atomic<bool>> ended;
  };
  std::mutex mutex;
  std::vector<Worker> running;
  std::atomic<std::uint64_t> started{0};
  std::atomic<std::uint64_t> stoppedThrough{0};  // downloads up to this generation stop
  std::atomic<bool> isStop{true};
  std::atomic<std::int64_t> stallMs{30'000};

  // With the highest possible bound Stopped is true for every job, so the join waits only for
  // workers that are winding up, not for whole files.
  ~Workers() {
    stoppedThrough = std::numeric_limits<std::uint64_t>::max();
    JoinAll();
  }

  // After three downloads Close sets the bound to 3: generations 1 to 3 stop, while the next one,
  // 4, runs on.
  bool Stopped(const Job& job) const { return job.generation <= stoppedThrough; }

  // Joins the workers that have ended before adding one, so finished threads don't pile up. A set
  // `ended` means the work is over, so that join is short even under the lock.
  void Add(std::function<void()> work) {
    std::lock_guard lock(mutex);
    std::erase_if(running, [](Worker& worker) {
      if (!*worker.ended) return false;
      worker.thread.join();
      return true;
    });
    // Shared, because the thread writes it while its Worker entry may move as the vector grows or
    // is erased from.
    auto ended = std::make_shared<std::atomic<bool>>(false);
    running.push_back({std::thread([work = std::move(work), ended] {
                         work();
                         *ended = true;
                       }),
                       ended});
  }

  void JoinAll() {
    std::vector<Worker> all;
    {
      // The list is taken under the lock but joined outside it, so Add isn't held up by a long
      // download. One added after the swap is not waited for.
      std::lock_guard lock(mutex);
      all.swap(running);
    }
    for (Worker& worker : all) worker.thread.join();
  }
};

Workers& TheWorkers() {
  static Workers workers;
  return workers;
}

// The name after the URL's last "/", when it names a file inside the folder.
std::optional<std::string> FileNameOf(const std::string& url) {
  // "files/a.zip" gives "a.zip"; a URL that ends in "/" gives an empty name and is refused.
  const auto slash = url.rfind('/');
  std::string name = slash == std::string::npos ? url : url.substr(slash + 1);
  // The explicit length 2 keeps the NUL among the characters looked for; without it the view would
  // end at the back slash.
  if (name.empty() || name == "." || name == ".." ||
      name.find_first_of(std::string_view("\\\0", 2)) != std::string::npos) {
    return std::nullopt;
  }
  return name;
}

void ReportProgress(const std::shared_ptr<Job>& job) {
  // While one report waits, further ones are dropped: the waiting one reads the latest progress
  // when it runs.
  if (!job->progressAction || job->progressQueued.exchange(true)) return;
  job->mainThread->Post([job] {
    // Cleared before the progress is read, so a step that comes during the action queues a new
    // report instead of being lost.
    job->progressQueued = false;
    job->progressAction(job->progress, job->serverFileLength);
  });
}

void ReportResult(const std::shared_ptr<Job>& job) {
  if (!job->callBack) return;
  job->mainThread->Post([job] { job->callBack(job->flag); });
}

void Download(const std::shared_ptr<Job>& job) {
  Workers& workers = TheWorkers();
  const auto stopped = [job, &workers] { return workers.Stopped(*job); };
  const auto length = RemoteLength(
      job->sourceFile, {.timeout = kLengthTimeout, .stall = job->stall, .stopped = stopped});
  // Asked before the length is looked at, so a request cut short by Close is neither logged nor
  // reported as a failure.
  if (stopped()) return;
  if (!length) {
    Log::Warning("下载文件时异常：{}: {}", job->sourceFile, length.error());
    return ReportResult(job);
  }
  Log::Info("download: {} has {} bytes", job->sourceFile, *length);
  job->serverFileLength = *length;

  const auto name = FileNameOf(job->sourceFile);
  if (!name) {
    Log::Warning("下载文件时异常：{} names no file", job->sourceFile);
    return ReportResult(job);
  }
  std::string folder = job->savePath;
  if (!folder.empty() && !folder.ends_with('/')) folder += '/';
  const std::string path = folder + *name;
  std::error_code error;
  // Must be asked before the transfer, which may create the file. It tells a file found complete
  // from a new empty one, as neither fetches a byte.
  const bool existed = std::filesystem::exists(path, error);

  const TransferResult result = ResumeTransfer({.url = job->sourceFile,
                                                .path = path,
                                                .length = *length,
                                                .rangeForNewFile = false,
                                                .stall = job->stall,
                                                .stopped = stopped,
                                                .progressed = [&](std::int64_t have) {
                                                  job->progress = FractionOf(have, *length);
                                                  ReportProgress(job);
                                                }});
  switch (result.end) {
    case TransferEnd::Stopped:
      return;
    case TransferEnd::Failed:
      Log::Warning("下载文件时异常：{}: {}", job->sourceFile, result.error);
      return ReportResult(job);
    case TransferEnd::Complete:
      // Both values are set before the reports are posted, because those read the Job only when
      // they run.
      job->progress = 1.0f;
      job->flag = true;
      // A file found complete reports its progress once; a new empty file only its result.
      if (!result.fetched && existed) ReportProgress(job);
      return ReportResult(job);
  }
}

}  // namespace

void HttpDownLoadManager::DownloadFile(const std::string& sourceFile, const std::string& savePath,
                                       ProgressAction progressAction, ResultAction callBack) {
  Workers& workers = TheWorkers();
  workers.isStop = false;
  World* world = World::CurrentOrNull();
  if (world == nullptr) {
    Log::Error("download: {} asked for with no world to report to", sourceFile);
    // With no world there is no queue to post to, so the callback runs inside this call.
    if (callBack) callBack(false);
    return;
  }
  auto job = std::make_shared<Job>();
  job->sourceFile = sourceFile;
  job->savePath = savePath;
  job->progressAction = std::move(progressAction);
  job->callBack = std::move(callBack);
  job->stall = std::chrono::milliseconds(workers.stallMs.load());
  // Numbered here and not on the worker, so that a Close right after this call covers the download
  // even if its thread hasn't begun.
  job->generation = ++workers.started;
  job->mainThread.emplace(*world);
  workers.Add([job] {
    // An exception that left the thread's function would end the program; here it becomes a failed
    // result.
    try {
      Download(job);
    } catch (const std::exception& exception) {
      Log::Warning("下载文件时异常：{}", exception.what());
      job->flag = false;
      ReportResult(job);
    }
  });
}

// Blocks the calling thread. A failure also gives 0, so 0 alone doesn't prove that the remote file
// is empty.
std::int64_t HttpDownLoadManager::GetHttpLength(const std::string& url) {
  const auto length = RemoteLength(url, {.timeout = kLengthTimeout});
  if (!length) {
    Log::Warning("download: {}: {}", url, length.error());
    return 0;
  }
  Log::Info("download: {} has {} bytes", url, *length);
  return *length;
}

void HttpDownLoadManager::Close() {
  Workers& workers = TheWorkers();
  workers.isStop = true;
  // Only moves the bound and returns at once; the workers notice it by themselves, and Join is
  // what waits for them.
  workers.stoppedThrough = workers.started.load();
}

bool HttpDownLoadManager::isStop() { return TheWorkers().isStop; }

void HttpDownLoadManager::SetStallTimeout(std::chrono::milliseconds stall) {
  TheWorkers().stallMs = stall.count();
}

// Waits for the threads only: reports they posted may still be queued on the main thread
// afterwards.
void HttpDownLoadManager::Join() { TheWorkers().JoinAll(); }

}  // namespace geo
