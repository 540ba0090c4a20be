/*
 * Writes a bundle of three small assets to a scratch folder and reads it back: whole, damaged,
 * unloaded, and with pictures decoded on a worker thread. The fixture keeps the source assets
 * beside the bundle's path, so loaded bytes can be compared with written ones. PictureTaker polls
 * its pending picture from a routine once a frame, which lets the last test tell waiting over
 * frames from blocking one.
 */
#include "platform/storage/asset_bundle.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <thread>

#include "bake/bundle_writer.h"
#include "platform/scene/world.h"
#include "platform/storage/files.h"
#include "support/scratch_folders.h"

namespace geo {
namespace {

// Neighbouring pixels differ in both directions, so a shifted or flipped picture would not compare
// equal. Dividing by 63 and 31 makes the last column and row reach exactly 1.
Picture Gradient() {
  Picture picture(64, 32);
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 64; ++x) picture.Set(x, y, Color{x / 63.f, y / 31.f, 0.5f, 1});
  }
  return picture;
}

class AssetBundleTest : public ::testing::Test {
 protected:
  AssetBundleTest() {
    // broken.png has a picture's name but not its bytes: it is written like the others and fails
    // only when decoded.
    assets = {{"notes.txt", "北京是中国的首都。"},
              {"picture.png", EncodePng(Gradient())},
              {"broken.png", "not a picture at all"}};
    const auto written = WriteBundle(scratch.root(), "item", assets);
    EXPECT_TRUE(written) << written.error();
    file = scratch.Path("item");
  }

  testing::ScratchFolders scratch;
  std::vector<BundleAsset> assets;
  std::string file;
};

TEST_F(AssetBundleTest, EveryCutOrChangedByteFailsNamingTheFileOrReadsTrue) {
  const std::string good = *ReadFile(file);
  const std::string damaged = scratch.Path("damaged");
  // Gives true only if the bundle opens and each asset reads back as written. A failure at either
  // stage must name the damaged file, and a load that succeeds must give the right bytes.
  auto check = [&](const std::string& bytes, const std::string& what) {
    EXPECT_TRUE(WriteFileAtomic(damaged, bytes));
    auto bundle = AssetBundle::Open(damaged);
    if (!bundle) {
      EXPECT_NE(bundle.error().find(damaged), std::string::npos) << what << bundle.error();
      return false;
    }
    bool all_good = true;
    for (const BundleAsset& asset : assets) {
      const auto loaded = bundle->LoadBytes(asset.name);
      if (loaded) {
        EXPECT_EQ(*loaded, asset.bytes) << what << ": wrong bytes of " << asset.name;
      } else {
        EXPECT_NE(loaded.error().find(damaged), std::string::npos) << what << loaded.error();
      }
      all_good = all_good && loaded && *loaded == asset.bytes;
    }
    return all_good;
  };
  // Stops short of the full size, so each copy, from the empty file up, lacks at least one byte
  // and none may pass as whole.
  for (size_t length = 0; length < good.size(); ++length) {
    EXPECT_FALSE(check(good.substr(0, length), "cut at " + std::to_string(length)));
  }
  for (size_t at = 0; at < good.size(); ++at) {
    std::string changed = good;
    // XOR with a nonzero value alters the byte whatever it was. The answer of check is not used,
    // since a change that touches no asset may still read true; the expectations inside it do the
    // testing.
    changed[at] = static_cast<char>(changed[at] ^ 0x5A);
    check(changed, "changed at " + std::to_string(at));
  }

  const auto missing = AssetBundle::Open(scratch.Path("nowhere"));
  ASSERT_FALSE(missing);
  EXPECT_NE(missing.error().find(scratch.Path("nowhere")), std::string::npos);
}

TEST_F(AssetBundleTest, UnknownNamesAndUnloadedBundlesFailButLoadedAssetsStay) {
  auto bundle = AssetBundle::Open(file);
  ASSERT_TRUE(bundle) << bundle.error();
  EXPECT_FALSE(bundle->LoadBytes("Notes"));  // letter case counts
  EXPECT_FALSE(bundle->LoadBytes("notes.png"));
  // Loaded before Unload and compared after it: the text must not depend on the bundle staying
  // loaded.
  const auto text = bundle->LoadText("notes");
  ASSERT_TRUE(text);
  bundle->Unload();
  EXPECT_FALSE(bundle->loaded());
  const auto late = bundle->LoadText("notes");
  ASSERT_FALSE(late);
  EXPECT_NE(late.error().find("unloaded"), std::string::npos);
  EXPECT_EQ(*text, "北京是中国的首都。");
}

// Picks a picture from a bundle while the frames go on, as a lesson's info panel does.
struct PictureTaker : Component {
  AssetBundle* bundle = nullptr;
  std::string name;
  int frames_waited = 0;
  // Empty while waiting; afterwards it holds either a picture or an error.
  std::optional<Result<Picture>> taken;

  void OnBegin() override { StartRoutine(Take()); }
  Routine Take() {
    Pending<Picture> pending = bundle->LoadPictureAsync(name);
    while (!pending.done()) {
      ++frames_waited;
      // Hands the frame back and takes up the loop again in a later one, instead of blocking the
      // main thread.
      co_await NextFrame();
    }
    taken.emplace(std::move(pending.result()));
  }
};

TEST_F(AssetBundleTest, APictureDecodedOnTheWorkerArrivesInALaterFrame) {
  auto bundle = AssetBundle::Open(file);
  ASSERT_TRUE(bundle);
  // Keep the worker busy until the frames below have run, to show that none of them waits.
  std::promise<void> gate;
  // A std::future can only be moved; the shared one keeps the lambda copyable, as a std::function
  // would require.
  PostToWorker([opened = gate.get_future().share()] { opened.wait(); });

  World world;
  auto& good = world.activeScene().Create("good").Add<PictureTaker>();
  // Set before the world wakes and steps, as OnBegin starts the routine that uses both fields.
  good.bundle = &*bundle;
  good.name = "picture";
  auto& bad = world.activeScene().Create("bad").Add<PictureTaker>();
  bad.bundle = &*bundle;
  bad.name = "broken";
  world.WakePending();
  for (int i = 0; i < 3; ++i) world.Step(1 / 60.f);
  EXPECT_FALSE(good.taken);
  EXPECT_EQ(good.frames_waited, 3);  // from its first frame on, once a frame

  gate.set_value();
  // At most 2000 rounds of at least 1 ms, so a lost result fails the test instead of hanging it.
  for (int i = 0; i < 2000 && !(good.taken && bad.taken); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    world.Step(1 / 60.f);
  }
  ASSERT_TRUE(good.taken && *good.taken) << (good.taken ? good.taken->error() : "still waiting");
  EXPECT_EQ((*good.taken)->rgba, Gradient().rgba);
  ASSERT_TRUE(bad.taken);
  ASSERT_FALSE(*bad.taken);
  EXPECT_NE(bad.taken->error().find("broken"), std::string::npos) << bad.taken->error();
}

}  // namespace
}  // namespace geo
