/*
 * Requests one permission per round and checks that this one alone is granted, even after the
 * preferences are saved and loaded again.
 */
#include "platform/device/permissions.h"

#include <gtest/gtest.h>

#include "platform/storage/preferences.h"
#include "support/scratch_folders.h"

namespace geo {
namespace {

constexpr Permission kAll[] = {Permission::Camera, Permission::PhoneState, Permission::WifiState,
                               Permission::ReadStorage};

TEST(Permissions, RefusedUntilRequestedThenRememberedAlone) {
  for (Permission requested : kAll) {
    SCOPED_TRACE(PermissionName(requested));
    // New folders in each round keep the previous round's grant from showing up in the refusal
    // check below.
    testing::ScratchFolders scratch;
    for (Permission each : kAll) EXPECT_FALSE(HasPermission(each));

    EXPECT_TRUE(RequestPermission(requested));
    Preferences::SaveIfChanged();
    Preferences::Load();  // as the next launch would
    for (Permission each : kAll) EXPECT_EQ(HasPermission(each), each == requested);
  }
}

}  // namespace
}  // namespace geo
