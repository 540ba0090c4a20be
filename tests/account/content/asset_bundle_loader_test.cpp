/*
 * Loads bundles from a scratch assets folder through the counted loader and through the ResLoader
 * helpers. The first load of a name sets its count to 0, a further load adds 1, and an unload
 * takes 1 away or, at 0, drops the bundle. A bundle holds each dependency once, however often the
 * bundle itself is loaded. Loads end in a callback, so the tests start one and step the world
 * until the callback has run.
 */
#include "account/content/asset_bundle_loader.h"

#include <gtest/gtest.h>

#include "account/content/res_loader.h"
#include "bundle_fixture.h"
#include "loader_world.h"
#include "platform/ui/canvas.h"

namespace geo {
namespace {

// "globe/china" needs "shared/labels"; "tile" holds a template; "pictures" two pictures and a text.
class BundleLoading : public testing::LoaderWorld {
 protected:
  BundleLoading() {
    testing::WriteBundles(
        scratch.Path("assets/Assets/Android"),
        {{{.name = "shared/labels"}, {{"labels.txt", "北京"}}},
         {{.name = "globe/china", .dependencies = {"shared/labels"}}, {{"title.txt", "中国"}}},
         {{.name = "tile"},
          {{"tile.txt", "Prefabs/Test/Tile\n"}, {"icon.png", testing::PngOf(2, 2)}}},
         {{.name = "pictures"},
          {{"1.png", testing::PngOf(3, 1)},
           {"note.txt", "x"},
           {"2.jpg", EncodeJpeg(Picture(5, 1))}}}});
    // The path is the text of tile.txt without its line break, which is how the "tile" bundle
    // leads to an object that can be made.
    world.RegisterTemplate("Prefabs/Test/Tile", [](Object& root) { root.MakeRect(); });
  }

  AssetBundleLoader& loader() { return AssetBundleLoader::Instance(); }
  // The counted load, stepped until it hands its bundle over.
  BundlePtr Load(const std::string& name) {
    bool done = false;
    BundlePtr got;
    loader().Load(name, [&](BundlePtr bundle) {
      got = std::move(bundle);
      done = true;
    });
    EXPECT_TRUE(StepUntil([&] { return done; })) << name;
    return got;
  }
  // Nullopt means not held at all, while 0 means held by one user, so the two must not be mixed
  // up.
  std::optional<int> Count(const std::string& name) { return loader().Count(name); }
};

TEST_F(BundleLoading, OneLoadAndOneUnloadTakeTheDependenciesWithThem) {
  BundlePtr china = Load("globe/china");
  ASSERT_TRUE(china);
  EXPECT_EQ(*china->LoadText("title"), "中国");
  EXPECT_EQ(Count("globe/china"), 0);
  EXPECT_EQ(Count("shared/labels"), 0);
  EXPECT_EQ(loader().dependencies.at("globe/china"), std::vector<std::string>{"shared/labels"});

  loader().Unload("globe/china", false);
  EXPECT_FALSE(Count("globe/china"));
  EXPECT_FALSE(Count("shared/labels"));
  EXPECT_FALSE(loader().dependencies.contains("globe/china"));
  // The test's own pointer keeps the object alive, but its contents have been unloaded.
  EXPECT_FALSE(china->loaded());
}

TEST_F(BundleLoading, ABundleStaysUntilItsLastUserUnloadsIt) {
  BundlePtr first = Load("globe/china");
  BundlePtr second = Load("globe/china");
  EXPECT_EQ(first, second);
  EXPECT_EQ(Count("globe/china"), 1);
  EXPECT_EQ(Count("shared/labels"), 0);  // held once for the bundle, however often it is asked for

  loader().Unload("globe/china", false);
  // The first unload only lowers 1 to 0; the dependency is let go with the bundle, not with each
  // user.
  EXPECT_EQ(Count("globe/china"), 0);
  EXPECT_EQ(Count("shared/labels"), 0);
  EXPECT_TRUE(first->loaded());

  loader().Unload("globe/china", false);
  EXPECT_FALSE(Count("globe/china"));
  EXPECT_FALSE(Count("shared/labels"));
  loader().Unload("globe/china", false);  // nothing left: nothing happens
  EXPECT_TRUE(loader().loadedAssetBundles.empty());
}

TEST_F(BundleLoading, ADependencyThatOthersHoldStays) {
  ASSERT_TRUE(Load("shared/labels"));
  ASSERT_TRUE(Load("globe/china"));
  // The direct load set 0 and "globe/china" added 1, so each of the two holders has to let go.
  EXPECT_EQ(Count("shared/labels"), 1);
  loader().Unload("globe/china", true);
  EXPECT_EQ(Count("shared/labels"), 0);
  loader().Unload("shared/labels", false);
  EXPECT_FALSE(Count("shared/labels"));
}

TEST_F(BundleLoading, TwoRequestsInOneFrameShareOneBundle) {
  int done = 0;
  BundlePtr a, b;
  // Both requests are made before a frame is stepped, so the second can't rely on the first having
  // been finished by one.
  loader().Load("globe/china", [&](BundlePtr bundle) { a = bundle, ++done; });
  loader().Load("globe/china", [&](BundlePtr bundle) { b = bundle, ++done; });
  ASSERT_TRUE(StepUntil([&] { return done == 2; }));
  EXPECT_EQ(a, b);
  EXPECT_EQ(Count("globe/china"), 1);
  EXPECT_EQ(Count("shared/labels"), 0);
}

TEST_F(BundleLoading, AMissingOrUnsafeBundleGivesNoneAndHoldsNothing) {
  // "../Android/Android" leads back to the manifest bundle, which does exist, so it is the form of
  // the name that must be refused and not a missing file.
  for (const char* name : {"globe/nowhere", "../Android/Android", "/etc/passwd"}) {
    EXPECT_EQ(Load(name), nullptr) << name;
  }
  EXPECT_TRUE(loader().loadedAssetBundles.empty());
}

TEST_F(BundleLoading, TexturesComeInTheBundlesOrderAndTheBundleIsLetGo) {
  std::vector<PicturePtr> pictures;
  bool done = false;
  ResLoader::LoadABTextures("pictures", [&](std::vector<PicturePtr> got) {
    pictures = std::move(got);
    done = true;
  });
  ASSERT_TRUE(StepUntil([&] { return done; }));
  ASSERT_EQ(pictures.size(), 2u);
  // The widths tell the pictures apart: 3 is "1.png" and 5 is "2.jpg", with the text between them
  // skipped.
  EXPECT_EQ(pictures[0]->width, 3);
  EXPECT_EQ(pictures[1]->width, 5);
  EXPECT_TRUE(loader().loadedAssetBundles.empty());  // not counted

  BundlePtr plain;
  done = false;
  ResLoader::LoadAB("pictures", [&](BundlePtr bundle) {
    plain = std::move(bundle);
    done = true;
  });
  ASSERT_TRUE(StepUntil([&] { return done; }));
  ASSERT_TRUE(plain);
  // A plain load gives the whole bundle, so the text counts here as well.
  EXPECT_EQ(plain->Names().size(), 3u);
}

TEST_F(BundleLoading, ABundlesTemplateIsMadeUnderTheParent) {
  Object& parent = world.activeScene().Create("parent");
  Object* made = nullptr;
  bool done = false;
  ResLoader::LoadABObject("tile", &parent, [&](Object* object) {
    made = object;
    done = true;
  });
  ASSERT_TRUE(StepUntil([&] { return done; }));
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->name, "Tile(Clone)");
  EXPECT_EQ(made->parent(), &parent);

  done = false;
  // "made" still points to the tile, so the null below shows that the callback ran and handed over
  // no object.
  ResLoader::LoadABObject("pictures", &parent, [&](Object* object) {
    made = object;
    done = true;
  });
  ASSERT_TRUE(StepUntil([&] { return done; }));
  EXPECT_EQ(made, nullptr);
}

}  // namespace
}  // namespace geo
