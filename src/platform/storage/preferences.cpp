/*
 * Keeps settings as one JSON object in memory, loaded from prefs.json on first use and written
 * back whole. Setters and deletions only mark the store as changed; the disk is touched when a
 * save is called. The folders must be set before the first access, because an empty data folder
 * leaves the store in memory only. No lock guards the store, so its users must not overlap.
 */
#include "platform/storage/preferences.h"

#include "platform/base/json.h"
#include "platform/base/log.h"
#include "platform/storage/files.h"
#include "platform/storage/folders.h"

namespace geo::Preferences {
namespace {

struct Store {
  Json values = Json::object();
  std::string file;  // empty: kept in memory only
  bool is_loaded = false;
  bool is_changed = false;
};

Store& TheStore() {
  static Store store;
  return store;
}

// Load marks the store as loaded whatever it finds, so a missing or damaged file is not read again
// on each access.
Store& Loaded() {
  if (!TheStore().is_loaded) Load();
  return TheStore();
}

// The reference may lead into the store, so it is to be used before the next change.
const Json& ValueOf(std::string_view key) { return Member(Loaded().values, key); }

void Put(std::string_view key, Json value) {
  Store& store = Loaded();
  // A missing key gets a null slot here, which differs from the strings and numbers that the
  // setters put in.
  Json& slot = store.values[std::string(key)];
  // Setting the same value again does not mark a change, so it causes no write in SaveIfChanged.
  if (slot == value) return;
  slot = std::move(value);
  store.is_changed = true;
}

// Keeps the damaged file for a person to look at, out of the way of the next save.
void SetAside(const std::string& file, const std::string& reason) {
  const std::string aside = file + ".damaged";
  const auto moved = RenameFile(file, aside);
  Log::Warning("preferences {} are damaged ({}); {}, starting from the defaults", file, reason,
               moved ? "set aside as " + aside : moved.error());
}

// Every failure ends in an empty object, so the app can start without its preferences. Only a file
// whose content is bad is renamed; one that cannot be read stays in place.
Json ReadValues(const std::string& file) {
  if (!FileExists(file)) return Json::object();
  const auto text = ReadFile(file);
  if (!text) {
    Log::Warning("{}; starting from the default preferences", text.error());
    return Json::object();
  }
  auto json = ParseJson(*text);
  if (!json) {
    SetAside(file, json.error());
    return Json::object();
  }
  if (!json->is_object()) {
    SetAside(file, "not a JSON object");
    return Json::object();
  }
  return std::move(*json);
}

}  // namespace

// Calling it again drops unsaved changes and looks up the data folder anew.
void Load() {
  Store& store = TheStore();
  const std::string& folder = GetFolders().persistent_data;
  store.file = folder.empty() ? std::string() : folder + "/prefs.json";
  store.values = store.file.empty() ? Json::object() : ReadValues(store.file);
  store.is_loaded = true;
  store.is_changed = false;
}

// A null value in the file counts as no key.
bool HasKey(std::string_view key) { return !ValueOf(key).is_null(); }

std::optional<std::string> GetString(std::string_view key) {
  const Json& value = ValueOf(key);
  // Nothing is converted: a stored 5 is not handed out as "5".
  if (!value.is_string()) return std::nullopt;
  return value.get<std::string>();
}

std::string GetString(std::string_view key, std::string fallback) {
  return GetString(key).value_or(std::move(fallback));
}

int GetInt(std::string_view key, int fallback) {
  const Json& value = ValueOf(key);
  // A stored 2.5 or "3" is no integer and gives the fallback.
  if (!value.is_number_integer()) return fallback;
  return IntAt(Loaded().values, key, fallback);  // out of range gives the fallback
}

float GetFloat(std::string_view key, float fallback) {
  return static_cast<float>(NumberAt(Loaded().values, key, fallback));
}

void SetString(std::string_view key, std::string value) { Put(key, std::move(value)); }
void SetInt(std::string_view key, int value) { Put(key, value); }
void SetFloat(std::string_view key, float value) { Put(key, value); }

void DeleteKey(std::string_view key) {
  Store& store = Loaded();
  // erase returns how many entries went, so deleting an unknown key marks no change.
  if (store.values.erase(std::string(key)) > 0) store.is_changed = true;
}

void DeleteAll() {
  Store& store = Loaded();
  if (store.values.empty()) return;
  store.values = Json::object();
  store.is_changed = true;
}

void Save() {
  Store& store = Loaded();
  // A failed save is not retried every frame: the next change or the save at exit tries again.
  store.is_changed = false;
  if (store.file.empty()) return;
  // With `replace`, bytes that are not valid UTF-8 become the replacement character; the default
  // handler would throw and nothing would be saved.
  const std::string text = store.values.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
  if (auto written = WriteFileAtomic(store.file, text); !written) {
    Log::Warning("preferences not saved: {}", written.error());
  }
}

void SaveIfChanged() {
  // Looks at the store without loading it, since what was never loaded cannot have changed.
  if (TheStore().is_changed) Save();
}

}  // namespace geo::Preferences
