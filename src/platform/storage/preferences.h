#pragma once

#include <optional>
#include <string>
#include <string_view>

// The key-value preference store, kept as one JSON file, "prefs.json", in the persistent-data
// folder. Changes are saved before the next frame ends and when the app closes; a save writes a
// new file beside the old one and renames it into place. A damaged file is set aside as
// "prefs.json.damaged" and the store starts empty. Without a persistent-data folder the store
// lives in memory only. Main thread only.
namespace geo::Preferences {

bool HasKey(std::string_view key);
std::optional<std::string> GetString(std::string_view key);
std::string GetString(std::string_view key, std::string fallback);
int GetInt(std::string_view key, int fallback = 0);        // only a value set as an integer
float GetFloat(std::string_view key, float fallback = 0);  // any number
void SetString(std::string_view key, std::string value);
void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void DeleteKey(std::string_view key);
void DeleteAll();

void Save();           // at once; a failure is logged
void SaveIfChanged();  // the frame loop calls it once a frame

// Reads the file of the current persistent-data folder, dropping unsaved changes. The first use
// does this by itself; the app calls it again only when it changes the folders.
void Load();

}  // namespace geo::Preferences
