/*
 * Times the quiz stage by calling its rehearsal object directly, with no messages involved. The
 * calls follow the show's course, from the matching room through the flight and the lit seats to
 * the podium, and each stage is sampled before the next call moves it on. The reference is
 * measured anew for each group of rows, and memory is read last, with the stage still up.
 */
#include "bench/quiz_stage_bench.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <vector>

#include "platform/scene/world.h"
#include "quiz/show/stage/stage_rehearsal.h"

namespace geo {
namespace {

// Takes a copy, so the caller's times stay in frame order. An even count gives the upper of the
// two middle values, and an empty list gives 0.
double Median(std::vector<double> times) {
  std::sort(times.begin(), times.end());
  return times.empty() ? 0 : times[times.size() / 2];
}

// The kernel gives this value in kB: from "VmRSS:   20480 kB" the label is cut off and stol reads
// 20480, stopping at the unit. The result is 0 when no such line is found.
long ResidentKiB() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
  }
  return 0;
}

void Row(const char* what, double ms, double reference) {
  std::printf("  %-38s %8.2f ms  %5.2fx  (target <= 1x)\n", what, ms, ms / reference);
}

std::vector<double> Frames(int count, const std::function<double()>& frame) {
  std::vector<double> times;
  for (int i = 0; i < count; ++i) times.push_back(frame());
  return times;
}

}  // namespace

void BenchQuizStage(World& world, const std::function<double()>& reference,
                    const std::function<double()>& frame,
                    const std::function<double(const std::string&)>& open) {
  // The name must be registered before open() asks for it.
  world.RegisterScene("BenchQuizStage", QA::BuildStageRehearsal);
  const double opened = open("BenchQuizStage");
  const double before = reference();
  std::printf("  %-38s %8.2f ms  %5.2fx  (target <= 55x)\n", "open the quiz show stage", opened,
              opened / before);
  Row("quiz matching room (median)", Median(Frames(60, frame)), reference());
  // Without a rehearsal in the scene the show can't be started, so the run ends after two rows.
  auto* rehearsal = world.FindFirst<QA::StageRehearsal>();
  if (!rehearsal) return;
  rehearsal->StartShow();
  const auto flight = Frames(270, frame);  // the 4.5 s flight at 60 a second
  // One reference serves both flight rows, so the median and the longest frame can be compared by
  // their ratios.
  const double during = reference();
  const double longest = *std::max_element(flight.begin(), flight.end());
  Row("quiz show, camera flight (median)", Median(flight), during);
  std::printf("  %-38s %8.2f ms  %5.2fx  (target <= 5x)\n", "quiz show, camera flight (longest)",
              longest, longest / during);
  rehearsal->ShowResult();
  Row("quiz show, six seats lit (median)", Median(Frames(120, frame)), reference());
  rehearsal->ShowPodium();
  Row("quiz show, podium (median)", Median(Frames(180, frame)), reference());
  std::printf("  %-38s %8.1f MiB with the stage up\n", "quiz show memory", ResidentKiB() / 1024.0);
}

}  // namespace geo
