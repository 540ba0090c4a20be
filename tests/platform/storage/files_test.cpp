/*
 * Runs the file functions against real scratch folders: whole-file writes, reads, listings,
 * appends and the check for a writable folder. Failures are tested as well, with paths that are
 * missing, that name a folder or that lead through a plain file. The last test kills a child
 * process in the midst of its writes, to show that a save swaps one whole version for another.
 */
#include "platform/storage/files.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "support/scratch_folders.h"

namespace geo {
namespace {

using testing::ScratchFolders;

// A folder that cannot be listed fails the test here, so a bad path does not pass for an empty
// folder.
std::vector<std::string> NamesIn(const std::string& folder) {
  std::vector<std::string> names;
  const auto entries = ListFolder(folder);
  EXPECT_TRUE(entries) << entries.error();
  if (entries) {
    for (const FolderEntry& entry : *entries) names.push_back(entry.name);
  }
  return names;
}

TEST(Files, WritesReplacesAndReadsBackEveryByte) {
  ScratchFolders scratch;
  const std::string file = scratch.Path("a/b/c.bin");
  // The length is given because a C string would end at the zero after "zero". The 14 bytes
  // include a byte that is not valid UTF-8, a three-byte character and the literal's closing zero.
  const std::string bytes("zero\0one\xff\n二", 14);

  // The folders a and b do not exist yet; the write has to make them.
  ASSERT_TRUE(WriteFileAtomic(file, "old"));
  ASSERT_TRUE(WriteFileAtomic(file, bytes));

  const auto read = ReadFile(file);
  ASSERT_TRUE(read) << read.error();
  EXPECT_EQ(*read, bytes);
  EXPECT_EQ(NamesIn(scratch.Path("a/b")), std::vector<std::string>{"c.bin"}) << "scratch file left";
}

TEST(Files, FailuresNameThePath) {
  ScratchFolders scratch;
  scratch.Put("plain", "x");
  const std::string missing = scratch.Path("missing.json"), folder = scratch.root();
  // plain is a file, so no folder or file can be made beneath it.
  const std::string below_file = scratch.Path("plain/inside");

  EXPECT_NE(ReadFile(missing).error().find(missing), std::string::npos);
  EXPECT_FALSE(ReadFile(folder));
  EXPECT_FALSE(WriteFileAtomic(below_file, "x"));
  EXPECT_FALSE(MakeFolders(below_file));
  EXPECT_FALSE(ListFolder(missing));
  EXPECT_FALSE(RenameFile(missing, folder + "/other"));
  EXPECT_TRUE(RemoveFile(missing)) << "a missing file is already removed";
}

TEST(Files, ListsSortedWithFolders) {
  ScratchFolders scratch;
  // The system lists a folder in no fixed order, so the sorting checked below has to come from
  // ListFolder.
  scratch.Put("list/b.txt", "");
  scratch.Put("list/a/inner.txt", "");
  scratch.Put("list/c.txt", "");

  const auto entries = ListFolder(scratch.Path("list"));
  ASSERT_TRUE(entries) << entries.error();
  ASSERT_EQ(entries->size(), 3u);
  EXPECT_EQ((*entries)[0].name, "a");
  EXPECT_TRUE((*entries)[0].is_folder);
  EXPECT_EQ((*entries)[2].name, "c.txt");
  EXPECT_FALSE((*entries)[2].is_folder);
  EXPECT_TRUE(FolderExists(scratch.Path("list/a")));
  EXPECT_FALSE(FileExists(scratch.Path("list/a")));
}

TEST(Files, AppendsToTheEnd) {
  ScratchFolders scratch;
  const std::string log = scratch.Path("logs/events.jsonl");
  ASSERT_TRUE(AppendToFile(log, "one\n"));
  ASSERT_TRUE(AppendToFile(log, "two\n"));
  EXPECT_EQ(*ReadFile(log), "one\ntwo\n");
}

TEST(Files, ChecksThatAFolderIsWritable) {
  ScratchFolders scratch;
  scratch.Put("plain", "x");

  // The folder does not exist beforehand; the check makes it and leaves it empty.
  EXPECT_TRUE(CheckWritable(scratch.Path("new/data")));
  EXPECT_TRUE(NamesIn(scratch.Path("new/data")).empty()) << "the probe file stays behind";
  // Even root cannot make a folder inside a plain file.
  EXPECT_FALSE(CheckWritable(scratch.Path("plain/data")));
}

// A child process rewrites the file over and over and is killed at a random moment: the file
// must then hold one of the two versions, whole.
TEST(Files, AKillDuringASaveLeavesOneWholeVersion) {
  ScratchFolders scratch;
  const std::string file = scratch.Path("record.json");
  // At 1 MiB a write lasts long enough to be caught midway, and neither a mixture nor a shortened
  // file can equal a string of one letter at full length.
  const std::string first(1 << 20, 'a'), second(1 << 20, 'b');
  ASSERT_TRUE(WriteFileAtomic(file, first));

  for (int round = 0; round < 12; ++round) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // Has no end but the kill, so the child never returns into the test framework.
      for (int i = 0;; ++i) (void)WriteFileAtomic(file, i % 2 ? first : second);
    }
    // Grows from 5 ms to 5 + 11 * 3 = 38 ms, so that the kills fall at different points of a
    // write.
    std::this_thread::sleep_for(std::chrono::milliseconds(5 + round * 3));
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);

    // The child has been waited for, so nothing writes the file while it is read.
    const auto read = ReadFile(file);
    ASSERT_TRUE(read) << read.error();
    ASSERT_TRUE(*read == first || *read == second) << "round " << round << ": " << read->size();
  }
}

}  // namespace
}  // namespace geo
