/*
 * Drives two downloaders, HttpsDownLoad and the static HttpDownLoadManager, against a loopback
 * server that can cut, stall, slow or misreport a transfer. Both ask for the length first and then
 * fetch what the local file lacks, so most tests prepare a partial file or leave one behind and
 * compare the bytes afterwards. HttpsDownLoad is polled through its flags, while the manager
 * reports through a World that has to be stepped. The helpers RunHttps and RunManager turn both
 * into one Outcome, so the same cases can run against either.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <thread>

#include <arpa/inet.h>
#include <fcntl.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "account/content/http_download_manager.h"
#include "account/content/https_download.h"
#include "platform/scene/world.h"
#include "platform/storage/files.h"
#include "remote_file_server.h"
#include "support/scratch_folders.h"

namespace geo {
namespace {

using namespace std::chrono_literals;
using testing::PatternBytes;
using testing::RemoteFileServer;
using Behaviour = RemoteFileServer::Behaviour;

constexpr auto kPatience = 20s;  // longest wait for a download that should end

// A missing file gives a text of its own, so it never passes for an empty one; a transfer cut at 0
// must leave an empty file.
std::string Contents(const std::string& path) {
  auto bytes = ReadFile(path);
  return bytes ? *bytes : "(no file)";
}

// What a download told its caller.
struct Outcome {
  // Both flags stay false when the patience runs out, so a hang is told apart from a reported
  // failure.
  bool complete = false;
  bool failed = false;
  // Filled by RunHttps alone, as is the error; the progress list is filled by RunManager alone.
  int starts = 0;
  std::vector<std::pair<float, std::int64_t>> progress;  // the manager's reports
  std::string error;
};

Outcome RunHttps(const std::string& url, const std::string& path,
                 std::chrono::milliseconds stall = 30s) {
  Outcome outcome;
  // The callbacks run on the download's worker, hence atomics. They are declared before the
  // download so that they outlive it.
  std::atomic<int> starts{0}, callbacks{0};
  HttpsDownLoad download;
  download.stallTimeout = stall;
  download.DownLoad(url, path, [&] { ++starts; }, [&] { ++callbacks; });
  const auto deadline = std::chrono::steady_clock::now() + kPatience;
  while (!download.isDone && !download.isFailed && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(2ms);
  }
  outcome.complete = download.isDone;
  outcome.failed = download.isFailed;
  outcome.error = download.error();
  if (outcome.complete) {
    EXPECT_EQ(download.progress, 1.0f);
    // The callback follows isDone on the worker.
    while (callbacks == 0 && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(1ms);
    }
    EXPECT_EQ(callbacks, 1);
  }
  outcome.starts = starts;
  return outcome;
}

// Runs the manager with a world to report to, until its result arrives.
Outcome RunManager(const std::string& url, const std::string& folder) {
  Outcome outcome;
  World world;
  bool reported = false;
  HttpDownLoadManager::DownloadFile(
      url, folder,
      [&](float fraction, std::int64_t total) { outcome.progress.emplace_back(fraction, total); },
      [&](bool complete) {
        EXPECT_FALSE(reported) << "a second result";
        reported = true;
        outcome.complete = complete;
        outcome.failed = !complete;
      });
  const auto deadline = std::chrono::steady_clock::now() + kPatience;
  while (!reported && std::chrono::steady_clock::now() < deadline) {
    // Reports are delivered while the world steps, so sleeping alone would never bring the result.
    world.Step(1 / 60.f);
    std::this_thread::sleep_for(1ms);
  }
  // The callbacks refer to locals of this function, so the workers must have ended and their
  // queued reports must have run before it returns.
  HttpDownLoadManager::Join();
  world.Step(1 / 60.f);  // reports queued after the result would show here
  return outcome;
}

class DownloaderTest : public ::testing::Test {
 protected:
  // The timeout is shared by the whole program, so a test that shortens it would otherwise pass it
  // on to the next.
  void SetUp() override { HttpDownLoadManager::SetStallTimeout(30s); }
  std::string File() const { return scratch_.Path("videos/course.zip"); }
  std::string Folder() const { return scratch_.Path("videos/"); }

  testing::ScratchFolders scratch_;
  RemoteFileServer server_{PatternBytes(100'000)};
};

TEST_F(DownloaderTest, EveryCutResumesToAByteEqualFile) {
  for (const bool manager : {false, true}) {
    // The cuts take in no byte at all, a single one, both sides of 8192 and all but the last byte.
    for (const std::int64_t cut : {0, 1, 8191, 8192, 8193, 50'000, 99'999}) {
      SCOPED_TRACE((manager ? "manager, cut at " : "downloader, cut at ") + std::to_string(cut));
      // Each round starts without a file; the complete one of the round before would leave nothing
      // to fetch.
      std::filesystem::remove(File());
      server_.Set({.cutAt = cut});
      const Outcome first =
          manager ? RunManager(server_.Url(), Folder()) : RunHttps(server_.Url(), File());
      EXPECT_TRUE(first.failed);
      // A cut transfer is a failure, yet every byte that arrived stays on disk for the next
      // attempt.
      EXPECT_EQ(Contents(File()), server_.bytes().substr(0, cut));

      server_.Set({});
      const Outcome second =
          manager ? RunManager(server_.Url(), Folder()) : RunHttps(server_.Url(), File());
      EXPECT_TRUE(second.complete) << second.error;
      EXPECT_TRUE(Contents(File()) == server_.bytes());
      const auto ranges = server_.Ranges();
      // The downloader asks a range of a new file too; the manager only of a partial one.
      EXPECT_EQ(ranges.back(), cut > 0 || !manager ? "bytes=" + std::to_string(cut) + "-" : "");
      if (manager) {
        ASSERT_FALSE(second.progress.empty());
        // The total is the length of the whole file, not of the part that was still to come.
        EXPECT_EQ(second.progress.back(), std::make_pair(1.0f, std::int64_t{100'000}));
      } else {
        EXPECT_EQ(second.starts, 1);
      }
    }
  }
}

TEST_F(DownloaderTest, ACompleteFileIsNotFetchedAgain) {
  // The file already has the announced length, so both finish without a GET: no start is called,
  // and the manager sends one report of 1.0 with the full size.
  scratch_.Put("videos/course.zip", server_.bytes());
  const Outcome https = RunHttps(server_.Url(), File());
  EXPECT_TRUE(https.complete);
  EXPECT_EQ(https.starts, 0);
  const Outcome manager = RunManager(server_.Url(), Folder());
  EXPECT_TRUE(manager.complete);
  EXPECT_EQ(manager.progress, (std::vector<std::pair<float, std::int64_t>>{{1.0f, 100'000}}));
  EXPECT_TRUE(server_.Ranges().empty());
}

// Lengths the downloaders can't trust fail before a file is made, and leave one alone.
TEST_F(DownloaderTest, AFailedLengthRequestIsAFailureAndTouchesNoFile) {
  const Behaviour cases[] = {{.headStatus = 404}, {.headStatus = 500}, {.headWithoutLength = true}};
  for (const Behaviour& behaviour : cases) {
    server_.Set(behaviour);
    // The folder goes as well, so the check below shows that a failed length request leaves no
    // empty file behind.
    std::filesystem::remove_all(Folder());
    EXPECT_TRUE(RunHttps(server_.Url(), File()).failed);
    EXPECT_TRUE(RunManager(server_.Url(), Folder()).failed);
    EXPECT_FALSE(std::filesystem::exists(File()));

    scratch_.Put("videos/course.zip", "part");
    EXPECT_TRUE(RunHttps(server_.Url(), File()).failed);
    EXPECT_TRUE(RunManager(server_.Url(), Folder()).failed);
    EXPECT_EQ(Contents(File()), "part");
  }
  EXPECT_TRUE(server_.Ranges().empty());
  // Nothing is expected to listen on port 1, so here the connection itself fails instead of the
  // answer.
  EXPECT_TRUE(RunHttps("http://127.0.0.1:1/files/course.zip", File()).failed);
  EXPECT_TRUE(RunManager("http://127.0.0.1:1/files/course.zip", Folder()).failed);
}

TEST_F(DownloaderTest, AnswersThatDoNotFitThePartialFileWriteNothing) {
  struct Case {
    const char* what;
    Behaviour behaviour;
    bool complete;
  };
  // With 40,000 of 100,000 bytes on disk, an announced 60,000 leaves 20,000 to fetch while the
  // range brings 60,000; an announced 150,000 leaves 110,000. A shift of 100 starts the range at
  // 40,100, which would leave a gap.
  const Case cases[] = {
      {"error page", {.getStatus = 404}, false},
      {"not satisfiable", {.getStatus = 416}, false},
      {"longer than announced", {.headLength = 60'000}, false},
      {"shorter than announced", {.headLength = 150'000}, false},
      {"range starts elsewhere", {.rangeShift = 100}, false},
      {"whole file of another length", {.headLength = 60'000, .ignoreRanges = true}, false},
      // A server that knows no ranges sends the whole file, which replaces the partial one.
      {"ranges ignored", {.ignoreRanges = true}, true},
  };
  for (const Case& c : cases) {
    for (const bool manager : {false, true}) {
      SCOPED_TRACE(std::string(c.what) + (manager ? " (manager)" : ""));
      // Written anew for each run, since the case that completes replaces the partial file.
      scratch_.Put("videos/course.zip", server_.bytes().substr(0, 40'000));
      server_.Set(c.behaviour);
      const Outcome outcome =
          manager ? RunManager(server_.Url(), Folder()) : RunHttps(server_.Url(), File());
      EXPECT_EQ(outcome.complete, c.complete) << outcome.error;
      EXPECT_EQ(outcome.failed, !c.complete);
      if (c.complete) {
        EXPECT_TRUE(Contents(File()) == server_.bytes());
      } else {
        // Not one byte may be added, so the answer has to be judged by its status and headers
        // before the file is written to.
        EXPECT_TRUE(Contents(File()) == server_.bytes().substr(0, 40'000));
      }
    }
  }
}

TEST_F(DownloaderTest, ABodyWithoutALengthThatEndsEarlyFails) {
  // A chunked answer states no length of its own, so the early end shows only against the length
  // asked for beforehand.
  server_.Set({.cutAt = 30'000, .chunked = true});
  EXPECT_TRUE(RunHttps(server_.Url(), File()).failed);
  EXPECT_TRUE(RunManager(server_.Url(), Folder()).failed);
  // The manager began with the 30,000 bytes that the first run left, and must neither add to them
  // nor lose any.
  EXPECT_TRUE(Contents(File()) == server_.bytes().substr(0, 30'000));
  server_.Set({.chunked = true});
  EXPECT_TRUE(RunManager(server_.Url(), Folder()).complete);
  EXPECT_TRUE(Contents(File()) == server_.bytes());
}

TEST_F(DownloaderTest, AStalledTransferFails) {
  server_.Set({.stallAt = 20'000});
  const auto began = std::chrono::steady_clock::now();
  // This timeout belongs to the one download; the manager's is set separately for all its
  // downloads.
  EXPECT_TRUE(RunHttps(server_.Url(), File(), 300ms).failed);
  HttpDownLoadManager::SetStallTimeout(300ms);
  EXPECT_TRUE(RunManager(server_.Url(), Folder()).failed);
  // Well above two waits of 300 ms and well below the 30 s default, so a timeout that is not
  // applied shows up here.
  EXPECT_LT(std::chrono::steady_clock::now() - began, 10s);
  EXPECT_EQ(Contents(File()), server_.bytes().substr(0, 20'000));
}

TEST_F(DownloaderTest, AStoppedDownloadKeepsItsBytesAndTheNextGoesOn) {
  // The pauses stretch the transfer, so that it can be stopped partway.
  server_.Set({.pauseMs = 5});
  {
    HttpsDownLoad download;
    bool called = false;
    download.DownLoad(server_.Url(), File(), {}, [&] { called = true; });
    while (download.progress < 0.2f) std::this_thread::sleep_for(1ms);
    download.Close();
    // A new download to the same path at once waits for the old writer to let go.
    server_.Set({});
    const Outcome next = RunHttps(server_.Url(), File());
    EXPECT_TRUE(next.complete);
    // A closed download counts as neither done nor failed, and its callback stays silent.
    EXPECT_FALSE(download.isDone);
    EXPECT_FALSE(download.isFailed);
    EXPECT_FALSE(called);
  }
  EXPECT_TRUE(Contents(File()) == server_.bytes());
  const auto ranges = server_.Ranges();
  ASSERT_EQ(ranges.size(), 2u);
  // The second request starts past 0, so the bytes written before the stop were used again.
  EXPECT_NE(ranges[1], "bytes=0-");

  // A manager stop: no report at all, and the partial file stays.
  std::filesystem::remove(File());
  server_.Set({.pauseMs = 5});
  World world;
  int results = 0;
  HttpDownLoadManager::DownloadFile(server_.Url(), Folder(), {}, [&](bool) { ++results; });
  EXPECT_FALSE(HttpDownLoadManager::isStop());
  while (!FileExists(File()) || Contents(File()).size() < 20'000) {
    std::this_thread::sleep_for(1ms);
  }
  HttpDownLoadManager::Close();
  // The flag is set as soon as Close returns; the worker may still be busy until Join.
  EXPECT_TRUE(HttpDownLoadManager::isStop());
  HttpDownLoadManager::Join();
  const std::size_t kept = Contents(File()).size();
  // Any report queued before or during the stop would be delivered by these frames.
  for (int frame = 0; frame < 10; ++frame) world.Step(1 / 60.f);
  EXPECT_EQ(results, 0);
  EXPECT_GE(kept, 20'000u);
  // Fewer than all the bytes shows that the stop really came in the middle of the transfer.
  EXPECT_LT(kept, 100'000u);
  EXPECT_TRUE(Contents(File()) == server_.bytes().substr(0, kept));
}

TEST_F(DownloaderTest, ADownloadStartedAfterAStopDoesNotReviveTheStoppedOne) {
  server_.Set({.pauseMs = 5});
  World world;
  int first_results = 0;
  HttpDownLoadManager::DownloadFile(server_.Url(), Folder(), {}, [&](bool) { ++first_results; });
  while (!FileExists(File()) || Contents(File()).size() < 10'000) {
    std::this_thread::sleep_for(1ms);
  }
  // There is no Join here: the first worker may still be running when the second download starts,
  // and clearing one shared stop flag for the second would let the first go on.
  HttpDownLoadManager::Close();
  // Another file name, so that only the stopped download could make File() grow.
  const Outcome second = RunManager(server_.Url("other.zip"), Folder());
  EXPECT_TRUE(second.complete);
  // RunManager had a world of its own, so this one is made current again before its frames are
  // stepped to look for a late result.
  world.MakeCurrent();
  for (int frame = 0; frame < 5; ++frame) world.Step(1 / 60.f);
  EXPECT_EQ(first_results, 0);
  EXPECT_LT(Contents(File()).size(), 100'000u);
}

TEST_F(DownloaderTest, StoppingDuringAStallEndsPromptly) {
  server_.Set({.stallAt = 10'000});
  auto download = std::make_unique<HttpsDownLoad>();
  download->DownLoad(server_.Url(), File());
  while (download->progress == 0.0f) std::this_thread::sleep_for(1ms);
  const auto began = std::chrono::steady_clock::now();
  // The destructor has to wake and join a worker that is waiting for bytes which don't come,
  // rather than sit out the stall.
  download.reset();
  EXPECT_LT(std::chrono::steady_clock::now() - began, 1s);

  // The end of the program stops and joins the manager's downloads the same way.
  World world;
  // Both callbacks may be empty. The other folder makes the wait below look for a new file, as the
  // first download has already left a course.zip in videos.
  HttpDownLoadManager::DownloadFile(server_.Url(), scratch_.Path("other/"), {}, {});
  while (!FileExists(scratch_.Path("other/course.zip"))) std::this_thread::sleep_for(1ms);
  const auto closing = std::chrono::steady_clock::now();
  HttpDownLoadManager::Close();
  HttpDownLoadManager::Join();
  EXPECT_LT(std::chrono::steady_clock::now() - closing, 1s);
}

// A peer that takes the connection and never answers: the download waits in its first request.
TEST(DownloaderAtTheEnd, TheProgramEndsPromptlyDuringADownload) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");  // the child runs this test again, alone
  const auto began = std::chrono::steady_clock::now();
  // The zero port lets the system choose one, which getsockname reads back. The socket listens but
  // never accepts: the system still completes the connection, so the request is sent and gets no
  // answer. std::exit runs the static destructors but not those of the locals here, so ending the
  // download can't depend on the World being destroyed.
  EXPECT_EXIT(
      {
        const int silent = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(silent, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(silent, 4);
        socklen_t size = sizeof address;
        ::getsockname(silent, reinterpret_cast<sockaddr*>(&address), &size);
        const std::string url =
            "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/course.zip";
        World world;
        testing::ScratchFolders scratch;
        HttpDownLoadManager::DownloadFile(url, scratch.Path("videos/"), {}, {});
        std::this_thread::sleep_for(200ms);
        std::exit(0);
      },
      ::testing::ExitedWithCode(0), "");
  // The limit covers starting the child and its 200 ms of waiting too.
  EXPECT_LT(std::chrono::steady_clock::now() - began, 5s);
}

TEST_F(DownloaderTest, TheManagerWritesOnlyInsideItsFolder) {
  // The last part of each path is empty, ".." or ".", none of which can name a file inside the
  // folder.
  for (const char* url : {"/files/", "/files/..", "/files/."}) {
    SCOPED_TRACE(url);
    std::string full = server_.Url("");
    // Keeps the scheme, host and port and puts the raw path after them.
    full = full.substr(0, full.find("/files/")) + url;
    EXPECT_TRUE(RunManager(full, Folder()).failed);
  }
  // A folder given without its "/" still gets the file inside it.
  EXPECT_TRUE(RunManager(server_.Url(), scratch_.Path("videos")).complete);
  EXPECT_TRUE(Contents(File()) == server_.bytes());
}

// A remote file past 4 GiB that exists only as a formula, and a local one of 5 GiB with no
// bytes on disk: the range and the writes need 64-bit offsets.
TEST(DownloaderBeyondFourGiB, GoesOnAtA64BitOffset) {
  // 5 GiB is 5,368,709,120, which cut to 32 bits would become 1,073,741,824, so a lost upper half
  // changes both the range and the place of the writes.
  constexpr std::int64_t kHave = 5LL << 30, kLength = kHave + 100;
  // Each byte follows from its offset, so sender and checker agree without storing the file. The
  // shifted term changes every 4096 bytes; without it the pattern would repeat every 256.
  const auto byte_at = [](std::int64_t at) {
    return static_cast<char>((at * 131 + (at >> 12)) & 0xff);
  };
  testing::HttpTestServer server;
  std::mutex mutex;
  std::string range;
  server.routes().Get("/big.bin",
                      [&](const httplib::Request& request, httplib::Response& response) {
                        // httplib sends HEAD requests through Get routes as well, and only the
                        // range of the real fetch is wanted.
                        if (request.method == "GET") {
                          std::lock_guard lock(mutex);
                          range = request.get_header_value("Range");
                        }
                        // Given a length and a provider, httplib works out the range itself and
                        // calls the provider with offsets inside the whole file.
                        response.set_content_provider(
                            kLength, "application/octet-stream",
                            [&](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
                              // Hands over at most 8192 bytes a call; httplib calls again from the
                              // next offset until the range is served.
                              std::string piece(std::min<std::size_t>(length, 8192), '\0');
                              for (std::size_t i = 0; i < piece.size(); ++i)
                                piece[i] = byte_at(offset + i);
                              return sink.write(piece.data(), piece.size());
                            });
                      });
  server.Start();
  testing::ScratchFolders scratch;
  const std::string path = scratch.Path("big.bin");
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT, 0644);
  ASSERT_EQ(::ftruncate(fd, kHave), 0);
  ::close(fd);

  const Outcome outcome = RunHttps(server.Url("/big.bin"), path);
  EXPECT_TRUE(outcome.complete) << outcome.error;
  // Only the last 100 bytes have to travel, which keeps the test quick despite the size.
  EXPECT_EQ(range, "bytes=" + std::to_string(kHave) + "-");
  ASSERT_EQ(std::filesystem::file_size(path), static_cast<std::uintmax_t>(kLength));
  std::ifstream file(path, std::ios::binary);
  file.seekg(kHave);
  std::string tail(100, '\0');
  file.read(tail.data(), 100);
  for (int i = 0; i < 100; ++i) ASSERT_EQ(tail[i], byte_at(kHave + i)) << i;
}

}  // namespace
}  // namespace geo
