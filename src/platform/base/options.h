#pragma once

#include <memory>
#include <string>

#include "platform/base/result.h"

namespace geo {

// What main does once the options are read.
enum class Parsed {
  Run,   // the variables hold the options
  Exit,  // --help printed the usage: exit with 0
};

// The command line of our programs, as "--name VALUE" and "--flag", and a settings file with the
// same names, such as {"api": "http://127.0.0.1:8080", "fullscreen": true}, read from
// --settings FILE. The command line wins over the file, and the file over the variables' values.
//
//   Options options("geocourse-server", "Serves the API, the content and the quiz rooms.");
//   options.AddInt("port", &settings.port, "port of the API and the content host");
//   const auto parsed = options.Parse(argc, argv);
//   if (!parsed || *parsed == Parsed::Exit) return ExitCodeOf(parsed);
class Options {
 public:
  Options(std::string program, std::string about);
  ~Options();
  Options(const Options&) = delete;
  Options& operator=(const Options&) = delete;

  // The variable must outlive Parse; its value before Parse is the default shown in the usage.
  void AddString(std::string name, std::string* value, std::string help,
                 std::string value_name = "TEXT");
  void AddInt(std::string name, int* value, std::string help);
  void AddFlag(std::string name, bool* value, std::string help);

  // Read when --settings is not given, if it exists.
  void SetDefaultSettingsFile(std::string path);

  // Prints the usage to standard output for --help. A failure is one line, naming the program.
  Result<Parsed> Parse(int argc, const char* const* argv);
  std::string Usage() const;

 private:
  struct Parser;
  std::unique_ptr<Parser> parser_;
};

// For main: 0 after --help; otherwise prints the failure to standard error and gives 2.
int ExitCodeOf(const Result<Parsed>& parsed);

}  // namespace geo
