/*
 * Runs bundle checks against a loopback host and judges them by which files were requested and
 * what ended up in the local data folder. The fixture writes two trees of bundles, one under
 * assets and one under site, and the server reads the site from disk at each request, so a test
 * can rewrite it between checks. Each check gets a checker of its own and steps frames until that
 * one finishes. The last test calls the write helper directly and needs no server.
 */
#include "account/content/asset_bundle_checker.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <set>

#include "account/content/asset_bundle_util.h"
#include "bundle_fixture.h"
#include "foundation/core/build_settings.h"
#include "loader_world.h"
#include "platform/base/digest.h"
#include "platform/storage/files.h"

namespace geo {
namespace {

using Bundles = std::vector<std::pair<BundleEntry, std::vector<BundleAsset>>>;

// Two versions differ just where their texts do: Version("a1", "b1") and Version("a2", "b1")
// disagree on "a" alone.
Bundles Version(const std::string& a, const std::string& b) {
  return {{{.name = "a"}, {{"a.txt", a}}}, {{.name = "maps/b"}, {{"b.txt", b}}}};
}

// The app came with "a" and "maps/b"; the host has changed "a" and added "maps/c".
class BundleUpdate : public testing::LoaderWorld {
 protected:
  BundleUpdate() {
    testing::WriteBundles(scratch.Path("assets/Assets/Android"), Version("a1", "b1"));
    Bundles host = Version("a2", "b1");
    host.push_back({{.name = "maps/c"}, {{"c.txt", "c1"}}});
    testing::WriteBundles(scratch.Path("site/AB/Android"), host);

    // The handler runs on a server thread while the test steps frames, which is why the sets are
    // guarded. The pattern takes slashes too, so /AB/Android/maps/c is counted as "maps/c".
    server.routes().Get(R"(/AB/Android/(.+))", [this](const httplib::Request& request,
                                                      httplib::Response& response) {
      const std::string name = request.matches[1];
      Count(name);
      const std::lock_guard lock(mutex_);
      if (failing_.contains(name)) {
        response.status = 500;
      } else if (damaged_.contains(name)) {
        // A successful answer with the wrong bytes: the check has to notice by the content, not by
        // the status.
        response.set_content("garbage", "application/octet-stream");
      } else if (auto bytes = ReadFile(scratch.Path("site/AB/Android/" + name))) {
        response.set_content(*bytes, "application/octet-stream");
      } else {
        response.status = 404;
      }
    });
    server.Start();
    Settings().content_host = server.Url("/");
  }

  // Runs one check to its end.
  const Result<void>& Check() {
    // A checker left from an earlier check has already finished and would end the wait below at
    // once, so it is destroyed and a frame stepped before the next is asked for.
    if (AssetBundleChecker::instance) world.Destroy(AssetBundleChecker::instance->object());
    Frame();
    AssetBundleChecker& checker = AssetBundleChecker::Instance();
    EXPECT_TRUE(StepUntil([&] { return checker.finished(); }));
    // The result lives in the checker, so read it before the next Check() destroys that checker.
    return checker.outcome();
  }
  void Fail(const std::string& name) {
    const std::lock_guard lock(mutex_);
    failing_.insert(name);
  }
  void Damage(const std::string& name) {
    const std::lock_guard lock(mutex_);
    damaged_.insert(name);
  }
  void Mend() {
    const std::lock_guard lock(mutex_);
    failing_.clear();
    damaged_.clear();
  }
  // Sees the data folder only: nullopt for a bundle that was never downloaded, even when the app's
  // assets hold it.
  std::optional<std::string> Local(const std::string& name) {
    auto bytes = ReadFile(scratch.Path("data/Assets/Android/" + name));
    return bytes ? std::optional(*bytes) : std::nullopt;
  }
  std::string Host(const std::string& name) {
    return *ReadFile(scratch.Path("site/AB/Android/" + name));
  }

 private:
  std::mutex mutex_;
  std::set<std::string> failing_, damaged_;
};

TEST_F(BundleUpdate, ChangedAndNewBundlesAreFetchedAndTheHostsManifestTakesOver) {
  ASSERT_TRUE(Check());
  EXPECT_EQ(Requests("Android"), 1);
  EXPECT_EQ(Requests("a"), 1);
  EXPECT_EQ(Requests("maps/b"), 0);
  EXPECT_EQ(Requests("maps/c"), 1);
  EXPECT_EQ(Local("a"), Host("a"));
  EXPECT_EQ(Local("maps/c"), Host("maps/c"));
  EXPECT_EQ(Local("Android"), Host("Android"));
  EXPECT_FALSE(Local("Android_Server"));

  // Now the local manifest is the host's: nothing more to fetch, and the manifest is replaced.
  ASSERT_TRUE(Check());
  EXPECT_EQ(Requests("Android"), 2);
  // Counts run on from the first check, which fetched each once; a sum of 2 means the second
  // fetched neither.
  EXPECT_EQ(Requests("a") + Requests("maps/c"), 2);
  EXPECT_EQ(Local("Android"), Host("Android"));

  bool called = false;
  AssetBundleChecker& checker = AssetBundleChecker::Instance();
  checker.StartRoutine(checker.FetchServerManifest([&] { called = true; }));
  ASSERT_TRUE(StepUntil([&] { return called; }));
  EXPECT_EQ(checker.dic_Manifest_Server.size(), 3u);
  EXPECT_TRUE(checker.dic_Manifest_Server.contains("maps/c"));
}

TEST_F(BundleUpdate, AFailedFetchKeepsTheLocalManifestAndBundlesAndTheNextCheckTriesAgain) {
  ASSERT_TRUE(Check());
  // Both bundles change, so when "maps/b" fails a new "a" may already have come; the local "a"
  // must stay old all the same.
  testing::WriteBundles(scratch.Path("site/AB/Android"), Version("a3", "b3"));
  const std::string before_manifest = *Local("Android"), before_a = *Local("a");
  struct Case {
    const char* name;
    bool damaged;
  };
  for (const Case& c : {Case{"Android", false}, Case{"Android", true}, Case{"a", false},
                        Case{"maps/b", false}, Case{"maps/b", true}}) {
    c.damaged ? Damage(c.name) : Fail(c.name);
    EXPECT_FALSE(Check()) << c.name << (c.damaged ? " damaged" : " failing");
    EXPECT_EQ(Local("Android"), before_manifest) << c.name;
    EXPECT_EQ(Local("a"), before_a) << c.name;
    EXPECT_FALSE(Local("Android_Server")) << c.name;
    EXPECT_FALSE(Local(".update/a")) << c.name;  // nothing left waiting
    // The first check had no reason to download "maps/b", so there is no older copy to keep and
    // none may appear.
    if (std::string(c.name) == "maps/b") EXPECT_EQ(Local("maps/b"), std::nullopt);
    Mend();
  }
  ASSERT_TRUE(Check());
  EXPECT_EQ(Local("Android"), Host("Android"));
  EXPECT_EQ(Local("maps/b"), Host("maps/b"));
}

TEST_F(BundleUpdate, AHostBundleNamedOutsideTheFolderIsRefused) {
  BundleManifest manifest;
  // The hash fits the bytes put at site/evil below, so a mismatch can't be what stops the bundle.
  manifest.Add({.name = "../../evil", .hash = Md5Hex("evil")});
  auto index = WriteBundle(scratch.Path("site/AB/Android"), "Android",
                           {{"AssetBundleManifest", manifest.ToText()}});
  ASSERT_TRUE(index);
  // Seen from site/AB/Android the name leads to site/evil, so a fetch would find something; seen
  // from data/Assets/Android it leads to data/evil.
  scratch.Put("site/evil", "evil");
  EXPECT_FALSE(Check());
  EXPECT_FALSE(FileExists(scratch.Path("data/evil")));
  EXPECT_FALSE(Local("Android"));
  EXPECT_FALSE(Local("Android_Server"));
}

TEST(BundleUtil, BundlesAreWrittenOnlyInsideThePersistentFolder) {
  testing::ScratchFolders scratch;
  ASSERT_TRUE(AssetBundleUtil::DownLoadToLocal("maps\\china", "zip"));
  EXPECT_EQ(*ReadFile(scratch.Path("data/Assets/Android/maps/china")), "zip");
  // Climbs with either kind of slash, an absolute path and an empty name are all refused.
  for (const char* name : {"..\\..\\prefs.json", "../x", "/tmp/x", ""}) {
    EXPECT_FALSE(AssetBundleUtil::DownLoadToLocal(name, "x")) << name;
  }
  EXPECT_FALSE(FileExists(scratch.Path("prefs.json")));
}

}  // namespace
}  // namespace geo
