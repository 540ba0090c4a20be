/*
 * Runs two small copying stages through RunStages over and over on one scratch folder and compares
 * the RunReport of each pass. What a pass leaves in the out folder decides what the next one may
 * skip, so the order of the Run() calls within a test matters. Between passes a test changes one
 * thing, such as an input's time, a stage's version or an output, and expects just the affected
 * task to run. The last test builds its own stages to check that planning waits for earlier
 * phases.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <filesystem>

#include "bake/files.h"
#include "bake/runner.h"
#include "scratch_folder.h"

namespace geo::bake {
namespace {

// Two stages, each copying one input file to one output, counting its runs.
class RunnerTest : public testing::Test {
 protected:
  void SetUp() override {
    folders_ = {.packages = scratch_ / "packages",
                .content = scratch_ / "content",
                .out = scratch_ / "out"};
    scratch_.Write("content/a.txt", "a");
    scratch_.Write("content/b.txt", "b");
  }

  Stage Copying(const std::string& name, int version = 1) {
    // The stage outlives this call, so the name is captured by value; `this` is captured to reach
    // fail_.
    return {.name = name, .version = version, .plan = [this, name](const Folders& folders) {
              const std::string input = folders.Content(name + ".txt");
              const std::string output = folders.out + "/" + name + ".out";
              return Result<std::vector<Task>>(std::vector<Task>{{
                  .name = name,
                  .inputs = {input},
                  .outputs = {output},
                  .run = [this, input, output]() -> Result<> {
                    // Read when the task runs, not when it is planned, so a test can set fail_
                    // between passes. It returns before the write, so a failed task makes no
                    // output.
                    if (fail_) return Failure{input + ": broken"};
                    auto text = ReadFile(input);
                    return WriteFile(output, *text);
                  },
              }});
            }};
  }

  RunReport Run(int version_of_b = 1) {
    return RunStages({Copying("a"), Copying("b", version_of_b)}, folders_, {.jobs = 2});
  }

  void Touch(const std::string& name) {
    const auto path = scratch_ / name;
    // Moves the time on from the file's own, not from the clock, so it surely differs even where
    // file times are kept in whole seconds. Text and size stay the same.
    std::filesystem::last_write_time(
        path, std::filesystem::last_write_time(path) + std::chrono::seconds(2));
  }

  ScratchFolder scratch_;
  Folders folders_;
  bool fail_ = false;
};

TEST_F(RunnerTest, SecondRunDoesNothing) {
  EXPECT_EQ(Run().ran, 2);
  const RunReport again = Run();
  EXPECT_EQ(again.ran, 0);
  EXPECT_EQ(again.skipped, 2);
  EXPECT_TRUE(again.failures.empty());
}

TEST_F(RunnerTest, TouchedInputRerunsOnlyItsStage) {
  (void)Run();
  Touch("content/a.txt");
  // Names in ran_tasks are "stage/task"; Copying gives both the same name, hence "a/a".
  EXPECT_EQ(Run().ran_tasks, std::vector<std::string>{"a/a"});
  scratch_.Write("content/b.txt", "longer");  // a new size, in the same second
  EXPECT_EQ(Run().ran_tasks, std::vector<std::string>{"b/b"});
}

TEST_F(RunnerTest, NewVersionOrMissingOutputRerunsTheStage) {
  (void)Run();
  EXPECT_EQ(Run(2).ran_tasks, std::vector<std::string>{"b/b"});
  std::filesystem::remove(folders_.out + "/a.out");
  // Version 2 again, the one b last ran with, so the missing a.out is the only reason left for a
  // task to run.
  EXPECT_EQ(Run(2).ran_tasks, std::vector<std::string>{"a/a"});
}

TEST_F(RunnerTest, FailedTaskIsReportedAndRunsAgain) {
  fail_ = true;
  const RunReport failed = Run();
  // One failure must not hide the other. It is an ASSERT because failures[0] is read below.
  ASSERT_EQ(failed.failures.size(), 2u);
  // Tasks run in parallel: either may fail first.
  EXPECT_TRUE(std::any_of(failed.failures.begin(), failed.failures.end(), [](auto& failure) {
    return failure.find("a.txt: broken") != std::string::npos;
  })) << failed.failures[0];
  fail_ = false;
  // Neither input changed since the failed pass, yet both tasks run: a failure must not count as
  // done.
  EXPECT_EQ(Run().ran, 2);
}

// A later phase is planned after the earlier ones ran, so it can list and pack their outputs,
// whatever order the stages are given in.
TEST_F(RunnerTest, LaterPhasePlansOverEarlierOutputs) {
  Stage packing{.name = "pack", .phase = 1, .plan = [](const Folders& folders) {
                  const std::string input = folders.out + "/a.out";
                  std::vector<Task> tasks;
                  // Planned too early, this would find no a.out and give no task, and the count of
                  // two below would fail.
                  if (FileExists(input)) {
                    tasks.push_back({.name = "pack",
                                     .inputs = {input},
                                     .outputs = {folders.out + "/packed"},
                                     .run = [input, folders]() -> Result<> {
                                       // Holds copies of input and folders, since the task runs
                                       // after the plan call has returned.
                                       return WriteFile(folders.out + "/packed", *ReadFile(input));
                                     }});
                  }
                  return Result<std::vector<Task>>(tasks);
                }};
  // The later phase is given first on purpose, so the order of the list cannot make the test pass.
  const RunReport report = RunStages({packing, Copying("a")}, folders_, {.jobs = 2});
  EXPECT_TRUE(report.failures.empty());
  ASSERT_EQ(report.ran_tasks.size(), 2u);
  EXPECT_EQ(report.ran_tasks.back(), "pack/pack");
  EXPECT_EQ(*ReadFile(folders_.out + "/packed"), "a");
}

}  // namespace
}  // namespace geo::bake
