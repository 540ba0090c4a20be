#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/result.h"

namespace geo::bake {

Result<std::string> ReadFile(const std::string& path);
// Writes beside the target and renames it into place, making the folders it needs.
Result<> WriteFile(const std::string& path, std::string_view bytes);
// Every regular file under `folder`, as paths relative to it, sorted; empty when it is absent.
std::vector<std::string> ListFiles(const std::string& folder);
bool FileExists(const std::string& path);
void MakeFolders(const std::string& folder);
std::string ParentFolder(const std::string& path);
std::string WithoutExtension(const std::string& path);

}  // namespace geo::bake
