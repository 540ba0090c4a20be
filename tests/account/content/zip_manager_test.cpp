/*
 * Exercises ZipManager and UnZipFileHelper on archives made by the system's zip program. Work
 * posted by ZipManager runs on two service threads, and its callbacks reach the test while the
 * world is stepped, so most tests queue a job and step until a result is in. Where order matters,
 * Blocker holds both threads and AllQueuedWorkEnded waits for the queue to drain. The quit test
 * needs a process of its own, because it checks what is left on disk after exit.
 */
#include "account/content/zip_manager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <thread>

#include "account/content/unzip_file_helper.h"
#include "foundation/core/build_settings.h"
#include "foundation/core/tools.h"
#include "platform/scene/main_thread.h"
#include "platform/scene/world.h"
#include "zip_fixture.h"

namespace geo {
namespace {

using testing::MakeThreeFiles;
using testing::Read;
using testing::ScratchFolders;
using testing::Shell;

// Steps the world until `done` holds, for up to 20 s of real time.
bool StepUntil(World& world, const std::function<bool()>& done) {
  const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  // The condition is checked before the first step, so one that already holds returns without
  // advancing the world.
  while (!done()) {
    if (std::chrono::steady_clock::now() > give_up) return false;
    world.Step(1 / 60.f);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

// Holds both of the service's threads until released, so that what is queued behind waits. The
// jobs share the gate, since they wake after the blocker is gone.
class Blocker {
 public:
  Blocker() {
    // A held job occupies its thread, so the second job has to go to the other one and two jobs
    // hold both. Each job copies the shared pointer to the gate.
    for (int i = 0; i < 2; ++i) PostZipWork([gate = gate_] { gate->Hold(); });
  }
  ~Blocker() { gate_->Release(); }

 private:
  struct Gate {
    std::mutex mutex;
    std::condition_variable wake;
    bool released = false;
    void Hold() {
      std::unique_lock lock(mutex);
      // The predicate covers a release that came before the wait began, as well as spurious
      // wake-ups.
      wake.wait(lock, [this] { return released; });
    }
    void Release() {
      {
        // Setting the flag under the lock keeps a job from missing the wake-up between its check
        // of the flag and its sleep.
        std::lock_guard lock(mutex);
        released = true;
      }
      wake.notify_all();
    }
  };
  std::shared_ptr<Gate> gate_ = std::make_shared<Gate>();
};

TEST(ZipManagerTest, ReportsProgressThenTheResultOnTheMainThread) {
  ScratchFolders scratch;
  const std::string archive = MakeThreeFiles(scratch);
  World world;
  MainThread main(world);
  std::vector<float> progress;
  std::vector<bool> results;
  bool all_on_main = true;
  ZipManager::UnzipFile(
      archive, scratch.Path("data/_Assets"),
      [&](float fraction) {
        progress.push_back(fraction);
        all_on_main = all_on_main && main.IsCurrent();
      },
      [&](bool result) {
        results.push_back(result);
        all_on_main = all_on_main && main.IsCurrent();
      });
  ASSERT_TRUE(StepUntil(world, [&] { return !results.empty(); }));
  // The steps count files, not archive entries: the archive also holds docs and docs/deep, yet
  // three files give thirds.
  EXPECT_EQ(progress, (std::vector<float>{1 / 3.f, 2 / 3.f, 1}));
  EXPECT_EQ(results, std::vector<bool>{true});
  EXPECT_TRUE(all_on_main);
  EXPECT_EQ(Read(scratch.Path("data/_Assets/docs/b.txt")), "bravo");
  EXPECT_EQ(ZipManager::unZipCallback->current, 3);

  // A damaged archive reports false, and the output folder is made all the same.
  scratch.Put("bad.zip", "PK\x03\x04 not really");
  results.clear();
  // The empty progress callback is allowed; the result alone is reported.
  ZipManager::UnzipFile(scratch.Path("bad.zip"), scratch.Path("other"), {},
                        [&](bool result) { results.push_back(result); });
  ASSERT_TRUE(StepUntil(world, [&] { return !results.empty(); }));
  EXPECT_EQ(results, std::vector<bool>{false});
  EXPECT_TRUE(FolderExists(scratch.Path("other")));
}

TEST(ZipManagerTest, UsesTheArchivePasswordOfTheBuildUnlessOneIsGiven) {
  ScratchFolders scratch;
  scratch.Put("src/lesson.txt", "locked lesson");
  Shell(scratch.Path("src"), "zip -q -P build-secret ../locked.zip lesson.txt");
  World world;
  std::vector<bool> results;
  const auto unzip = [&](const std::string& out) {
    // Cleared for each attempt, so the lambda returns true only for exactly one successful report
    // of its own.
    results.clear();
    ZipManager::UnzipFile(scratch.Path("locked.zip"), scratch.Path(out), {},
                          [&](bool result) { results.push_back(result); });
    EXPECT_TRUE(StepUntil(world, [&] { return !results.empty(); }));
    return results == std::vector<bool>{true};
  };
  // The first attempt has no password from either source, which shows that the archive really is
  // locked.
  EXPECT_FALSE(unzip("none"));
  Settings().archive_password = "build-secret";
  EXPECT_TRUE(unzip("by_setting"));
  // The build setting is still right here, so the failure shows that a given word takes its place
  // and is not merely tried first.
  ZipManager::passedWord = "wrong";
  EXPECT_FALSE(unzip("by_word"));
  // Both passwords are process-wide state, so they are put back for the tests that follow.
  ZipManager::passedWord.clear();
  Settings() = BuildSettings();
  EXPECT_EQ(Read(scratch.Path("by_setting/lesson.txt")), "locked lesson");
}

// Done once both of the service's threads have reached it: each thread runs its jobs one by one,
// so everything queued before it has then ended.
bool AllQueuedWorkEnded() {
  // Shared ownership lets a job that outlasts this function's time limit still use the counter.
  auto arrived = std::make_shared<std::atomic<int>>(0);
  for (int i = 0; i < 2; ++i)
    PostZipWork([arrived] {
      ++*arrived;
      // A job that has arrived keeps its thread until the other arrives, so one thread cannot
      // count twice. The limit keeps a stuck queue from hanging the test.
      const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(20);
      while (*arrived < 2 && std::chrono::steady_clock::now() < give_up) std::this_thread::yield();
    });
  const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (*arrived < 2 && std::chrono::steady_clock::now() < give_up) std::this_thread::yield();
  return *arrived == 2;
}

TEST(ZipManagerTest, ACloseBeforeTheUnpackStartsReportsNothing) {
  ScratchFolders scratch;
  const std::string archive = MakeThreeFiles(scratch);
  World world;
  int reports = 0;
  {
    // With both threads held, the unpack is still queued when Close is called. The end of this
    // scope releases the threads, and the job then runs with the close already made.
    Blocker blocker;
    ZipManager::UnzipFile(
        archive, scratch.Path("out"), [&](float) { ++reports; }, [&](bool) { ++reports; });
    ZipManager::Close();
  }
  ASSERT_TRUE(AllQueuedWorkEnded());
  // Callbacks come through world steps, so a report that was wrongly posted would be delivered
  // here.
  for (int i = 0; i < 10; ++i) world.Step(1 / 60.f);
  EXPECT_EQ(reports, 0);
  EXPECT_FALSE(FileExists(scratch.Path("out/a.txt")));
  EXPECT_TRUE(FolderExists(scratch.Path("out")));  // made before the flag is looked at
}

TEST(ZipManagerTest, ChecksDigestsAsExactText) {
  ScratchFolders scratch;
  scratch.Put("file.bin", "course package");
  const std::string digest = Tools::MD5("course package");
  World world;
  std::vector<bool> results;
  // The exact digest, one with its first digit replaced by X, and one with a space added. Just the
  // first matches; the missing file below adds a third false.
  for (const std::string& expected : {digest, std::string("X") + digest.substr(1), digest + " "})
    ZipManager::CheckFileMD5(expected, scratch.Path("file.bin"),
                             [&](bool same) { results.push_back(same); });
  ZipManager::CheckFileMD5(digest, scratch.Path("missing.bin"),
                           [&](bool same) { results.push_back(same); });
  ASSERT_TRUE(StepUntil(world, [&] { return results.size() == 4; }));
  std::sort(results.begin(), results.end());  // the two threads may finish in either order
  EXPECT_EQ(results, (std::vector<bool>{false, false, false, true}));
}

TEST(ZipManagerTest, PacksAndReportsEachResult) {
  ScratchFolders scratch;
  scratch.Put("pack/a.txt", "a");
  scratch.Put("pack/sub/b.txt", "b");
  World world;
  std::vector<bool> results;
  ZipManager::ZipFile({scratch.Path("pack")}, scratch.Path("made.zip"),
                      [&](bool result) { results.push_back(result); });
  // Waiting before the second job is queued fixes the order of the results, which two threads
  // would not promise.
  ASSERT_TRUE(StepUntil(world, [&] { return results.size() == 1; }));
  ZipManager::ZipFile({scratch.Path("missing")}, scratch.Path("none.zip"),
                      [&](bool result) { results.push_back(result); });
  ASSERT_TRUE(StepUntil(world, [&] { return results.size() == 2; }));
  EXPECT_EQ(results, (std::vector<bool>{true, false}));
  ASSERT_TRUE(ZipUtility::UnzipFile(scratch.Path("made.zip"), scratch.Path("back")));
  // A packed folder keeps its own name at the top of the archive, hence pack/ in the path.
  EXPECT_EQ(Read(scratch.Path("back/pack/sub/b.txt")), "b");
}

// The quitting process's unpack, seen from an exit handler that runs after the service's threads
// are gone: the half-written file must be gone too. It also removes the process's scratch folder,
// which the exit skips.
std::string quitting_root;
void CheckNothingHalfWritten() {
  // Looked up before the folder is removed, since afterwards the answer would always be no. The
  // path is a global because an exit handler takes no arguments.
  const bool half = FileExists(quitting_root + "/out/big.bin");
  std::error_code ignored;
  std::filesystem::remove_all(quitting_root, ignored);
  // Code 3 makes the expected exit code 0 fail. _Exit ends the process at once, as calling exit
  // again from an exit handler is undefined.
  if (half) std::_Exit(3);
}

TEST(ZipManagerQuitTest, QuittingDuringAnUnpackEndsItAndRemovesTheHalfFile) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");  // a fresh process, without the parent's threads
  ScratchFolders scratch;
  // 134217728 bytes is 128 MiB, stored without compression, so that the unpack is likely still
  // writing when the process quits.
  Shell(scratch.root(),
        "head -c 134217728 /dev/urandom > big.bin && zip -q0 big.zip big.bin && rm big.bin");
  // Exit handlers run in reverse order of registration, so the check registered first runs after
  // the teardown of threads created later. The loop waits for 1 MiB (1 << 20 bytes) on disk, so
  // there is a part-written file to remove.
  EXPECT_EXIT(
      {
        quitting_root = scratch.root();
        std::atexit(CheckNothingHalfWritten);  // before the service's threads exist
        World world;
        ZipManager::UnzipFile(scratch.Path("big.zip"), scratch.Path("out"), {}, {});
        const auto written = [&] {
          // The output file may not exist yet; the error code turns that into size 0 instead of an
          // exception.
          std::error_code missing;
          const auto size = std::filesystem::file_size(scratch.Path("out/big.bin"), missing);
          return missing ? 0 : size;
        };
        while (written() < (1u << 20)) std::this_thread::yield();
        std::exit(0);
      },
      ::testing::ExitedWithCode(0), "");
}

class UnZipFileHelperTest : public ::testing::Test {
 protected:
  UnZipFileHelper& Helper() { return world_.activeScene().Create("helper").Add<UnZipFileHelper>(); }
  // Declared before the world, so the folders outlive it and whatever the world still runs on
  // them.
  ScratchFolders scratch_;
  World world_;
};

TEST_F(UnZipFileHelperTest, UnpacksAVideoArchiveBesideItselfAndDeletesIt) {
  scratch_.Put("src/movies/earth.mp4", std::string(300000, 'm'));
  scratch_.Put("src/movies/earth.txt", "subtitles");
  // An older file already stands where an entry will go, so the test also covers overwriting.
  scratch_.Put("data/data/movies/earth.txt", "an old copy");
  Shell(scratch_.Path("src"),
        "zip -qr -P '" + Settings().video_archive_password + "' ../data/data/earth.zip movies");

  UnZipFileHelper& helper = Helper();
  int frames = 0;
  helper.DecompressFileTest("earth.zip");
  // The comma expression counts the checks, one before each step, while the helper works. The
  // archive has three entries: the movies folder and its two files.
  ASSERT_TRUE(StepUntil(world_, [&] { return ++frames, !helper.busy(); }));
  EXPECT_GE(frames, 3);  // one entry a frame at most
  // Comparing inside EXPECT_TRUE keeps a failure from printing 300000 characters.
  EXPECT_TRUE(Read(scratch_.Path("data/data/movies/earth.mp4")) == std::string(300000, 'm'));
  EXPECT_EQ(Read(scratch_.Path("data/data/movies/earth.txt")), "subtitles");
  EXPECT_FALSE(FileExists(scratch_.Path("data/data/earth.zip")));
}

TEST_F(UnZipFileHelperTest, KeepsTheArchiveWhenAnEntryWouldLeaveItsFolder) {
  scratch_.Put("x.txt", "escape");
  // Putting a file there creates the folder that the zip command below must change into.
  scratch_.Put("data/data/.keep", "");
  // zip stores the name with its leading ../../, so unpacking it beside the archive would climb
  // two folders up.
  Shell(scratch_.Path("data/data"),
        "zip -q -P '" + Settings().video_archive_password + "' climb.zip ../../x.txt");
  UnZipFileHelper& helper = Helper();
  helper.DecompressFileTest("climb.zip");
  ASSERT_TRUE(StepUntil(world_, [&] { return !helper.busy(); }));
  // The archive is deleted after a successful unpack, so its presence shows that this one counted
  // as failed.
  EXPECT_TRUE(FileExists(scratch_.Path("data/data/climb.zip")));
  EXPECT_EQ(Read(scratch_.Path("x.txt")), "escape");
}

}  // namespace
}  // namespace geo
