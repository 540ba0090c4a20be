/*
 * Checks how Options turns a command line and a JSON settings file into values in bound variables.
 * Most tests go through ParseLine, which binds three options to a new Settings, parses, and hands
 * back both the result and the settings. The cases show the order of precedence: the command line
 * beats the file, and the file beats the defaults. Refusals must come as a single line of text.
 */
#include "platform/base/options.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/scratch_folders.h"

namespace geo {
namespace {

// These initial values are the defaults: an option named in neither the command line nor the file
// leaves its field as it is here.
struct Settings {
  std::string api = "http://127.0.0.1:8080";
  int port = 8080;
  bool fullscreen = false;
};

struct Outcome {
  Result<Parsed> parsed;
  Settings settings;
};

// The arguments leave out the program name, which is put in front here as argv[0]. An empty
// default_file means that no default settings file is set.
Outcome ParseLine(std::vector<const char*> arguments, const std::string& default_file = {}) {
  Settings settings;
  Options options("geocourse", "Geography for pupils.");
  options.AddString("api", &settings.api, "the API's address", "URL");
  options.AddInt("port", &settings.port, "port to listen on");
  options.AddFlag("fullscreen", &settings.fullscreen, "fill the screen");
  if (!default_file.empty()) options.SetDefaultSettingsFile(default_file);
  arguments.insert(arguments.begin(), "geocourse");
  // Parse writes through the pointers given above, so it has to run before the settings are copied
  // into the outcome.
  auto parsed = options.Parse(static_cast<int>(arguments.size()), arguments.data());
  return {std::move(parsed), settings};
}

TEST(Options, ReadsGoodCommandLines) {
  // Each case lists all three settings, so it also shows that options not given stay at their
  // defaults. -1 is read as the port's value although it starts with a dash, and an empty string
  // counts as a value for --api.
  const struct {
    std::vector<const char*> line;
    std::string api;
    int port;
    bool fullscreen;
  } cases[] = {
      {{}, "http://127.0.0.1:8080", 8080, false},
      {{"--api", "http://[::1]:9"}, "http://[::1]:9", 8080, false},
      {{"--api=http://a", "--port", "-1", "--fullscreen"}, "http://a", -1, true},
      {{"--port=65535", "--port", "80"}, "http://127.0.0.1:8080", 80, false},  // the last wins
      {{"--api", ""}, "", 8080, false},
  };
  for (const auto& test : cases) {
    const auto outcome = ParseLine(test.line);
    ASSERT_TRUE(outcome.parsed) << outcome.parsed.error();
    EXPECT_EQ(*outcome.parsed, Parsed::Run);
    EXPECT_EQ(outcome.settings.api, test.api);
    EXPECT_EQ(outcome.settings.port, test.port);
    EXPECT_EQ(outcome.settings.fullscreen, test.fullscreen);
  }
}

TEST(Options, RefusesBadCommandLinesInOneLine) {
  // 99999999999 is all digits but does not fit an int, whose largest value is 2147483647 at 32
  // bits.
  const std::vector<std::vector<const char*>> cases = {
      {"--colour", "red"},
      {"--port", "eighty"},
      {"--port", "99999999999"},
      {"--port"},
      {"--api"},
      {"stray"},
      {"-x"},
      {"--fullscreen=maybe"},
      {"--settings"},
      {"--settings", "/no/such/settings.json"},
  };
  for (const auto& line : cases) {
    SCOPED_TRACE(line.front());
    const auto outcome = ParseLine(line);
    // Stops the test here if parsing succeeded, since there would be no error to read below.
    ASSERT_FALSE(outcome.parsed);
    const std::string& error = outcome.parsed.error();
    EXPECT_TRUE(error.starts_with("geocourse: ")) << error;
    EXPECT_EQ(error.find('\n'), std::string::npos) << error;
    EXPECT_EQ(ExitCodeOf(outcome.parsed), 2);
  }
}

TEST(Options, HelpShowsEveryOptionAndAsksToExit) {
  const auto outcome = ParseLine({"--help"});
  ASSERT_TRUE(outcome.parsed);
  // Asking for help is a success that tells the caller not to go on, hence exit code 0 where a
  // refusal gives 2.
  EXPECT_EQ(*outcome.parsed, Parsed::Exit);
  EXPECT_EQ(ExitCodeOf(outcome.parsed), 0);

  Settings settings;
  Options options("geocourse-server", "Serves.");
  options.AddInt("port", &settings.port, "port to listen on");
  const std::string usage = options.Usage();
  // Only port was added, so --settings and --help come from Options itself, and 8080 from the
  // variable bound to port.
  for (const char* part : {"geocourse-server", "--port", "8080", "--settings", "--help"}) {
    EXPECT_NE(usage.find(part), std::string::npos) << part << " missing from\n" << usage;
  }
}

TEST(Options, TheSettingsFileFillsWhatTheCommandLineLeaves) {
  testing::ScratchFolders scratch;
  scratch.Put("settings.json", R"({"api": "http://10.0.0.1", "port": 81, "fullscreen": true})");
  const std::string file = scratch.Path("settings.json");

  const auto from_file = ParseLine({"--settings", file.c_str()});
  ASSERT_TRUE(from_file.parsed) << from_file.parsed.error();
  EXPECT_EQ(from_file.settings.api, "http://10.0.0.1");
  EXPECT_EQ(from_file.settings.port, 81);
  EXPECT_TRUE(from_file.settings.fullscreen);

  const auto overridden = ParseLine({"--port", "82", "--api=x"}, file);  // the default file
  ASSERT_TRUE(overridden.parsed) << overridden.parsed.error();
  EXPECT_EQ(overridden.settings.api, "x");
  EXPECT_EQ(overridden.settings.port, 82);
  EXPECT_TRUE(overridden.settings.fullscreen);

  // Only a default file may be absent: one named with --settings must exist.
  EXPECT_TRUE(ParseLine({}, scratch.Path("absent.json")).parsed) << "a default file is optional";
}

TEST(Options, RefusesBadSettingsFilesInOneLine) {
  // Values are not converted between types: "81" in quotes is no port and 1 is no flag. 1e12 is
  // whole but too large for a 32-bit int, and gets the same message as 8.5.
  const struct {
    const char* text;
    const char* says;
  } cases[] = {
      {R"({"api": "x",)", "broken"},          {R"(["api"])", "not a JSON object"},
      {R"({"colour": "red"})", "\"colour\""}, {R"({"port": "81"})", "whole number"},
      {R"({"port": 8.5})", "whole number"},   {R"({"port": 1e12})", "whole number"},
      {R"({"api": 5})", "a string"},          {R"({"fullscreen": 1})", "true or false"},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.text);
    testing::ScratchFolders scratch;
    scratch.Put("settings.json", test.text);
    // Being optional does not excuse a default file that exists but is bad.
    const auto outcome = ParseLine({}, scratch.Path("settings.json"));
    ASSERT_FALSE(outcome.parsed);
    EXPECT_NE(outcome.parsed.error().find(test.says), std::string::npos) << outcome.parsed.error();
    EXPECT_NE(outcome.parsed.error().find("settings.json"), std::string::npos);
    EXPECT_EQ(outcome.parsed.error().find('\n'), std::string::npos);
  }
}

}  // namespace
}  // namespace geo
