/*
 * Checks the command line inside the test process, then the built program as a child process. The
 * second test forks, runs ./geocourse-server from the current folder with its standard output on a
 * pipe, reads the addresses it prints, fetches a file over HTTP and ends it with SIGTERM. It gives
 * both ports as 0, so that no fixed port has to be free.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "platform/net/http.h"
#include "server/server_options.h"
#include "support/scratch_folders.h"

namespace geo {
namespace {

Result<Parsed> Parse(std::initializer_list<const char*> arguments, ServerOptions& options) {
  std::vector<const char*> argv{"geocourse-server"};
  argv.insert(argv.end(), arguments);
  return ParseServerOptions(static_cast<int>(argv.size()), argv.data(), options);
}

TEST(ServerOptions, ReadTheCommandLineAndRefuseBadValues) {
  ServerOptions options;
  ASSERT_TRUE(Parse({"--port", "0", "--quiz-port", "2300", "--data-dir", "d"}, options));
  EXPECT_EQ(options.port, 0);
  EXPECT_EQ(options.quiz_port, 2300);
  EXPECT_EQ(options.listen, "127.0.0.1");
  EXPECT_EQ(options.data_dir, "d");
  for (const auto& bad : {std::vector<const char*>{"--port", "70000"},
                          {"--quiz-port", "-1"},
                          {"--bogus"},
                          {"--port", "x"}}) {
    // Fresh options for each case, so nothing an earlier one set carries over.
    ServerOptions fresh;
    std::vector<const char*> argv{"geocourse-server"};
    argv.insert(argv.end(), bad.begin(), bad.end());
    const auto parsed = ParseServerOptions(static_cast<int>(argv.size()), argv.data(), fresh);
    EXPECT_FALSE(parsed) << bad[0];
    EXPECT_EQ(parsed.error().find('\n'), std::string::npos) << parsed.error();
  }
}

// The program as ./run starts it: it says where it listens, serves, and ends on SIGTERM.
TEST(ServerProgram, SaysItListensServesAndStopsOnTerm) {
  testing::ScratchFolders scratch;
  scratch.Put("site/hello.txt", "hello");
  int out[2];
  ASSERT_EQ(::pipe(out), 0);
  const std::string site = scratch.Path("site");
  const std::string data = scratch.Path("data");
  const pid_t child = ::fork();
  // Only the child runs this block. _exit is reached just when execl fails, and ends the child
  // without running the test process's exit handlers in it.
  if (child == 0) {
    ::dup2(out[1], STDOUT_FILENO);
    ::close(out[0]);
    ::execl("./geocourse-server", "geocourse-server", "--port", "0", "--quiz-port", "0", "--site",
            site.c_str(), "--data-dir", data.c_str(), nullptr);
    ::_exit(127);
  }
  ::close(out[1]);
  // The parent's write end is closed by now, so if the child ends without a word, fgets returns
  // null instead of waiting forever.
  FILE* lines = ::fdopen(out[0], "r");
  char line[256] = {};
  ASSERT_NE(std::fgets(line, sizeof line, lines), nullptr);
  const std::string said = line;
  ASSERT_TRUE(said.starts_with("listening on http://127.0.0.1:")) << said;
  // Drops the 13 characters of "listening on " and the final newline: of a 35-character line
  // ending in :8080, the 21 of the bare address are left.
  const std::string url = said.substr(13, said.size() - 14);
  EXPECT_EQ(HttpClient::Fetch({.url = url + "/hello.txt"}).body, "hello");
  // Then the quiz rooms' port, a free one for --quiz-port 0.
  ASSERT_NE(std::fgets(line, sizeof line, lines), nullptr);
  EXPECT_TRUE(std::string(line).starts_with("quiz rooms on 127.0.0.1:")) << line;
  EXPECT_FALSE(std::string(line).starts_with("quiz rooms on 127.0.0.1:0\n")) << line;

  ::kill(child, SIGTERM);
  int status = 0;
  ::waitpid(child, &status, 0);
  // Death by the signal itself would fail WIFEXITED, so the program has to handle SIGTERM and exit
  // with 0.
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  std::fclose(lines);
}

}  // namespace
}  // namespace geo
