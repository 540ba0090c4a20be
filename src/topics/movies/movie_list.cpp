/*
 * Turns the text of the two movie lists into maps and name lists, and holds the rules for names,
 * sizes and URLs that go with them. Both readers empty their outputs first and fill them entry by
 * entry, so a failure halfway leaves the earlier entries for the caller to deal with. The topic
 * list goes through one array reader, run for World and then for China, which checks each name
 * before it can become a key. Nothing here touches the network or the disk.
 */
#include "topics/movies/movie_list.h"

#include "platform/base/json.h"
#include "platform/base/log.h"

namespace geo {
namespace {

// Every field is read as text: a number in the list reads as its JSON text.
std::string TextAt(const Json& object, std::string_view key) {
  const Json& value = Member(object, key);
  if (value.is_string()) return value.get<std::string>();
  if (value.is_null()) return {};
  return ToText(value);
}

SpecialMovieInfo MovieFrom(const Json& entry) {
  return {.mName = TextAt(entry, "name"),
          .mCName = TextAt(entry, "cname"),
          .mUrl = TextAt(entry, "url"),
          .mSize = TextAt(entry, "size"),
          .mVersion = TextAt(entry, "writeTime")};
}

// An empty array is accepted and adds nothing; only a value that is not an array fails.
Result<> ReadArray(const Json& list, const char* key, MovieInfoMap& into) {
  const Json& entries = Member(list, key);
  if (!entries.is_array()) return Failure{std::string("the movie list has no \"") + key + "\""};
  for (const Json& entry : entries) {
    if (!entry.is_object()) return Failure{std::string(key) + ": an entry is not an object"};
    SpecialMovieInfo movie = MovieFrom(entry);
    // This comes before the duplicate test, so a refused name that occurs twice is skipped twice
    // and does not fail the list.
    if (!IsSafeVideoName(movie.mName)) {
      Log::Warning("movie list {}: skipped the entry named \"{}\"", key, movie.mName);
      continue;
    }
    // Only this array's own map is searched, so one name may stand in both World and China.
    if (into.contains(movie.mName)) {
      return Failure{std::string(key) + ": the name \"" + movie.mName + "\" comes twice"};
    }
    // The key is a copy, so it does not depend on the object that the next line moves from.
    const std::string name = movie.mName;
    into.emplace(name, std::move(movie));
  }
  return {};
}

}  // namespace

bool IsSafeVideoName(std::string_view name) {
  // A single dot needs its own test because the search for two dots misses it; that search also
  // refuses "a..b".
  if (name.empty() || name == "." || name.find("..") != std::string_view::npos) return false;
  // The bytes are taken as unsigned: where char is signed, the UTF-8 bytes of a Chinese name would
  // be negative and fall below 0x20.
  for (const unsigned char c : name) {
    if (c < 0x20 || c == 0x7F || c == '/' || c == '\\' || c == ':') return false;
  }
  return true;
}

std::string SizeWithoutUnit(std::string_view size) {
  // Three bytes are the least that leave a figure: "5MB" gives "5", while "MB" gives nothing.
  if (size.size() < 3) return {};
  return std::string(size.substr(0, size.size() - 2));
}

std::string MovieUrl(std::string_view url, std::string_view host) {
  // The two are joined as they stand, with the path's own slash between them, so a host that ended
  // in a slash would give two.
  if (url.starts_with('/')) return std::string(host) + std::string(url);
  return std::string(url);
}

Result<> ReadSpecialMovieList(std::string_view text, MovieInfoMap& world, MovieInfoMap& china) {
  world.clear();
  china.clear();
  auto list = ParseJson(text);
  if (!list) return Failure{"the movie list is not JSON: " + list.error()};
  if (!list->is_object()) return Failure{"the movie list is not an object"};
  // A fault in World ends the reading here, and China's map stays empty.
  if (auto read = ReadArray(*list, "World", world); !read) return read;
  return ReadArray(*list, "China", china);
}

Result<> ReadMiaoJiMovieList(std::string_view text,
                             std::map<std::string, MiaoJiMovieInfo, std::less<>>& chapters,
                             std::vector<std::string>& world, std::vector<std::string>& china) {
  chapters.clear();
  world.clear();
  china.clear();
  auto list = ParseJson(text);
  if (!list) return Failure{"the exam-point list is not JSON: " + list.error()};
  const Json& urls = Member(*list, "urls");
  if (!urls.is_array()) return Failure{"the exam-point list has no \"urls\""};
  for (std::size_t i = 0; i < urls.size(); ++i) {
    const Json& element = urls[i];
    if (!element.is_object())
      return Failure{"urls: element " + std::to_string(i) + " is not an object"};
    // Place in the array, not any field, picks the list: elements 0 to 9 go to world and element
    // 10 is the first in china.
    MiaoJiMovieInfo chapter{.mName = TextAt(element, "name"),
                            .mSize = TextAt(element, "movieSize"),
                            .mChapterName = TextAt(element, "chapterName")};
    (i < 10 ? world : china).push_back(chapter.mName);
    const std::string movie_url = TextAt(element, "movieUrl");
    const Json& infos = Member(element, "infos");
    // A chapter without an infos array is kept, with no videos.
    if (infos.is_array()) {
      for (const Json& info : infos) {
        // The three lists grow together, so one index means the same video in each. The two maps
        // go by name, where a repeated name keeps its last values.
        const std::string name = TextAt(info, "name");
        chapter.Urls.push_back(movie_url + name + ".mp4");
        chapter.chapterList.push_back(name);
        chapter.sectionNameList.push_back(TextAt(info, "sectionName"));
        chapter.chapterVersionInfoDic[name] = TextAt(info, "writeTime");
        chapter.chapterMovieSizeDic[name] = TextAt(info, "size");
      }
    }
    const std::string key = chapter.mName;
    // A chapter name that comes again replaces the earlier chapter in the map, though the name
    // lists hold it twice.
    chapters[key] = std::move(chapter);
  }
  return {};
}

}  // namespace geo
