/*
 * Fills a program's variables from the command line and then from a JSON settings file. The Add
 * methods register each variable with CLI11 and also record it in the parser's entries, which the
 * settings reader searches by name. Parse runs the command line first, so that a file value is
 * applied only where no argument was given. Options must therefore be added, and a default
 * settings file named, before Parse; the variables' own values serve as defaults and must outlive
 * that call.
 */
#include "platform/base/options.h"

#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <cstdio>
#include <limits>
#include <variant>
#include <vector>

#include "platform/base/json.h"
#include "platform/storage/files.h"

namespace geo {

// Keeps CLI11 out of the header. The app owns the option objects, so the bare pointers in entries
// stay good as long as the parser lives.
struct Options::Parser {
  struct Entry {
    std::string name;
    std::variant<std::string*, int*, bool*> value;
    CLI::Option* option = nullptr;
  };

  CLI::App app;
  std::string program;
  std::string settings_file, default_settings_file;
  std::vector<Entry> entries;

  Parser(std::string name, const std::string& about) : app(about, name), program(std::move(name)) {
    // Not recorded in entries, so a "settings" key inside a file counts as unknown and one file
    // cannot lead to another.
    app.add_option("--settings", settings_file,
                   "read options from this JSON file; the command line wins")
        ->type_name("FILE");
  }

  Failure Fail(std::string_view message) const {
    return Failure{fmt::format("{}: {} (see --help)", program, message)};
  }

  Result<void> Apply(const Entry& entry, const Json& value, const std::string& file) const;
  Result<void> ReadSettings(const std::string& file, bool must_exist) const;
};

namespace {

constexpr auto kLastWins = CLI::MultiOptionPolicy::TakeLast;  // as most programs do

std::string Flagged(const std::string& name) { return "--" + name; }

std::string Joined(const std::vector<std::string>& words) {
  std::string line;
  for (const std::string& word : words) line += (line.empty() ? "" : " ") + word;
  return line;
}

}  // namespace

// Writes through the pointer kind the entry holds, and only when the JSON type matches: "5" in
// quotes is refused for an int.
Result<void> Options::Parser::Apply(const Entry& entry, const Json& value,
                                    const std::string& file) const {
  const auto wrong = [&](std::string_view kind) {
    return Fail(fmt::format("in {}, \"{}\" should be {}", file, entry.name, kind));
  };
  if (auto* text = std::get_if<std::string*>(&entry.value)) {
    if (!value.is_string()) return wrong("a string");
    **text = value.get<std::string>();
  } else if (auto* number = std::get_if<int*>(&entry.value)) {
    using Limits = std::numeric_limits<int>;
    // The range is checked as a double before narrowing to int, so 5000000000 is refused and not
    // wrapped. 3.0 is refused as well, since JSON stores it as a floating-point number.
    if (!value.is_number_integer() || value.get<double>() < Limits::min() ||
        value.get<double>() > Limits::max()) {
      return wrong("a whole number");
    }
    **number = value.get<int>();
  } else if (auto* flag = std::get_if<bool*>(&entry.value)) {
    if (!value.is_boolean()) return wrong("true or false");
    **flag = value.get<bool>();
  }
  return {};
}

// A missing file is fine unless must_exist is set; one that exists but cannot be read or parsed is
// a failure either way. Reading stops at the first bad key, with the keys before it already
// applied.
Result<void> Options::Parser::ReadSettings(const std::string& file, bool must_exist) const {
  if (!must_exist && !FileExists(file)) return {};
  const auto text = ReadFile(file);
  if (!text) return Fail(text.error());
  const auto json = ParseJson(*text);
  if (!json) return Fail(fmt::format("settings file {}: {}", file, json.error()));
  if (!json->is_object()) return Fail(fmt::format("settings file {} is not a JSON object", file));
  for (const auto& [key, value] : json->items()) {
    const auto found = std::ranges::find(entries, key, &Entry::name);
    if (found == entries.end()) {
      return Fail(fmt::format("settings file {} has an unknown option \"{}\"", file, key));
    }
    // count() is how often the option appeared in the arguments, so even a value equal to the
    // default, if typed, beats the file.
    if (found->option->count() > 0) continue;  // given on the command line
    if (auto applied = Apply(*found, value, file); !applied) return applied;
  }
  return {};
}

Options::Options(std::string program, std::string about)
    : parser_(std::make_unique<Parser>(std::move(program), about)) {}

Options::~Options() = default;

void Options::AddString(std::string name, std::string* value, std::string help,
                        std::string value_name) {
  CLI::Option* option = parser_->app.add_option(Flagged(name), *value, std::move(help));
  // The default shown in the help is captured here, so the variable needs its value before it is
  // registered.
  option->type_name(std::move(value_name))->capture_default_str()->multi_option_policy(kLastWins);
  parser_->entries.push_back({std::move(name), value, option});
}

void Options::AddInt(std::string name, int* value, std::string help) {
  CLI::Option* option = parser_->app.add_option(Flagged(name), *value, std::move(help));
  option->type_name("N")->capture_default_str()->multi_option_policy(kLastWins);
  parser_->entries.push_back({std::move(name), value, option});
}

void Options::AddFlag(std::string name, bool* value, std::string help) {
  CLI::Option* option = parser_->app.add_flag(Flagged(name), *value, std::move(help));
  parser_->entries.push_back({std::move(name), value, option});
}

void Options::SetDefaultSettingsFile(std::string path) {
  parser_->default_settings_file = std::move(path);
}

Result<Parsed> Options::Parse(int argc, const char* const* argv) {
  try {
    // CLI11 reports through exceptions. Help and stray arguments derive from ParseError too, so
    // their handlers must stand before the general one.
    parser_->app.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    std::fputs(Usage().c_str(), stdout);
    return Parsed::Exit;
  } catch (const CLI::ExtrasError&) {
    return parser_->Fail("unknown option or stray argument: " + Joined(parser_->app.remaining()));
  } catch (const CLI::ParseError& error) {
    return parser_->Fail(error.what());
  }
  // A file named with --settings replaces the default one and must exist, while the default may be
  // absent.
  const bool is_given = !parser_->settings_file.empty();
  const std::string& file = is_given ? parser_->settings_file : parser_->default_settings_file;
  if (!file.empty()) {
    if (auto read = parser_->ReadSettings(file, is_given); !read) return Failure{read.error()};
  }
  return Parsed::Run;
}

std::string Options::Usage() const { return parser_->app.help(); }

// Gives 0 for both Run and Exit, so asking for help counts as success; a failure is printed to
// standard error and gives 2.
int ExitCodeOf(const Result<Parsed>& parsed) {
  if (parsed) return 0;
  std::fprintf(stderr, "%s\n", parsed.error().c_str());
  return 2;
}

}  // namespace geo
