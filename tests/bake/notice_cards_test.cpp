#include <gtest/gtest.h>

#include "bake/files.h"
#include "bake/pictures/picture_files.h"
#include "bake/stages.h"
#include "maps/map_data.h"
#include "server/api/announcements.h"
#include "support/scratch_folders.h"

namespace geo::bake {
namespace {

// The server reads the list as the bake copies it, and every picture it names is one the bake
// draws.
TEST(NoticeCards, CourseAnnouncementsLoadAndEachHasItsPicture) {
  const std::string list = test::ContentFile("notices/announcements.json");
  const auto notices = LoadAnnouncements(list);
  ASSERT_TRUE(notices) << notices.error();
  ASSERT_GE(notices->size(), 3u);
  bool linked = false;
  for (const auto& notice : *notices) linked |= notice.click_url.starts_with("http");
  EXPECT_TRUE(linked) << "one announcement leads to a page";

  const Folders folders{.content = ParentFolder(ParentFolder(list))};
  const auto tasks = NoticeCardsStage().plan(folders);
  ASSERT_TRUE(tasks) << tasks.error();
  EXPECT_EQ(tasks->size(), notices->size() + 1);  // the list and a card each
}

TEST(NoticeCards, UnknownPictureNamesTheEntry) {
  testing::ScratchFolders scratch;
  scratch.Put("content/notices/announcements.json",
              R"({"announcements": [{"id": 1, "title": "a", "content": "", "image": "notices/x.jpg",
                  "click_url": ""}]})");
  const auto tasks = NoticeCardsStage().plan({.content = scratch.Path("content")});
  ASSERT_FALSE(tasks);
  EXPECT_NE(tasks.error().find("announcement 1: no picture notices/x.jpg"), std::string::npos)
      << tasks.error();
}

// The card is the earth with a dark band on the left, where the title stands out in light text.
TEST(NoticeCards, CardCarriesItsTitleOnADarkBand) {
  testing::ScratchFolders scratch;
  scratch.Put("content/notices/announcements.json",
              R"({"announcements": [{"id": 1, "title": "世界地球日", "content": "",
                  "image": "notices/earth_day.jpg", "click_url": ""}]})");
  // A plain mid-grey earth in place of the package's photograph.
  ASSERT_TRUE(WritePng(scratch.Path("packages/three-globe/example/img/earth-blue-marble.jpg"),
                       Picture(720, 360, Color::Hex(0x808080))));
  const Folders folders{.packages = scratch.Path("packages"),
                        .content = scratch.Path("content"),
                        .out = scratch.Path("out")};
  auto tasks = NoticeCardsStage().plan(folders);
  ASSERT_TRUE(tasks) << tasks.error();
  for (auto& task : *tasks) ASSERT_TRUE(task.run()) << task.name;
  const auto card = ReadPicture(folders.Site("notices/earth_day.jpg"));
  ASSERT_TRUE(card) << card.error();
  EXPECT_EQ(card->width, 960);
  EXPECT_EQ(card->height, 540);
  EXPECT_LT(card->Get(20, 20).r, 0.15f);   // the band
  EXPECT_GT(card->Get(940, 20).r, 0.45f);  // the earth, untouched on the right
  int light = 0;                           // the title's strokes, near the middle of the band
  for (int y = 240; y < 340; ++y) {
    for (int x = 56; x < 400; ++x) light += card->Get(x, y).r > 0.8f;
  }
  EXPECT_GT(light, 500);
  EXPECT_TRUE(FileExists(folders.Site("notices/announcements.json")));
}

}  // namespace
}  // namespace geo::bake
