#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/signal.h"
#include "topics/movies/movie_cache.h"
#include "topics/movies/movie_list.h"

namespace geo {

class Button;
class Image;

// A topic tile's video button: once the movie list is in, it shows the play icon when the
// video is complete in the cache at the list's version, or the download icon when it is
// missing or outdated (an outdated file is removed at once). A click plays or offers the
// download; the download's completion stores the version and turns the button to play.
class Gavo_DownLoadBtnControl : public Component {
 public:
  static constexpr float kPollSeconds = 0.1f;  // how often a button asks for the list

  // Set by the scene.
  int videoType = 0;      // 0: from the "World" list; anything else: from "China"
  std::string videoName;  // the video's "name"
  std::string objPath;    // the topic's template under "JiaoFu/"

  // Run time.
  Gavo_SpecialMovieManager manager;
  Handle<Button> mBtn_Play;
  const MovieInfoMap* dic = nullptr;
  std::vector<std::string> mUrls, savePath;  // the URL and the name of the file to fetch
  std::string mVideoSize;                    // the size text without its unit
  Signal<> eventCallBack;                    // handed to the panel as its completion
  Handle<Image> state;                       // the child "Image_State"
  bool isDown = false;                       // a download is needed
  bool isUpdate = false;                     // it replaces an outdated file

  void SetVideoInfo();
  void SetVideoState();
  bool NeedUpdate();
  void Btnton_Event();
  void ShowDownLoadPanel();
  void DownLoadCallBack();

  // The list's entry of this button, when the list has one.
  const SpecialMovieInfo* Entry() const;

 protected:
  void OnBegin() override;

 private:
  bool clickBound_ = false;
};

}  // namespace geo
