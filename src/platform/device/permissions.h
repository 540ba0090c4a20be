#pragma once

#include <string_view>

// What the app must be allowed before it uses the camera, the network's state or the user's
// files. A desktop asks nobody: a permission is refused until the app requests it, then granted
// and remembered in the preferences across launches.
namespace geo {

enum class Permission { Camera, PhoneState, WifiState, ReadStorage };

bool HasPermission(Permission permission);

// Grants the permission and remembers it. Returns whether it is granted, as a phone's dialog would.
bool RequestPermission(Permission permission);

std::string_view PermissionName(Permission permission);  // "camera", "phone_state", …

}  // namespace geo
