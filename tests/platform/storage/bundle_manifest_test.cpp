/*
 * Checks the order in which a manifest gives a bundle's dependencies, and that a malformed
 * manifest is refused with an error telling what is wrong, all from JSON held in the source.
 */
#include "platform/storage/bundle_manifest.h"

#include <gtest/gtest.h>

namespace geo {
namespace {

TEST(BundleManifest, GivesEveryDependencyOnceAndBeforeWhatNeedsIt) {
  const auto manifest = BundleManifest::Read(R"({"bundles":[
    {"name":"app","hash":"a1","dependencies":["globe","maps"]},
    {"name":"globe","hash":"b2","dependencies":["shared"]},
    {"name":"maps","hash":"c3","dependencies":["shared","labels"]},
    {"name":"labels","hash":"d4","dependencies":["shared"]},
    {"name":"shared","hash":"e5"}]})");
  ASSERT_TRUE(manifest) << manifest.error();
  // Depth first, in the order listed and without the bundle itself: globe brings shared before it,
  // then maps finds shared already given and adds only labels before itself.
  EXPECT_EQ(*manifest->AllDependencies("app"),
            (std::vector<std::string>{"shared", "globe", "labels", "maps"}));
  EXPECT_EQ(*manifest->AllDependencies("maps"), (std::vector<std::string>{"shared", "labels"}));
  EXPECT_TRUE(manifest->AllDependencies("shared")->empty());
  EXPECT_EQ(manifest->Find("globe")->hash, "b2");
  // An unknown bundle is an error, unlike shared, which is known and gives an empty list.
  EXPECT_FALSE(manifest->AllDependencies("nowhere"));
}

TEST(BundleManifest, RefusesWhatNoLoaderCouldFollow) {
  struct Case {
    const char* json;
    const char* named;  // the error names it
  };
  // A dependency on an absent bundle is reported by the absent name, one of the wrong type by the
  // bundle that holds it.
  const Case cases[] = {
      {R"({"bundles":[{"name":"a","dependencies":["b"]}]})", "\"b\""},
      {R"({"bundles":[{"name":"a","dependencies":["b"]},{"name":"b","dependencies":["a"]}]})",
       "cycle"},
      {R"({"bundles":[{"name":"a","dependencies":["a"]}]})", "cycle"},
      {R"({"bundles":[{"name":"a"},{"name":"a"}]})", "twice"},
      {R"({"bundles":[{"name":"a","dependencies":[3]}]})", "\"a\""},
      {R"({"bundles":[{"name":"a","dependencies":"b"}]})", "\"a\""},
      {R"({"bundles":[{"hash":"1"}]})", "without a name"},
      {R"({"bundle":[]})", "\"bundles\""},
      {R"({"bundles":[)", "not JSON"},
  };
  for (const Case& c : cases) {
    const auto manifest = BundleManifest::Read(c.json);
    ASSERT_FALSE(manifest) << c.json;
    EXPECT_NE(manifest.error().find(c.named), std::string::npos) << manifest.error();
  }
}

}  // namespace
}  // namespace geo
