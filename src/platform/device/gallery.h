#pragma once

#include <string>
#include <vector>

// The pictures that the user already has, for the app to offer as a phone's gallery would.
namespace geo {

// $XDG_PICTURES_DIR, else the pictures folder named in the desktop's user-dirs.dirs, else
// ~/Pictures. It may not exist.
std::string PicturesFolder();

// The full paths of the PNG, JPEG and WebP files directly in that folder, sorted by name; empty
// when there is no such folder.
std::vector<std::string> GalleryPictures();

}  // namespace geo
