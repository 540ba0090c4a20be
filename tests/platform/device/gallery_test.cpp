/*
 * Points the pictures folder at scratch directories through environment variables and checks which
 * files are listed. An explicit XDG_PICTURES_DIR is tried first, then the desktop's user-dirs file
 * with HOME as its base.
 */
#include "platform/device/gallery.h"

#include <gtest/gtest.h>

#include "support/environment_variable.h"
#include "support/scratch_folders.h"

namespace geo {
namespace {

TEST(Gallery, ListsThePicturesDirectlyInTheFolder) {
  testing::ScratchFolders scratch;
  // Only the first four qualify: the rest have another extension, a leading dot, no dot at all, or
  // sit in a subfolder. a.PNG shows that case is ignored.
  for (const char* name :
       {"b.jpg", "a.PNG", "c.webp", "d.jpeg", "notes.txt", ".hidden.png", "png", "album/e.png"}) {
    scratch.Put(std::string("pictures/") + name, "");
  }
  const testing::EnvironmentVariable pictures("XDG_PICTURES_DIR", scratch.Path("pictures"));

  const std::string folder = scratch.Path("pictures/");
  EXPECT_EQ(GalleryPictures(), (std::vector<std::string>{folder + "a.PNG", folder + "b.jpg",
                                                         folder + "c.webp", folder + "d.jpeg"}));
}

TEST(Gallery, FindsTheFolderOfTheDesktopsUserDirs) {
  testing::ScratchFolders scratch;
  const testing::EnvironmentVariable pictures("XDG_PICTURES_DIR", std::nullopt);
  const testing::EnvironmentVariable home("HOME", scratch.root());
  const testing::EnvironmentVariable config("XDG_CONFIG_HOME", scratch.Path("config"));
  // No user-dirs.dirs exists yet, so the folder falls back to Pictures under HOME.
  EXPECT_EQ(PicturesFolder(), scratch.Path("Pictures"));

  scratch.Put("config/user-dirs.dirs",
              "# written by xdg-user-dirs-update\nXDG_DESKTOP_DIR=\"$HOME/桌面\"\n"
              "XDG_PICTURES_DIR=\"$HOME/图片\"\n");
  // The second call sees the new file, so the answer must not be cached.
  EXPECT_EQ(PicturesFolder(), scratch.Path("图片"));
  scratch.Put("图片/地图.png", "");
  EXPECT_EQ(GalleryPictures(), std::vector<std::string>{scratch.Path("图片/地图.png")});
}

}  // namespace
}  // namespace geo
