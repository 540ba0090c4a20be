#pragma once

#include "platform/storage/folders.h"

namespace geo {

// The desktop's usual places, each replaced by the same field of `overrides` where that is set:
//   persistent data: $XDG_DATA_HOME/geocourse, else ~/.local/share/geocourse
//   temporary cache: $XDG_CACHE_HOME/geocourse/tmp, else ~/.cache/geocourse/tmp
//   streaming assets: the folder "assets" beside the running program (build/assets)
// Makes no folder.
Folders DefaultFolders(const Folders& overrides = {});

// The user's home folder, from $HOME or else the user database.
std::string HomeFolder();

// An XDG base folder: the variable when it holds an absolute path, else the home-relative
// fallback, as in "XDG_DATA_HOME", ".local/share".
std::string XdgFolder(const char* variable, const char* home_fallback);

}  // namespace geo
