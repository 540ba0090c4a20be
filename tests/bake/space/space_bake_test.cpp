// The earth in space's baked content: the past continents the plate video draws, and the
// spacecraft's meshes from the planetarium package.

#include <gtest/gtest.h>

#include <cstring>

#include "../globe_bake.h"
#include "../scratch_folder.h"
#include "bake/files.h"
#include "bake/space/past_continents.h"
#include "bake/stages.h"

namespace geo::bake {
namespace {

TEST(PastContinents, TodayIsTodaysCoastAndPangaeaHoldsTogether) {
  if (!test::PackagesInstalled()) GTEST_SKIP() << "no data packages";
  ScratchFolder out;
  auto past = LoadPastContinents(test::RealFolders(out.path()));
  ASSERT_TRUE(past) << past.error();
  ASSERT_EQ(past->blocks.size(), 7u);
  // Today: every block where it is, unturned.
  const auto today = past->At(0);
  for (size_t b = 0; b < past->blocks.size(); ++b) {
    const Ring& moved = today[b].front();
    const Ring& now = past->blocks[b].rings.front();
    for (size_t i = 0; i < now.size(); i += 10) {
      EXPECT_LT(AngleBetween(OnSphere(moved[i]), OnSphere(now[i])), 0.01f) << past->blocks[b].id;
    }
  }
  // 250 million years ago the blocks stood together: the middles of none further than 85° from
  // Africa's (Eurasia, the widest, about 78°).
  const auto places = past->PlacesAt(250);
  size_t africa = 0;
  while (past->blocks[africa].id != "africa") ++africa;
  for (size_t b = 0; b < places.size(); ++b) {
    const float apart = AngleBetween(OnSphere({places[b].lon, places[b].lat}),
                                     OnSphere({places[africa].lon, places[africa].lat}));
    EXPECT_LT(apart, 85.f) << past->blocks[b].id;
  }
}

TEST(SpacecraftModels, BecomeWholeMeshesWithTheirPictures) {
  if (!FileExists("/usr/share/openuniverse/3dmodels/shuttle.bmf")) GTEST_SKIP() << "no models";
  ScratchFolder out;
  const Folders folders = test::RealFolders(out.path());
  ASSERT_TRUE(test::RunTasks(SpacecraftModelsStage(), folders));
  for (const char* name : {"hst", "shuttle"}) {
    auto bytes = ReadFile(folders.Resource(std::string("Models/Spacecraft/") + name + ".bin"));
    ASSERT_TRUE(bytes) << name;
    ASSERT_EQ(bytes->compare(0, 8, "GEOMESH1"), 0);
    // Walk the parts: every index within its part's vertices, every picture copied.
    size_t at = 8, triangles = 0;
    auto u32 = [&] {
      std::uint32_t v = 0;
      std::memcpy(&v, bytes->data() + at, 4);
      at += 4;
      return v;
    };
    const std::uint32_t parts = u32();
    for (std::uint32_t p = 0; p < parts; ++p) {
      const std::uint32_t length = u32();
      const std::string picture = bytes->substr(at, length);
      at += length + 16;
      if (!picture.empty()) EXPECT_TRUE(FileExists(folders.Resource(picture + ".jpg"))) << picture;
      const std::uint32_t vertices = u32();
      at += static_cast<size_t>(vertices) * 32;
      const std::uint32_t indices = u32();
      EXPECT_EQ(indices % 3, 0u);
      for (std::uint32_t i = 0; i < indices; ++i) ASSERT_LT(u32(), vertices) << name;
      triangles += indices / 3;
    }
    EXPECT_EQ(at, bytes->size()) << name;
    EXPECT_GT(triangles, 500u) << name;
  }
}

}  // namespace
}  // namespace geo::bake
