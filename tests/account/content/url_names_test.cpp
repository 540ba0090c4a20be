/*
 * Checks the pure string rules behind the caches: how a URL becomes a cache file name, which URLs
 * count as web addresses, and which bundle names are accepted as relative paths.
 */
#include <gtest/gtest.h>

#include "account/content/bundle_names.h"
#include "account/content/url_cache.h"

namespace geo {
namespace {

TEST(UrlCacheName, IsTheFirstFifteenBytesOfTheTrimmedUrlsMd5) {
  // MD5("abc") = 900150983cd24fb0d6963f7d28e17f72.
  const std::string expected = "900150983cd24fb0d6963f7d28e17f";
  // Trimming covers Unicode spaces as well as ASCII ones: the last case has an ideographic space
  // before and a no-break space after.
  for (const char* url : {"abc", "  abc", "abc\r\n", "\t abc \n", "\u3000abc\u00A0"}) {
    EXPECT_EQ(CacheFileName(url), expected) << url;
  }
  EXPECT_EQ(CacheFileName("a bc").size(), 30u);
  EXPECT_NE(CacheFileName("a bc"), expected);  // space inside the URL counts
}

TEST(UrlCacheName, OnlyHttpAndHttpsAreFetched) {
  for (const char* url : {"http://h/p.png", "https://h/p.png", "HTTPS://h/p.png"}) {
    EXPECT_TRUE(IsWebUrl(url)) << url;
  }
  for (const char* url :
       {"file:///etc/passwd", "ftp://h/p", "javascript:x", "/tmp/a", "", "http:/h", "httpx://h"}) {
    EXPECT_FALSE(IsWebUrl(url)) << url;
  }
}

TEST(BundleNames, NamesThatLeadOutOfTheFolderAreRefused) {
  EXPECT_EQ(SafeBundleName("globe/china"), "globe/china");
  EXPECT_EQ(SafeBundleName("globe\\china"), "globe/china");
  EXPECT_EQ(SafeBundleName("Android"), "Android");
  // Refused are empty names, absolute paths, empty segments, and dot segments even where the path
  // would stay inside.
  for (const char* name : {"", "../x", "a/../../x", "..\\x", "/etc/x", "a//b", "a/", "./a", ".."}) {
    EXPECT_FALSE(SafeBundleName(name)) << name;
  }
  // The explicit length keeps the zero byte; built from the bare literal, the string would end
  // after the a.
  EXPECT_FALSE(SafeBundleName(std::string("a\0b", 3)));
}

}  // namespace
}  // namespace geo
