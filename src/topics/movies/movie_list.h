#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/result.h"

// The movie lists of the content host and what the topic menu makes of them. Parsing is apart
// from fetching, so that a list can be checked without a network.
namespace geo {

// One video of the topic list; every field is the list's text as it stands.
struct SpecialMovieInfo {
  std::string mName;     // "name": the key, the cache file's stem, the version's preference key
  std::string mCName;    // "cname": the display name
  std::string mUrl;      // "url"
  std::string mSize;     // "size": a number and a two-character unit, "123.4MB"
  std::string mVersion;  // "writeTime": compared as text, never parsed

  const std::string& Name() const { return mName; }
  const std::string& CName() const { return mCName; }
  const std::string& Url() const { return mUrl; }
  const std::string& Size() const { return mSize; }
  const std::string& Version() const { return mVersion; }
};

using MovieInfoMap = std::map<std::string, SpecialMovieInfo, std::less<>>;

// One chapter of the exam-point list: its videos, each with its section, version and size.
struct MiaoJiMovieInfo {
  std::string mName, mSize, mVersion, mChapterName;
  std::vector<std::string> Urls;             // "movieUrl" + info name + ".mp4"
  std::vector<std::string> chapterList;      // the info names
  std::vector<std::string> sectionNameList;  // their "sectionName"
  std::map<std::string, std::string, std::less<>> chapterVersionInfoDic;  // name → "writeTime"
  std::map<std::string, std::string, std::less<>> chapterMovieSizeDic;    // name → "size"

  const std::string& Name() const { return mName; }
  const std::string& Size() const { return mSize; }
  const std::string& ChapterName() const { return mChapterName; }
};

// A video name becomes a file name under the cache folder and a preference key: it must be a
// plain name, with no separator, no ".." and nothing that is not printable.
bool IsSafeVideoName(std::string_view name);

// The size text without its two-character unit: "123.4MB" gives "123.4". A text too short to
// hold a number and a unit gives the empty text.
std::string SizeWithoutUnit(std::string_view size);

// A list's URL as a request takes it: a path of the host ("/topics/videos/JiangYu.mp4") goes
// after the content host's address, anything else stands as it is.
std::string MovieUrl(std::string_view url, std::string_view host);

// Reads the topic list {"World": [...], "China": [...]} into the two maps, which it empties
// first. Entries are added in order; an entry whose name is unsafe is logged and skipped. A text
// that is not JSON, lacks either array, or repeats a name within one array is a failure; the
// entries added before the fault stay in the maps.
Result<> ReadSpecialMovieList(std::string_view text, MovieInfoMap& world, MovieInfoMap& china);

// Reads the exam-point list {"urls": [...]} into the map, emptying it and both lists first; the
// first ten chapters' names go to `world`, the rest to `china`. An element that is not an object is
// a failure, with what came before it kept.
Result<> ReadMiaoJiMovieList(std::string_view text,
                             std::map<std::string, MiaoJiMovieInfo, std::less<>>& chapters,
                             std::vector<std::string>& world, std::vector<std::string>& china);

}  // namespace geo
