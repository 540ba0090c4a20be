/*
 * Keeps each permission as an integer preference, 1 for granted, under a key made from its name.
 */
#include "platform/device/permissions.h"

#include <string>

#include "platform/storage/preferences.h"

namespace geo {
namespace {

// Camera is kept as "permission.camera"; changing a name would lose the grants stored under the
// old key.
std::string KeyOf(Permission permission) {
  return "permission." + std::string(PermissionName(permission));
}

}  // namespace

std::string_view PermissionName(Permission permission) {
  switch (permission) {
    case Permission::Camera:
      return "camera";
    case Permission::PhoneState:
      return "phone_state";
    case Permission::WifiState:
      return "wifi_state";
    case Permission::ReadStorage:
      return "read_storage";
  }
  return "unknown";
}

// A stored value other than 1 counts as refused.
bool HasPermission(Permission permission) { return Preferences::GetInt(KeyOf(permission)) == 1; }

bool RequestPermission(Permission permission) {
  Preferences::SetInt(KeyOf(permission), 1);
  return true;
}

}  // namespace geo
