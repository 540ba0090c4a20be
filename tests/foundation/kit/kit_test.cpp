/*
 * Checks colour codes and hue lookup, link filtering and rewriting, the crop frame, and gallery
 * loading. The hue and crop tests build a component in a fresh World and wake or step it before
 * reading results. The gallery test goes through real files in the temporary directory and removes
 * them at the end.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "foundation/kit/color_picker.h"
#include "foundation/kit/crop_image.h"
#include "foundation/kit/gallery_picture.h"
#include "foundation/kit/rich_text_links.h"
#include "foundation/ui/widgets.h"
#include "platform/scene/world.h"
#include "support/scratch_folders.h"

namespace geo {
namespace {

TEST(Kit, ColourCodesAndHueStrip) {
  EXPECT_EQ(ColorCode({0, 1, 0, 1}), "00FF00");
  World world;
  Object& root = world.activeScene().Create("strip");
  auto& strip = root.Add<ColorRGB>();
  strip.TexPixelHeight = 301;  // H - 1 a multiple of 3
  world.WakePending();
  EXPECT_EQ(strip.GetColorBySliderValue(0), (Color{1, 0, 0, 1}));
  // A third of the 300 steps falls on row 100 exactly, so the colour is pure. It is blue, not
  // green: this sets the strip's direction.
  EXPECT_EQ(strip.GetColorBySliderValue(1.f / 3), (Color{0, 0, 1, 1}));
}

TEST(Kit, WebLinksOnly) {
  EXPECT_TRUE(IsWebLink("https://example.org"));
  EXPECT_TRUE(IsWebLink("HTTP://example.org"));
  // The second address has "http" inside it, so a plain search for that word would let it through.
  for (const char* bad : {"file:///etc/passwd", "javascript:alert('http')", "mailto:a@b", ""}) {
    EXPECT_FALSE(IsWebLink(bad)) << bad;
  }
  EXPECT_EQ(AnchorsToLinks("看<a href=https://x.org/a>这里</a>!"),
            "看<color=#00AEFF><link=\"https://x.org/a\">这里</link></color>!");
}

TEST(Kit, CropFitsTheShorterSideAndStaysOnThePicture) {
  World world;
  world.SetScreenSize({1920, 1080});
  Object& root = world.activeScene().Create("crop");
  BuildCropCanvas(root);
  auto& crop = *root.Get<CropImageManager>();
  crop.cropArea->rect()->sizeDelta = {500, 500};
  crop.CropImage(std::make_shared<const Picture>(256, 128), {});
  world.Step(1 / 60.f);
  // The shorter side, 128, grows to the frame's 500, a factor of 3.90625, which takes 256 to 1000.
  EXPECT_EQ(crop.image->object().rect()->sizeDelta, Vec2(1000, 500));
  // Dragged far off, the frame still lies on the picture.
  crop.image->object().rect()->anchoredPosition = {5000, 0};
  world.Step(1 / 60.f);
  const auto part = crop.FramedPart();
  EXPECT_EQ(part.side, 128);
  EXPECT_GE(part.x, 0);
  EXPECT_LE(part.x + part.side, 256);
}

TEST(Kit, GalleryRefusesANonPictureAndScalesALargeOne) {
  testing::ScratchFolders scratch;
  const auto folder = std::filesystem::temp_directory_path() / "kit_gallery_test";
  std::filesystem::create_directories(folder);
  const std::string text = (folder / "notes.png").string();
  std::ofstream(text) << "not a picture";
  EXPECT_FALSE(LoadGalleryPicture(text));
  const std::string big = (folder / "big.png").string();
  // The temporary stream closes at the end of the statement, so the file is complete before it is
  // loaded.
  std::ofstream(big, std::ios::binary) << EncodePng(Picture(2000, 1000, Color::White()));
  auto scaled = LoadGalleryPicture(big, 256);
  ASSERT_TRUE(scaled) << scaled.error();
  EXPECT_EQ(scaled->width, 256);
  EXPECT_EQ(scaled->height, 128);
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace geo
