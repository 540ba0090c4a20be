#pragma once

#include <optional>
#include <string>
#include <string_view>

// The key-value preference store, kept as one file in the persistent-data folder. Changes are
// saved before the next frame ends and when the app closes; a save writes a new file beside the
// old one and renames it into place. A damaged file is set aside and the store starts empty.
// Main thread only.
namespace geo::Preferences {

bool HasKey(std::string_view key);
std::optional<std::string> GetString(std::string_view key);
std::string GetString(std::string_view key, std::string fallback);
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
void SetString(std::string_view key, std::string value);
void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void DeleteKey(std::string_view key);
void DeleteAll();
void Save();  // at once

}  // namespace geo::Preferences
