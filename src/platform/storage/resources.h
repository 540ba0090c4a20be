#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace geo {

// Resources are files under "<streaming assets>/Resources/", named by their path without the
// extension, as "Text/GuideJson" or "Audios/Sounds/BtnClick1", or with it where two files share a stem.

// The file's full path, trying .json .txt .png .jpg .webp .wav .ogg .mp3 .bin in that order;
// none when there is no such file.
// Refuses names that are absolute or climb out with "..".
std::optional<std::string> FindResource(std::string_view path);
std::optional<std::string> LoadResourceBytes(std::string_view path);
std::optional<std::string> LoadResourceText(std::string_view path);  // without a UTF-8 BOM

}  // namespace geo
