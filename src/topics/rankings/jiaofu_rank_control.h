#pragma once

#include <array>
#include <string>
#include <vector>

#include "account/api/user.h"
#include "platform/motion/routine.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "topics/rankings/ranking_reply.h"

// The teaching ranking lists: five requests to the API and the list they fill. A screen that
// hosts the control calls a request with the pupil's token, and hands a list reply to
// CallBack_GetRankList, as in
//
//   control.GetRankList(token, "earth", [&control](const std::string& reply) {
//     control.CallBack_GetRankList(reply);
//   });
namespace geo {

class Image;
class Object;
class Text;

class JiaoFuRankControl : public Component {
 public:
  Handle<Object> listRoot;  // the rows' container
  Handle<Text> myRanking;
  Handle<Object> rankingListPanel;
  std::string rankButtonPrefab;  // row template
  Handle<Text> title;
  bool canGetListButton = true;  // false while rows are being built

  // Form POSTs of "sessionToken" and "block" to {api}/teaching/pointRank, topicRank and
  // achievementRank; the reply is also checked as every account reply is (a non-zero code
  // toasts, code 1 logs out).
  void GetRankList(std::string sessionToken, std::string block, HttpCallBackStr callback);
  void GetZhuanTiRankList(std::string sessionToken, std::string block, HttpCallBackStr callback);
  void GetArchievementList(std::string sessionToken, std::string block, HttpCallBackStr callback);
  // Of "sessionToken" and "tag" to {api}/teaching/myTopicRank and myChapterRank, behind the
  // loading overlay; the reply only goes to the callback.
  void GetmyTopicRank(std::string sessionToken, std::string tag, HttpCallBackStr callback);
  void GetmyChapterRank(std::string sessionToken, std::string tag, HttpCallBackStr callback);
  // For controls to call: they do nothing.
  void GetRankList() {}
  void GetZhuanTiRankList() {}
  void GetArchievementSystem() {}

  // A list reply: a non-zero code builds nothing.
  void CallBack_GetRankList(const std::string& json);
  void SetMyRank(int index);
  void ResetAddress();
  void LoadAddressButton(std::vector<JiaoFuRankInfo> listSI);
  void ResourcesLoadAddressButon(const JiaoFuRankInfo& info, int index);

 private:
  // A transport failure toasts "网络连接失败" and calls nothing; any answer, whatever its status,
  // goes to the callback. The overlay closes 0.5 s after the answer.
  Routine Request(std::string route, std::pair<std::string, std::string> field,
                  std::string sessionToken, bool overlay, bool verify, HttpCallBackStr callback);
  Routine BuildRows(std::vector<JiaoFuRankInfo> rows);
};

// One row: place or medal, picture, name, score and region. The signed-in pupil's own row has
// its name and score in cyan.
class JiaoFuRankItem : public Component {
 public:
  Handle<Image> imageBG;
  Handle<Text> index;
  Handle<Image> indexSprite;
  Handle<Text> userName, score, address;
  Handle<Image> icon;
  std::array<std::string, 3> indexSprites;  // medal pictures of places 1 to 3
  std::string defautIcon;                   // the picture without a URL

  static constexpr Color kOwnRow{0.337f, 1, 1, 1};

  void SetInfo(const JiaoFuRankInfo& info, int i);
  static bool IsJiShu(int i) { return i % 2 != 0; }
};

}  // namespace geo
