/*
 * Runs ZIP work on a small thread pool and posts the outcome back to the main thread. Each request
 * builds a Delivery on the calling thread and captures it by value in its job, together with the
 * callback object and the counters the job shares with it. One flag, isStop, serves all jobs:
 * unpacks and digest checks clear it when requested and look at it while they run, Close sets it,
 * and packs never read it.
 */
#include "account/content/zip_manager.h"

#include <optional>

#include "account/content/res_utility.h"
#include "foundation/core/build_settings.h"
#include "foundation/core/tools.h"
#include "platform/base/log.h"
#include "platform/scene/main_thread.h"
#include "platform/scene/world.h"
#include "platform/storage/files.h"
#include "platform/storage/work_pool.h"

namespace geo {

std::string ZipManager::passedWord;
std::shared_ptr<ZipCallbackEvent> ZipManager::zipCallback;
std::shared_ptr<UnZipCallbackEvent> ZipManager::unZipCallback;
std::atomic<bool> ZipManager::isStop{true};

namespace {

// Where results go: the running world's main thread, or nowhere when there is no world.
class Delivery {
 public:
  // The world is looked up once, when the request is made, so results go to the world that was
  // current then, even if another has taken its place.
  Delivery() {
    if (World* world = World::CurrentOrNull()) main_.emplace(*world);
  }
  void Post(std::function<void()> work) const {
    if (main_) main_->Post(std::move(work));
  }

 private:
  std::optional<MainThread> main_;
};

// Called while the job is being built, on the caller's thread, so a later change of passedWord
// does not reach jobs already queued.
std::string Password() {
  return ZipManager::passedWord.empty() ? Settings().archive_password : ZipManager::passedWord;
}

}  // namespace

void PostZipWork(std::function<void()> job) {
  // The threads start with the first job posted, not at program start.
  static WorkPool pool(2, [] { ZipManager::Close(); });
  pool.Post(std::move(job));
}

void ZipManager::UnzipFile(std::string filepath, std::string outPutPath,
                           std::function<void(float)> progressAction,
                           std::function<void(bool)> unzipCallBack) {
  const Delivery main;
  isStop = false;
  auto callback = std::make_shared<UnZipCallbackEvent>();
  auto total = std::make_shared<std::int64_t>(0);  // the working thread's
  callback->OnUnzipcount = [total](std::int64_t count) { *total = count; };
  callback->OnUnZip = [main, total, progressAction](std::int64_t done) {
    // With 4 file entries the first gives 0.25 and the last 1. OnUnzipcount has filled the total
    // before the first entry; a total of 0 gives 1 instead of a division by zero.
    const float fraction = *total > 0 ? static_cast<float>(done) / static_cast<float>(*total) : 1;
    if (progressAction) main.Post([progressAction, fraction] { progressAction(fraction); });
  };
  callback->OnUnZipFinish = [main, unzipCallBack](bool result) {
    if (result) {
      Log::Info("解压成功！");
    } else {
      Log::Error("解压失败！");
    }
    if (unzipCallBack) main.Post([unzipCallBack, result] { unzipCallBack(result); });
  };
  // The job holds its own shared pointer too, so a later UnzipFile may replace this one while the
  // raw pointer given to ZipUtility stays valid.
  unZipCallback = callback;

  PostZipWork([filepath = std::move(filepath), outPutPath = std::move(outPutPath), callback,
               password = Password()] {
    // A failure is only logged here, since the unpack tries the folder again and reports the
    // result through the callback.
    if (auto made = MakeFolders(outPutPath); !made) Log::Error("{}", made.error());
    if (isStop) return;
    ZipUtility::UnzipFile(filepath, outPutPath, password, callback.get(), &isStop);
  });
}

void ZipManager::CheckFileMD5(std::string serverMD5, std::string filePath,
                              std::function<void(bool)> callback) {
  const Delivery main;
  isStop = false;
  PostZipWork([main, serverMD5 = std::move(serverMD5), filePath = std::move(filePath),
               callback = std::move(callback)] {
    // The digest is worked out in full before the flag is read, so a Close during it does not
    // shorten the work but drops the answer.
    const std::optional<std::string> digest = Tools::MD5File(filePath);
    if (isStop) return;
    // The comparison is exact, so a serverMD5 in upper case does not match.
    const bool same = digest && *digest == serverMD5;
    if (same) {
      Log::Info("MD5校验成功");
    } else {
      Log::Error("MD5校验失败");
    }
    if (callback) main.Post([callback, same] { callback(same); });
  });
}

void ZipManager::ZipFile(std::vector<std::string> fileAsset, std::string outPutPath,
                         std::function<void(bool)> action) {
  const Delivery main;
  auto callback = std::make_shared<ZipCallbackEvent>();
  // Both the working thread's: the bytes of every path, measured before packing, and those packed.
  auto total = std::make_shared<std::int64_t>(0);
  auto packed = std::make_shared<std::int64_t>(0);
  callback->OnZip = [total, packed](std::int64_t size) {
    *packed += size;
    // With 400 bytes in all, a first entry of 100 logs 0.250. A total of 0 logs 1.
    const double fraction =
        *total > 0 ? static_cast<double>(*packed) / static_cast<double>(*total) : 1;
    Log::Info("{}   {}   压缩进度：{:.3f}", size, *total, fraction);
  };
  callback->OnZipFinish = [](bool result) {
    if (result) {
      Log::Info("压缩成功！");
    } else {
      Log::Error("压缩失败！");
    }
  };
  zipCallback = callback;

  PostZipWork([main, fileAsset = std::move(fileAsset), outPutPath = std::move(outPutPath), callback,
               total, action = std::move(action), password = Password()] {
    // Summed before Zip starts, because OnZip divides by this same counter from the first entry
    // on.
    for (const std::string& path : fileAsset) *total += ResUtility::CalculateSize(path);
    const bool result = ZipUtility::Zip(fileAsset, outPutPath, password, callback.get());
    if (action) main.Post([action, result] { action(result); });
  });
}

// Nothing is waited for here; jobs notice the flag at their next look at it.
void ZipManager::Close() { isStop = true; }

}  // namespace geo
