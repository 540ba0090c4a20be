/*
 * Loads pictures and templates through ResLoader, from resource files in a scratch folder and from
 * a local HTTP server, and checks which callback comes and what the image then holds. Loads finish
 * later, so a test steps the world until the expected callback count, or lets it settle when some
 * request should stay silent. The two picture loaders differ on failure: a resource load clears
 * the picture and still calls back, while a stream load keeps the old picture and calls the error
 * callback.
 */
#include "account/content/res_loader.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include "bundle_fixture.h"
#include "loader_world.h"
#include "platform/ui/canvas.h"

namespace geo {
namespace {

class ResourceLoading : public testing::LoaderWorld {
 protected:
  ResourceLoading() {
    scratch.Put("assets/Resources/Texture/Icons/7a-1.png", testing::PngOf(4, 3));
    // This resource exists but is neither a picture nor a registered template, which is a
    // different case from a missing path.
    scratch.Put("assets/Resources/Prefabs/UI/Notes.txt", "not a template");
    world.RegisterTemplate("Prefabs/UI/LoginWindowPanel", [](Object& root) { root.MakeRect(); });
    server.routes().Get("/banner.png",
                        [this](const httplib::Request&, httplib::Response& response) {
                          Count("/banner.png");
                          response.set_content(testing::PngOf(8, 2), "image/png");
                        });
    server.routes().Get("/page", [](const httplib::Request&, httplib::Response& response) {
      response.set_content("<html></html>", "text/html");
    });
    server.Start();
    Object& canvas = world.activeScene().Create("Canvas");
    canvas.Add<Canvas>();
    Object& icon = world.activeScene().Create("Icon", &canvas);
    icon.MakeRect();
    image_ = &icon.Add<RawImage>();
    // The image starts hidden, so finding it active later proves that the load showed it.
    icon.SetActive(false);
    Frame();
  }
  RawImage& image() { return *image_; }

 private:
  RawImage* image_ = nullptr;
};

TEST_F(ResourceLoading, APictureShowsAndAMissingOneStillCallsBack) {
  int calls = 0;
  // The path leaves out the assets/Resources folder and the .png ending.
  ResLoader::LoadResImage("Texture/Icons/7a-1", image(), [&] { ++calls; });
  ASSERT_TRUE(StepUntil([&] { return calls == 1; }));
  ASSERT_NE(image().source.picture, nullptr);
  EXPECT_EQ(image().source.picture->width, 4);
  EXPECT_TRUE(image().object().activeSelf());

  image().object().SetActive(false);
  // A path with no file, a file that is not a picture, and a path that climbs out of the
  // resources. Their three callbacks bring the count from 1 to 4.
  for (const char* path : {"Texture/Icons/none", "Prefabs/UI/Notes", "../secret"}) {
    ResLoader::LoadResImage(path, image(), [&] { ++calls; });
  }
  ASSERT_TRUE(StepUntil([&] { return calls == 4; }));
  EXPECT_EQ(image().source.picture, nullptr);
  EXPECT_TRUE(image().object().activeSelf());
}

TEST_F(ResourceLoading, ATemplateIsMadeUnderItsParentAndANonTemplateGivesNone) {
  Object& parent = world.activeScene().Create("loginWindowPanelParent");
  std::vector<Object*> made;
  auto keep = [&](Object* object) { made.push_back(object); };
  ResLoader::LoadResObject("Prefabs/UI/LoginWindowPanel", &parent, keep);
  ResLoader::LoadResObject("Prefabs/UI/Notes", &parent, keep);
  ResLoader::LoadResObject("Prefabs/UI/Nothing", &parent, keep);  // no callback at all
  // The last request never calls back, so there is no count to wait for that would show a late,
  // unwanted call.
  Settle();
  ASSERT_EQ(made.size(), 2u);
  ASSERT_NE(made[0], nullptr);
  EXPECT_EQ(made[0]->parent(), &parent);
  EXPECT_EQ(made[1], nullptr);
}

TEST_F(ResourceLoading, AStreamPictureShowsOrTheErrorIsCalled) {
  int done = 0, failed = 0;
  ResLoader::LoadStreamImage(
      server.Url("/banner.png"), image(), [&] { ++done; }, [&] { ++failed; });
  ASSERT_TRUE(StepUntil([&] { return done == 1; }));
  EXPECT_EQ(image().source.picture->width, 8);
  EXPECT_TRUE(image().object().activeSelf());

  // A missing page, a page that arrives but is HTML, and a URL that is not a web address all end
  // in the error callback.
  for (const std::string& url :
       {server.Url("/missing.png"), server.Url("/page"), std::string("file:///etc/hostname")}) {
    ResLoader::LoadStreamImage(url, image(), [&] { ++done; }, [&] { ++failed; });
  }
  ASSERT_TRUE(StepUntil([&] { return failed == 3; }));
  EXPECT_EQ(done, 1);
  // Width 8 is still the banner's, so none of the failures replaced or cleared it.
  EXPECT_EQ(image().source.picture->width, 8);
  EXPECT_EQ(Requests("/banner.png"), 1);
}

}  // namespace
}  // namespace geo
