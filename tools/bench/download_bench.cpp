/*
 * Times one file over loopback three ways, with the curl program, HttpsDownLoad and
 * HttpDownLoadManager, and prints the two downloaders' times as multiples of curl's. The file is
 * generated in a fresh temporary folder and offered by a LocalServer that lives until the function
 * returns. Curl has to go first, since its time is the divisor in the later reports. Each
 * downloader then runs while Frames keeps calling the caller's frame function, collecting wall
 * time, slowest frame and memory growth for Print.
 */
#include "bench/download_bench.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "account/content/http_download_manager.h"
#include "account/content/https_download.h"
#include "server/local_server.h"

extern char** environ;

namespace geo {
namespace {

using SteadyClock = std::chrono::steady_clock;

double Seconds(SteadyClock::duration span) { return std::chrono::duration<double>(span).count(); }

// Reads the kernel's own line, such as "VmRSS:   20480 kB"; stol skips the blanks and stops at the
// unit, giving 20480. Without such a line the result is 0.
long ResidentKiB() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
  }
  return 0;
}

// Runs a program by its argument list, without a shell; its exit status.
int RunProgram(std::vector<std::string> arguments) {
  // The pointers borrow the strings' own buffers, so `arguments`, held by value, must stay
  // unchanged until the spawn. The list has to end in a null pointer.
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  pid_t child = 0;
  if (posix_spawnp(&child, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return -1;
  int status = 0;
  waitpid(child, &status, 0);
  // A program that could not be started or was ended by a signal gives -1, which no normal exit
  // status can equal.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void WriteFile(const std::string& path, std::int64_t size) {
  std::ofstream file(path, std::ios::binary);
  std::string piece(1 << 20, '\0');
  for (std::size_t i = 0; i < piece.size(); ++i)
    piece[i] = static_cast<char>(i * 2654435761u >> 24);
  // Writes whole pieces of 1 MiB, so a size that is a multiple of 1 MiB, as BenchDownloads passes,
  // is met exactly.
  for (std::int64_t written = 0; written < size;
       written += static_cast<std::int64_t>(piece.size())) {
    file.write(piece.data(), static_cast<std::streamsize>(piece.size()));
  }
}

struct Measure {
  double seconds = 0, longest_frame = 0;
  long added_kib = 0;
  bool complete = false;
};

// Steps frames until `done`; the wall time, the longest frame and the memory added.
Measure Frames(const std::function<double()>& frame, const std::function<bool()>& done) {
  Measure run;
  const long before = ResidentKiB();
  long peak = before;
  const auto start = SteadyClock::now();
  // Gives up after 120 s; the caller then sets `complete` from the downloader's own result, and
  // Print marks the run INCOMPLETE.
  while (!done() && Seconds(SteadyClock::now() - start) < 120) {
    run.longest_frame = std::max(run.longest_frame, frame());
    peak = std::max(peak, ResidentKiB());
  }
  run.seconds = Seconds(SteadyClock::now() - start);
  // The peak starts at `before`, so the growth is never negative, even if memory shrinks during
  // the run.
  run.added_kib = peak - before;
  return run;
}

void Print(const char* what, const Measure& run, double curl_seconds, double reference) {
  std::printf("  %-38s %8.2f s  %5.2fx curl (target <= 1.2x)%s\n", what, run.seconds,
              run.seconds / curl_seconds, run.complete ? "" : "  INCOMPLETE");
  std::printf("  %-38s %8.2f ms  %5.2fx  (target <= 5x)\n", "  longest frame meanwhile",
              run.longest_frame, run.longest_frame / reference);
  std::printf("  %-38s %8.1f MiB\n", "  memory added meanwhile", run.added_kib / 1024.0);
}

}  // namespace

void BenchDownloads(int megabytes, double reference, const std::function<double()>& frame) {
  // Widened before the shift, since 2048 MiB would already overflow an int; 200 gives 209,715,200
  // bytes.
  const std::int64_t bytes = std::int64_t{megabytes} << 20;
  const char* temporary = std::getenv("TMPDIR");
  std::string folder =
      std::string(temporary && *temporary ? temporary : "/tmp") + "/geo-bench-XXXXXX";
  // mkdtemp replaces the six X's in place, so `folder` holds the real name from here on.
  if (mkdtemp(folder.data()) == nullptr) return;
  std::filesystem::create_directories(folder + "/site");
  WriteFile(folder + "/site/big.bin", bytes);

  // Port 0 lets the system pick a free port, so the address is read from the server after Start
  // has succeeded.
  LocalServer server({.site = folder + "/site", .listen = "127.0.0.1", .port = 0});
  if (auto started = server.Start(); !started) {
    std::printf("  downloads: %s\n", started.error().c_str());
    return;
  }
  const std::string url = server.url() + "/big.bin";

  const auto curl_start = SteadyClock::now();
  const int curl_status = RunProgram({"curl", "-s", "-o", folder + "/curl.bin", url});
  // Each copy goes once timed, so that the next is not slowed by the disk catching up on it.
  std::filesystem::remove(folder + "/curl.bin");
  const double curl_seconds = Seconds(SteadyClock::now() - curl_start);
  const std::string size = std::to_string(megabytes) + " MB";
  std::printf("  %-38s %8.2f s%s\n", ("download " + size + " with curl").c_str(), curl_seconds,
              curl_status == 0 ? "" : "  (curl failed)");

  {
    HttpsDownLoad download;
    download.DownLoad(url, folder + "/https/big.bin");
    // Failure ends the loop too; otherwise a failed download would go on stepping frames until the
    // time limit.
    Measure run = Frames(frame, [&] { return download.isDone || download.isFailed; });
    run.complete = download.isDone;
    Print(("download " + size + ", HttpsDownLoad").c_str(), run, curl_seconds, reference);
    std::filesystem::remove(folder + "/https/big.bin");
  }
  {
    bool reported = false, complete = false;
    HttpDownLoadManager::DownloadFile(url, folder + "/manager/", {}, [&](bool result) {
      reported = true;
      complete = result;
    });
    Measure run = Frames(frame, [&] { return reported; });
    run.complete = complete;
    Print(("download " + size + ", HttpDownLoadManager").c_str(), run, curl_seconds, reference);
  }
  // With an error code passed in, a failed clean-up is ignored instead of throwing.
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
}

}  // namespace geo
