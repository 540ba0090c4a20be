#include <gmock/gmock.h>

#include <chrono>
#include <string>
#include <thread>

#include "platform/render/mesh_shapes.h"
#include "platform/render/renderer.h"
#include "platform/render/texture.h"
#include "platform/render/texture_cache.h"
#include "render_fixture.h"
#include "support/scratch_folders.h"

namespace geo {
namespace {

// Level 0 is 16 x 64, each row its own shade of red over full green; the baked strip holds
// level 1 (8 x 32) at its left, each row its own shade of blue, and the smaller levels grey.
constexpr int kWidth0 = 16, kHeight0 = 64;

Color Level0Row(int row) { return {(4 * row + 3) / 255.f, 1, 0, 1}; }
Color Level1Row(int row) { return {0, 0, (8 * row + 7) / 255.f, 1}; }

Picture RowCoded(int width, int height, Color (*row_colour)(int)) {
  Picture picture(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) picture.Set(x, y, row_colour(y));
  }
  return picture;
}

Picture Level0() { return RowCoded(kWidth0, kHeight0, Level0Row); }

// Levels 1..6 side by side: 8 + 4 + 2 + 1 + 1 + 1 wide, 32 high.
Picture MipStrip() {
  Picture strip(17, 32, {0.5f, 0.5f, 0.5f, 1});
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 8; ++x) strip.Set(x, y, Level1Row(y));
  }
  return strip;
}

class TextureUploadTest : public RenderTest {
 protected:
  // Draws the texture at 1:1 for level 0 and at half size for level 1, unfiltered, and checks
  // every row of both: a band sent to the wrong rows, or from the wrong ones, shows here.
  void ExpectLevelsDrawn(const Texture& texture) {
    const CameraMatrices flat{.projection = Orthographic(0, kWidth, 0, kHeight, -1, 1)};
    const Mesh quad(Quad({1, 1}));
    renderer_->Clear(Color::Black());
    // Level 0 covers x 8..24, y 16..80; level 1 x 56..64, y 16..48.
    renderer_->Draw(quad, UnlitMaterial{.texture = &texture},
                    Compose({16, 48, 0}, kNoRotation, Vec3(kWidth0, kHeight0, 1)), flat,
                    {.cull = CullMode::None});
    renderer_->Draw(quad, UnlitMaterial{.texture = &texture},
                    Compose({60, 32, 0}, kNoRotation, Vec3(kWidth0 / 2, kHeight0 / 2, 1)), flat,
                    {.cull = CullMode::None});
    const Picture shot = renderer_->ReadPixels();
    constexpr float kByte = 1.5f / 255;
    for (int row = 0; row < kHeight0; ++row) {
      EXPECT_THAT(PixelAt(shot, 16, 79 - row), IsColor(Level0Row(row), kByte)) << "level 0 " << row;
    }
    for (int row = 0; row < kHeight0 / 2; ++row) {
      EXPECT_THAT(PixelAt(shot, 60, 47 - row), IsColor(Level1Row(row), kByte)) << "level 1 " << row;
    }
  }

  static constexpr TextureOptions kUnfiltered{.linear = false};
  // Ten rows of level 0 a call: level 0 takes 7 calls, and its last band spills into level 1.
  static constexpr size_t kBudget = kWidth0 * 4 * 10;
  static constexpr size_t kAllBytes = (16 * 64 + 8 * 32 + 4 * 16 + 2 * 8 + 4 + 2 + 1) * 4;
};

TEST_F(TextureUploadTest, BandsFillEveryLevelInPlace) {
  auto upload = TextureUpload::Start(Level0(), MipStrip(), kUnfiltered);
  ASSERT_TRUE(upload) << upload.error();
  size_t sent = 0;
  int calls = 0;
  while (!upload->done()) {
    const size_t now = upload->Continue(kBudget);
    ASSERT_GT(now, 0u);
    EXPECT_LE(now, kBudget + kWidth0 * 4) << "a band is about the budget";
    sent += now;
    ++calls;
  }
  EXPECT_EQ(sent, kAllBytes);
  EXPECT_EQ(calls, static_cast<int>((kAllBytes + kBudget - 1) / kBudget));
  EXPECT_EQ(upload->Continue(kBudget), 0u);
  ExpectLevelsDrawn(upload->Take());

  // The baked strip must hold every level; one call with no limit does the same as bands.
  EXPECT_FALSE(TextureUpload::Start(Level0(), Picture(10, 32), kUnfiltered));
  auto whole = Texture::WithBakedMips(Level0(), MipStrip(), kUnfiltered);
  ASSERT_TRUE(whole) << whole.error();
  ExpectLevelsDrawn(*whole);
}

// A resource picture reads as none until the last band is up, then draws whole; waiting
// uploads everything in one call.
TEST_F(TextureUploadTest, CacheShowsAPictureOnlyOnceAllOfItIsUp) {
  testing::ScratchFolders folders;
  folders.Put("assets/Resources/Textures/Rows.png", EncodePng(Level0()));
  folders.Put("assets/Resources/Textures/Rows.mips.png", EncodePng(MipStrip()));
  folders.Put("assets/Resources/Textures/Other.png", EncodePng(Level0()));
  TextureCache cache;
  cache.SetUploadBudget(kBudget);

  ASSERT_EQ(cache.FromPath("Textures/Rows"), nullptr);
  int calls = 0;
  const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (!cache.FinishLoads()) {
    ASSERT_EQ(cache.FromPath("Textures/Rows"), nullptr) << "after call " << calls;
    ASSERT_TRUE(cache.loading());
    ++calls;
    ASSERT_LT(std::chrono::steady_clock::now(), give_up) << "the upload never ends";
    std::this_thread::sleep_for(std::chrono::milliseconds(1));  // while it decodes
  }
  // The decode may take any number of calls, the upload at least one a band.
  EXPECT_GE(calls + 1, static_cast<int>((kAllBytes + kBudget - 1) / kBudget));
  EXPECT_FALSE(cache.loading());
  const Texture* rows = cache.FromPath("Textures/Rows");
  ASSERT_NE(rows, nullptr);
  ExpectLevelsDrawn(*rows);

  ASSERT_EQ(cache.FromPath("Textures/Other"), nullptr);
  EXPECT_TRUE(cache.FinishLoads(true));
  EXPECT_NE(cache.FromPath("Textures/Other"), nullptr);
  EXPECT_FALSE(cache.loading());
}

// A new scene keeps the pictures its first frame asks for and lets the old scene's go; a load
// under way stays, and a dropped picture loads again when asked for.
TEST_F(TextureUploadTest, CacheDropsPicturesNoFrameAskedForSince) {
  testing::ScratchFolders folders;
  for (const char* name : {"Kept", "Old", "Late"})
    folders.Put(std::string("assets/Resources/Textures/") + name + ".png", EncodePng(Level0()));
  TextureCache cache;
  cache.SetLoadAtOnce(true);
  const Texture* kept = cache.FromPath("Textures/Kept");
  ASSERT_NE(kept, nullptr);
  ASSERT_NE(cache.FromPath("Textures/Old"), nullptr);
  cache.EndFrame();

  cache.SetLoadAtOnce(false);
  const std::uint64_t scene_start = cache.frame();
  EXPECT_EQ(cache.FromPath("Textures/Kept"), kept);
  EXPECT_EQ(cache.FromPath("Textures/Late"), nullptr);  // decoding
  cache.DropPathsUnusedSince(scene_start);
  cache.EndFrame();

  EXPECT_EQ(cache.size(), 2u);
  EXPECT_EQ(cache.FromPath("Textures/Kept"), kept);
  cache.FinishLoads(true);
  EXPECT_NE(cache.FromPath("Textures/Late"), nullptr);
  EXPECT_EQ(cache.FromPath("Textures/Old"), nullptr) << "dropped, so loading again";
  cache.FinishLoads(true);
  EXPECT_NE(cache.FromPath("Textures/Old"), nullptr);
}

}  // namespace
}  // namespace geo
