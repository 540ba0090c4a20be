#pragma once

#include <optional>
#include <string>

namespace geo::testing {

// Sets an environment variable, or unsets it for nullopt, and puts the old value back when it
// goes out of scope.
class EnvironmentVariable {
 public:
  EnvironmentVariable(std::string name, std::optional<std::string> value);
  ~EnvironmentVariable();
  EnvironmentVariable(const EnvironmentVariable&) = delete;
  EnvironmentVariable& operator=(const EnvironmentVariable&) = delete;

 private:
  std::string name_;
  std::optional<std::string> old_;
};

}  // namespace geo::testing
