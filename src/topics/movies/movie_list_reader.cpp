/*
 * Fetches the movie lists from the content host and keeps them in static members that outlive the
 * component. Each fetch is a routine that sends a request, waits without blocking the frame, and
 * passes the body to the parser. The component starts the topic fetch itself when it begins,
 * unless the shared flag says a list is already in; the buttons then look their videos up through
 * the map of their type.
 */
#include "topics/movies/movie_list_reader.h"

#include <memory>

#include "foundation/core/build_settings.h"
#include "foundation/shell/tips_canvas.h"
#include "platform/base/log.h"
#include "platform/net/http.h"

namespace geo {

void Gavo_ReadeSpecialMovieJson::OnCreate() {
  // The first live reader keeps the place; a second one does not displace it.
  if (!_instance) _instance = *this;
}

void Gavo_ReadeSpecialMovieJson::OnBegin() {
  if (!isReadMovieJson) ReadJson();
}

void Gavo_ReadeSpecialMovieJson::OnDestroyed() {
  // Only the registered reader clears the handle, so the end of another one leaves it standing.
  if (_instance.get() == this) _instance = {};
}

void Gavo_ReadeSpecialMovieJson::ReadJson() { StartRoutine(FetchTopicList()); }

void Gavo_ReadeSpecialMovieJson::ReadMiaoJiJson() { StartRoutine(FetchExamPointList()); }

const MovieInfoMap& Gavo_ReadeSpecialMovieJson::MapOf(int videoType) {
  return videoType != 0 ? chinaInfoDic : worldInfoDic;
}

void Gavo_ReadeSpecialMovieJson::Reset() {
  worldInfoDic.clear();
  chinaInfoDic.clear();
  isReadMovieJson = false;
  miaoJiInfoDic.clear();
  list_MiaoJiWorldChapters.clear();
  list_MiaoJiChinaChapters.clear();
}

Routine Gavo_ReadeSpecialMovieJson::FetchTopicList() {
  // Emptied before the request goes out, so a network failure leaves no entries of an earlier list
  // behind.
  worldInfoDic.clear();
  chinaInfoDic.clear();
  // The request is released when this routine ends, on every path.
  std::shared_ptr<WebRequest> request =
      WebRequest::Send({.url = Settings().content_host + kTopicListPath});
  co_await request->Wait();
  // The response is a reference into the request, which this routine's shared pointer keeps alive.
  const HttpResponse& response = request->response();
  if (!response.ok()) {
    Log::Warning("movie list: {}", response.Describe());
    Messages::Show("网络连接失败");
    co_return;
  }
  if (auto read = ReadSpecialMovieList(response.body, worldInfoDic, chinaInfoDic); !read) {
    // Unlike a network failure, an unreadable list is only logged and shows the user no message.
    Log::Warning("movie list: {}", read.error());
    co_return;
  }
  // Set only after both arrays were read, because OnBegin skips the fetch once it is true.
  isReadMovieJson = true;
  Log::Info("movie list: {} world and {} China videos", worldInfoDic.size(), chinaInfoDic.size());
}

Routine Gavo_ReadeSpecialMovieJson::FetchExamPointList() {
  std::shared_ptr<WebRequest> request =
      WebRequest::Send({.url = Settings().content_host + kExamPointListPath});
  co_await request->Wait();
  const HttpResponse& response = request->response();
  if (!response.ok()) {
    Log::Warning("exam-point list: {}", response.Describe());
    Messages::Show("网络连接失败");
    co_return;
  }
  if (auto read = ReadMiaoJiMovieList(response.body, miaoJiInfoDic, list_MiaoJiWorldChapters,
                                      list_MiaoJiChinaChapters);
      !read) {
    Log::Warning("exam-point list: {}", read.error());
    co_return;
  }
  isReadMovieJson = true;
}

}  // namespace geo
