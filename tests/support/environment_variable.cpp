/*
 * Saves, replaces and restores one environment variable, with an empty optional standing for an
 * unset one throughout.
 */
#include "support/environment_variable.h"

#include <cstdlib>

namespace geo::testing {
namespace {

void Put(const std::string& name, const std::optional<std::string>& value) {
  if (value) {
    ::setenv(name.c_str(), value->c_str(), 1);
  } else {
    ::unsetenv(name.c_str());
  }
}

}  // namespace

EnvironmentVariable::EnvironmentVariable(std::string name, std::optional<std::string> value)
    : name_(std::move(name)) {
  // Copied before Put, as setenv may invalidate what getenv points to.
  if (const char* old = std::getenv(name_.c_str())) old_ = old;
  Put(name_, value);
}

EnvironmentVariable::~EnvironmentVariable() { Put(name_, old_); }

}  // namespace geo::testing
