/*
 * Writes bundles and manifests into scratch folders and reads them back through the classes that
 * load them. One test follows three kinds of content through a full round trip and repeats the
 * write to compare hashes; the other checks what is refused, and that a refused write leaves no
 * file behind.
 */
#include "bake/bundle_writer.h"

#include <gtest/gtest.h>

#include "platform/base/digest.h"
#include "platform/storage/asset_bundle.h"
#include "platform/storage/files.h"
#include "support/scratch_folders.h"

namespace geo {
namespace {

// The sides differ and one pixel is half transparent, so swapped sides or lost alpha would show in
// the comparison.
Picture Checkers() {
  Picture picture(4, 3, Color::Hex(0x1A335E));
  picture.Set(1, 1, Color::Hex(0xFFC43D));
  picture.Set(3, 2, Color::Hex(0xF4F8FF, 0.5f));
  return picture;
}

// The text starts with a UTF-8 byte order mark. The length of 3 keeps the zero byte, at which a
// plain C string would end; the last asset is 5003 bytes long.
std::vector<BundleAsset> Assets() {
  return {{"title.txt", "\xEF\xBB\xBF地球"},
          {"image/earth.png", EncodePng(Checkers())},
          {"narration.bin", std::string(5000, 'a') + std::string("\0\1\2", 3)}};
}

TEST(BundleWriter, WritesABundleThatReadsBackInOrderWithTheSameHashEachTime) {
  testing::ScratchFolders scratch;
  const auto entry = WriteBundle(scratch.Path("bundles"), "globe/china", Assets(), {"shared"});
  ASSERT_TRUE(entry) << entry.error();
  const std::string file = scratch.Path("bundles/globe/china");
  EXPECT_EQ(entry->name, "globe/china");
  EXPECT_EQ(entry->dependencies, std::vector<std::string>{"shared"});
  EXPECT_EQ(entry->hash, *Md5FileHex(file));

  auto bundle = AssetBundle::Open(file);
  ASSERT_TRUE(bundle) << bundle.error();
  EXPECT_EQ(bundle->Names(),
            (std::vector<std::string>{"title.txt", "image/earth.png", "narration.bin"}));
  // Read as text, the asset loses its byte order mark; read as bytes, it keeps it. Assets are
  // found with or without their extension.
  EXPECT_EQ(*bundle->LoadText("title"), "地球");
  EXPECT_EQ(*bundle->LoadBytes("title.txt"), Assets()[0].bytes);  // the bytes as they were
  EXPECT_EQ(*bundle->LoadBytes("narration"), Assets()[2].bytes);
  const auto picture = bundle->LoadPicture("image/earth");
  ASSERT_TRUE(picture) << picture.error();
  EXPECT_EQ(picture->rgba, Checkers().rgba);
  const auto not_a_picture = bundle->LoadPicture("title");
  ASSERT_FALSE(not_a_picture);
  // The error has to name the bundle file, so that a failed load can be traced to it.
  EXPECT_NE(not_a_picture.error().find(file), std::string::npos) << not_a_picture.error();

  const auto again = WriteBundle(scratch.Path("bundles"), "globe/china", Assets(), {"shared"});
  ASSERT_TRUE(again);
  EXPECT_EQ(again->hash, entry->hash);  // so an incremental bake sees nothing new
}

TEST(BundleWriter, RefusesEmptyBundlesTwinNamesAndAManifestThatWouldNotRead) {
  testing::ScratchFolders scratch;
  EXPECT_FALSE(WriteBundle(scratch.root(), "empty", {}));
  EXPECT_FALSE(WriteBundle(scratch.root(), "twins", {{"a.txt", "1"}, {"a.txt", "2"}}));
  EXPECT_FALSE(FileExists(scratch.Path("twins")));

  BundleManifest manifest;
  manifest.Add(*WriteBundle(scratch.root(), "shared", {{"a.txt", "1"}}));
  // Its dependency, "shared", is in the manifest too, which is what lets this manifest be written.
  manifest.Add(*WriteBundle(scratch.root(), "globe", {{"b.txt", "2"}}, {"shared"}));
  ASSERT_TRUE(WriteManifest(scratch.Path("manifest.json"), manifest));
  const auto read = BundleManifest::Read(*ReadFile(scratch.Path("manifest.json")));
  ASSERT_TRUE(read) << read.error();
  EXPECT_EQ(read->bundles(), manifest.bundles());

  // Nothing in the manifest is called "missing", so this one entry makes the whole manifest
  // refused.
  manifest.Add({"maps", "0123", {"missing"}});
  EXPECT_FALSE(WriteManifest(scratch.Path("bad.json"), manifest));
  EXPECT_FALSE(FileExists(scratch.Path("bad.json")));
}

}  // namespace
}  // namespace geo
