/*
 * Runs stages phase by phase in ascending order, planning each phase only after the one before it
 * has finished, so its plans can see what earlier phases made. RunPhase turns plans into jobs,
 * leaving out fresh tasks unless forced, and threads take the jobs from a shared counter. Failures
 * are gathered in the report, and later phases still run after a failed one.
 */
#include "bake/runner.h"

#include <fmt/core.h>

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <thread>

#include "bake/stamps.h"

namespace geo::bake {
namespace {

struct Job {
  const Stage* stage;
  Task task;
};

// An exception that leaves a thread's function would end the whole process, so a throwing task is
// turned into an ordinary failure.
Result<> RunGuarded(const Task& task) {
  try {
    return task.run();
  } catch (const std::exception& error) {
    return Failure{task.name + ": " + error.what()};
  }
}

// Plans and runs the stages of one phase.
void RunPhase(const std::vector<const Stage*>& stages, const Folders& folders,
              const RunOptions& options, RunReport& report) {
  std::vector<Job> jobs;
  for (const Stage* stage_pointer : stages) {
    const Stage& stage = *stage_pointer;
    auto tasks = stage.plan(folders);
    if (!tasks) {
      report.failures.push_back(stage.name + ": " + tasks.error());
      continue;
    }
    RemoveStale(folders, stage, *tasks);
    for (auto& task : *tasks) {
      if (!options.force && IsFresh(folders, stage, task)) {
        ++report.skipped;
      } else {
        jobs.push_back({&stage, std::move(task)});
      }
    }
  }

  std::mutex mutex;  // guards the report and the printing
  std::atomic<size_t> next = 0;
  int finished = 0;
  auto work = [&] {
    // Each increment of next hands out an index once, so no two threads run the same job, and jobs
    // itself is not changed while they work.
    for (size_t i = next++; i < jobs.size(); i = next++) {
      const Job& job = jobs[i];
      Result<> result = RunGuarded(job.task);
      // A stamp that cannot be written also counts as a failure of the task.
      if (result) result = WriteStamp(folders, *job.stage, job.task);
      const std::lock_guard lock(mutex);
      ++finished;
      if (options.print) {
        options.print(fmt::format("[{}/{}] {}: {}{}", finished, jobs.size(), job.stage->name,
                                  job.task.name, result ? "" : " FAILED"));
      }
      if (result) {
        ++report.ran;
        report.ran_tasks.push_back(job.stage->name + "/" + job.task.name);
      } else {
        report.failures.push_back(job.stage->name + ": " + result.error());
      }
    }
  };
  const int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  // No more threads than jobs, and at least one: 8 asked for with 3 jobs gives 3. The calling
  // thread is one of them, so the pool's loop starts from 1.
  const int threads = std::clamp(options.jobs > 0 ? options.jobs : cores, 1,
                                 std::max(1, static_cast<int>(jobs.size())));
  std::vector<std::thread> pool;
  for (int i = 1; i < threads; ++i) pool.emplace_back(work);
  work();
  for (auto& thread : pool) thread.join();
}

}  // namespace

RunReport RunStages(const std::vector<Stage>& stages, const Folders& folders,
                    const RunOptions& options) {
  RunReport report;
  std::vector<int> phases;
  for (const Stage& stage : stages) phases.push_back(stage.phase);
  std::sort(phases.begin(), phases.end());
  phases.erase(std::unique(phases.begin(), phases.end()), phases.end());
  for (const int phase : phases) {
    std::vector<const Stage*> members;
    for (const Stage& stage : stages) {
      if (stage.phase == phase) members.push_back(&stage);
    }
    RunPhase(members, folders, options, report);
  }
  return report;
}

}  // namespace geo::bake
