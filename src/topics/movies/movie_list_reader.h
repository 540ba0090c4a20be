#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/motion/routine.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "topics/movies/movie_list.h"

namespace geo {

// The topic scene's reader of the movie lists. The lists are static and last for the process:
// the first topic scene fetches the topic list, and later visits reuse it; a failed fetch is
// tried again at the next visit.
class Gavo_ReadeSpecialMovieJson : public Component {
 public:
  static constexpr const char* kTopicListPath = "/text/gavo-kuzo/movieInfo/ZhuanTi.txt";
  static constexpr const char* kExamPointListPath = "/text/gavo/movieInfo/KaoDian.txt";

  static inline MovieInfoMap worldInfoDic, chinaInfoDic;
  static inline bool isReadMovieJson = false;  // a topic list was read whole
  static inline Handle<Gavo_ReadeSpecialMovieJson> _instance;

  // The exam-point list, read by ReadMiaoJiJson, which no screen starts.
  static inline std::map<std::string, MiaoJiMovieInfo, std::less<>> miaoJiInfoDic;
  static inline std::vector<std::string> list_MiaoJiWorldChapters, list_MiaoJiChinaChapters;

  // Fetches the topic list again, whatever was read before.
  void ReadJson();
  // Fetches the exam-point list.
  void ReadMiaoJiJson();

  // The map of a button's videoType: 0 is the World list, anything else China's.
  static const MovieInfoMap& MapOf(int videoType);
  // Forgets every list, as at program start; for tests.
  static void Reset();

 protected:
  void OnCreate() override;
  void OnBegin() override;
  void OnDestroyed() override;

 private:
  Routine FetchTopicList();
  Routine FetchExamPointList();
};

}  // namespace geo
