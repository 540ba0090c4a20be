/*
 * Compares two ways of unpacking one archive: a child process running unzip, and ZipManager
 * working while the caller's frames go on. BenchUnpack makes the files, packs them with the zip
 * command, runs each way twice, then starts one more unpack and stops it midway. The two service
 * runs step the caller's `frame` until the report callback flips a local flag, so frame times and
 * memory are sampled in that same loop. A time of -1 stands for a run that failed.
 */
#include "bench/unpack_bench.h"

#include <fmt/core.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "account/content/zip_manager.h"

namespace geo {
namespace {

using SteadyClock = std::chrono::steady_clock;
constexpr int kFileMegabytes = 10;

double MillisecondsSince(SteadyClock::time_point start) {
  return std::chrono::duration<double, std::milli>(SteadyClock::now() - start).count();
}

// The value follows the label after blanks and is followed by its unit; stol skips the blanks and
// stops at the unit. Where there is no such file or line the result is 0, and the growth worked
// out from it is then 0 too.
long ResidentKiB() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
  return 0;
}

// Random bytes in the even files, lines of words in the odd ones: about what a course package
// holds (pictures and videos that do not shrink, texts that do).
bool MakeFiles(const std::string& folder, int megabytes) {
  // The fixed seed gives the same files on every run, so that runs can be compared.
  std::mt19937_64 random(7);
  const char* words[] = {"地球", "经纬网", "等高线", "river ", "plate ", "climate ", "\n"};
  std::string chunk;
  // Text shrinks to about a tenth, so 0.9 x the size each of random and of text makes an archive
  // of about the size asked for.
  const int files = std::max(2, (megabytes * 18 / 10 + kFileMegabytes - 1) / kFileMegabytes);
  // Asked for 100, this makes 18 files: nine random ones that stay at about 90 MiB and nine of
  // text that shrink to about 9. There are at least two, so both kinds are present even in a tiny
  // archive.
  for (int file = 0; file < files; ++file) {
    std::ofstream out(fmt::format("{}/part{:02}.bin", folder, file), std::ios::binary);
    const size_t size = size_t{kFileMegabytes} << 20;
    chunk.clear();
    while (chunk.size() < size) {
      if (file % 2 == 0) {
        const std::uint64_t value = random();
        chunk.append(reinterpret_cast<const char*>(&value), sizeof value);
      } else {
        chunk += words[random() % std::size(words)];
      }
    }
    // The last word may carry the chunk a few bytes past the size, so only `size` bytes are
    // written.
    out.write(chunk.data(), static_cast<std::streamsize>(size));
    if (!out) return false;
  }
  return true;
}

// The time includes starting the shell and the program. The -o lets unzip overwrite without
// asking, as a question would halt the benchmark.
double TimeUnzip(const std::string& archive, const std::string& out) {
  const auto start = SteadyClock::now();
  const std::string command = fmt::format("unzip -qo '{}' -d '{}'", archive, out);
  if (std::system(command.c_str()) != 0) return -1;
  return MillisecondsSince(start);
}

struct ServiceRun {
  double ms = -1;
  double longest_frame = 0;
  std::vector<double> frames;
  long growth_kib = 0;
};

// The callback writes to locals by reference, so this must not return before the report has come.
// Memory is read once after each frame, and a peak that comes and goes within a frame is not seen.
ServiceRun TimeService(const std::string& archive, const std::string& out,
                       const std::function<double()>& frame) {
  ServiceRun run;
  const long before = ResidentKiB();
  long peak = before;
  bool done = false, result = false;
  const auto start = SteadyClock::now();
  ZipManager::UnzipFile(archive, out, {}, [&](bool ok) { done = true, result = ok; });
  while (!done) {
    run.frames.push_back(frame());
    run.longest_frame = std::max(run.longest_frame, run.frames.back());
    peak = std::max(peak, ResidentKiB());
  }
  // Taken after the loop, so the time runs to the end of the frame in which the report was
  // noticed.
  if (result) run.ms = MillisecondsSince(start);
  run.growth_kib = peak - before;
  return run;
}

// Stops an unpack once its first entry is out; the milliseconds from the stop to its report.
double TimeStop(const std::string& archive, const std::string& out,
                const std::function<double()>& frame) {
  bool started = false, done = false, result = true;
  ZipManager::UnzipFile(
      archive, out, [&](float) { started = true; }, [&](bool ok) { done = true, result = ok; });
  while (!started && !done) frame();
  // The unpack ended before it could be stopped, so there is nothing to time.
  if (done) return -1;
  const auto stop = SteadyClock::now();
  ZipManager::Close();
  while (!done) frame();
  // A report of success means the unpack ran to its end in spite of the stop, which is no measure
  // of stopping.
  return result ? -1 : MillisecondsSince(stop);
}

}  // namespace

void BenchUnpack(int megabytes, double reference, const std::function<double()>& frame) {
  const char* temporary = std::getenv("TMPDIR");
  std::string root =
      std::string(temporary && *temporary ? temporary : "/tmp") + "/geo-unpack-XXXXXX";
  // mkdtemp writes the folder's real name over the six X's in place, so they must stay at the end
  // of `root`.
  if (!::mkdtemp(root.data())) return;
  const std::string files = root + "/files", archive = root + "/package.zip";
  std::filesystem::create_directories(files);
  // Packing from inside the folder keeps the names in the archive relative, and the archive lies
  // outside it so that it does not pack itself.
  const std::string pack = fmt::format("cd '{}' && zip -qr -6 '{}' .", files, archive);
  if (MakeFiles(files, megabytes) && std::system(pack.c_str()) == 0) {
    std::filesystem::remove_all(files);
    // Twice each, taking the better, so that neither pays alone for a cold cache.
    double unzip = -1, service = -1, longest = 0, median = 0;
    long growth = 0;
    for (int round = 0; round < 2; ++round) {
      const double by_unzip = TimeUnzip(archive, root + "/by_unzip");
      // Each round unpacks into a folder that is not there yet, so neither way pays for
      // overwriting old files.
      std::filesystem::remove_all(root + "/by_unzip");
      const ServiceRun by_service = TimeService(archive, root + "/by_service", frame);
      std::filesystem::remove_all(root + "/by_service");
      // A failed run gives -1 and is passed over; the first good time replaces the initial -1,
      // later ones only if they are shorter.
      if (by_unzip > 0 && (unzip < 0 || by_unzip < unzip)) unzip = by_unzip;
      if (by_service.ms > 0 && (service < 0 || by_service.ms < service)) service = by_service.ms;
      // Unlike the two times, the longest frame, the median and the growth keep the worse of the
      // two rounds.
      longest = std::max(longest, by_service.longest_frame);
      std::vector<double> frames = by_service.frames;
      std::sort(frames.begin(), frames.end());
      if (!frames.empty()) median = std::max(median, frames[frames.size() / 2]);
      growth = std::max(growth, by_service.growth_kib);
    }
    const double stop_ms = TimeStop(archive, root + "/stopped", frame);
    const double size_mb = static_cast<double>(std::filesystem::file_size(archive)) / (1 << 20);
    std::printf("  %-38s %8.0f ms (archive of %.0f MiB)\n", "unpack with the system's unzip", unzip,
                size_mb);
    std::printf("  %-38s %8.0f ms  %5.2fx unzip (target <= 1.2x)\n", "unpack with the ZIP service",
                service, unzip > 0 ? service / unzip : 0);
    std::printf("  %-38s %8.2f ms  %5.2fx (target <= 5x)\n", "longest frame while unpacking",
                longest, reference > 0 ? longest / reference : 0);
    std::printf("  %-38s %8.2f ms\n", "median frame while unpacking", median);
    std::printf("  %-38s %8.2f ms\n", "from a stop to its report", stop_ms);
    std::printf("  %-38s %8.1f MiB\n", "memory grown while unpacking", growth / 1024.0);
  } else {
    std::fprintf(stderr, "geocourse-bench: could not make the archive to unpack\n");
  }
  std::filesystem::remove_all(root);
}

}  // namespace geo
