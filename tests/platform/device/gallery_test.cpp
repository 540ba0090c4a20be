#include "platform/device/gallery.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "support/scratch_folders.h"

namespace geo {
namespace {

TEST(Gallery, ListsThePicturesDirectlyInTheFolder) {
  testing::ScratchFolders scratch;
  for (const char* name :
       {"b.jpg", "a.PNG", "c.webp", "d.jpeg", "notes.txt", ".hidden.png", "png", "album/e.png"}) {
    scratch.Put(std::string("pictures/") + name, "");
  }
  ASSERT_EQ(::setenv("XDG_PICTURES_DIR", scratch.Path("pictures").c_str(), 1), 0);

  const std::string folder = scratch.Path("pictures/");
  EXPECT_EQ(GalleryPictures(), (std::vector<std::string>{folder + "a.PNG", folder + "b.jpg",
                                                         folder + "c.webp", folder + "d.jpeg"}));
}

TEST(Gallery, FindsTheFolderOfTheDesktopsUserDirs) {
  testing::ScratchFolders scratch;
  ASSERT_EQ(::unsetenv("XDG_PICTURES_DIR"), 0);
  ASSERT_EQ(::setenv("HOME", scratch.root().c_str(), 1), 0);
  ASSERT_EQ(::setenv("XDG_CONFIG_HOME", scratch.Path("config").c_str(), 1), 0);
  EXPECT_EQ(PicturesFolder(), scratch.Path("Pictures"));

  scratch.Put("config/user-dirs.dirs",
              "# written by xdg-user-dirs-update\nXDG_DESKTOP_DIR=\"$HOME/桌面\"\n"
              "XDG_PICTURES_DIR=\"$HOME/图片\"\n");
  EXPECT_EQ(PicturesFolder(), scratch.Path("图片"));
  scratch.Put("图片/地图.png", "");
  EXPECT_EQ(GalleryPictures(), std::vector<std::string>{scratch.Path("图片/地图.png")});
}

}  // namespace
}  // namespace geo
