/*
 * Finds the user's pictures folder and lists the picture files directly in it. PicturesFolder
 * tries the environment, then FromUserDirs, then a fixed name under the home folder;
 * GalleryPictures filters the entries with IsPictureName. A file is judged by its name, not by its
 * content.
 */
#include "platform/device/gallery.h"

#include <array>
#include <cstdlib>
#include <sstream>
#include <string_view>

#include "platform/storage/default_folders.h"
#include "platform/storage/files.h"

namespace geo {
namespace {

constexpr std::array<std::string_view, 4> kPictureExtensions = {".png", ".jpg", ".jpeg", ".webp"};

bool IsPictureName(std::string_view name) {
  if (name.starts_with('.')) return false;  // hidden files are not shown
  // Only the last extension counts: "a.png.txt" is no picture.
  const size_t dot = name.rfind('.');
  if (dot == std::string_view::npos) return false;
  std::string extension(name.substr(dot));
  // Lowers ASCII letters only, whatever the locale, so "IMG.JPG" matches ".jpg".
  for (char& c : extension) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  for (std::string_view known : kPictureExtensions) {
    if (extension == known) return true;
  }
  return false;
}

// A line of user-dirs.dirs reads XDG_PICTURES_DIR="$HOME/图片"; only $HOME is ever expanded.
std::string FromUserDirs() {
  const auto text = ReadFile(XdgFolder("XDG_CONFIG_HOME", ".config") + "/user-dirs.dirs");
  if (!text) return {};
  constexpr std::string_view kPrefix = "XDG_PICTURES_DIR=\"";
  std::istringstream lines(*text);
  for (std::string line; std::getline(lines, line);) {
    // A commented-out line starts with '#' and so fails the prefix test.
    if (!line.starts_with(kPrefix) || !line.ends_with('"')) continue;
    std::string value = line.substr(kPrefix.size(), line.size() - kPrefix.size() - 1);
    // Skips the five characters of $HOME and keeps the slash after them.
    if (value.starts_with("$HOME")) return HomeFolder() + value.substr(5);
    // A relative path is passed over, and the search goes on with the next line.
    if (value.starts_with('/')) return value;
  }
  return {};
}

}  // namespace

std::string PicturesFolder() {
  // An empty or relative value is ignored, and the next source is tried.
  if (const char* folder = std::getenv("XDG_PICTURES_DIR"); folder && folder[0] == '/') {
    return folder;
  }
  if (std::string folder = FromUserDirs(); !folder.empty()) return folder;
  return HomeFolder() + "/Pictures";
}

std::vector<std::string> GalleryPictures() {
  const std::string folder = PicturesFolder();
  std::vector<std::string> pictures;
  const auto entries = ListFolder(folder);
  if (!entries) return pictures;
  for (const FolderEntry& entry : *entries) {
    if (!entry.is_folder && IsPictureName(entry.name))
      pictures.push_back(folder + "/" + entry.name);
  }
  return pictures;
}

}  // namespace geo
