/*
 * Checks that the device identifier is made once, kept in the data folder, and replaced when the
 * kept one is malformed.
 */
#include "platform/device/device_id.h"

#include <gtest/gtest.h>

#include "platform/storage/files.h"
#include "support/scratch_folders.h"

namespace geo {
namespace {

TEST(DeviceId, MadeOnceAndKept) {
  testing::ScratchFolders scratch;
  const std::string id = DeviceIdentifier();
  EXPECT_EQ(id.size(), 32u);
  EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos) << id;
  // Equal addresses show that both calls return a reference to the same string, not a copy.
  EXPECT_EQ(&DeviceIdentifier(), &DeviceIdentifier());
  EXPECT_EQ(*ReadFile(scratch.Path("data/device_id")), id + "\n");
  EXPECT_FALSE(DeviceModel().empty());
}

TEST(DeviceId, TheKeptOneIsUsedAndADamagedOneReplaced) {
  {
    testing::ScratchFolders scratch;
    scratch.Put("data/device_id", "0123456789abcdef0123456789abcdef\n");
    EXPECT_EQ(DeviceIdentifier(), "0123456789abcdef0123456789abcdef");
  }
  testing::ScratchFolders scratch;
  // The length is right, but the upper-case letters make it invalid.
  scratch.Put("data/device_id", "0123456789ABCDEF0123456789abcdef");
  const std::string id = DeviceIdentifier();
  EXPECT_NE(id, "0123456789ABCDEF0123456789abcdef");
  // The replacement must also be saved, or the next run would find the damaged one again.
  EXPECT_EQ(*ReadFile(scratch.Path("data/device_id")), id + "\n");
}

}  // namespace
}  // namespace geo
