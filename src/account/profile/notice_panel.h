#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace geo {

class AvatarItem;
class Button;
class Object;
class Text;

// One announcement, as the server lists them.
struct ImageNotice {
  std::int32_t id = 0;
  std::string title, content, image, click_url;
};

// Reads the announcement reply; none when it is not a reply, a failure its `msg`.
struct NoticeReply {
  bool ok = false;
  std::string msg;
  std::vector<ImageNotice> notices;
};
NoticeReply ReadNoticeReply(std::string_view json);

// A card: its picture, an optional description and an optional web link.
class NoticeImageControl : public Component {
 public:
  Handle<Button> btnUrl;
  Handle<Object> descObject;
  Handle<Text> descText;
  std::string url;  // opened on a tap; empty: the card does nothing

  void SetContent(const std::string& text);
  void SetOpenUrl(const std::string& link);

 protected:
  void OnCreate() override;
};

// The home screen's announcements: fetched at the first start of the home screen in a process
// and shown as a row of cards until the pupil closes them; the notice button shows them again.
class NoticePanelController : public Component {
 public:
  static constexpr const char* kTemplate = "Prefabs/Home/NoticePanel";
  static inline std::vector<ImageNotice> imageList;
  static inline bool isLoaded = false;
  static inline bool isButton = false;

  Handle<Object> imageView, imageRoot;
  Handle<Object> imageTarget;  // the card to copy
  Handle<Button> btnClose, btnOK, btnNotice;
  Handle<AvatarItem> avatar;
  Handle<Object> textView;
  Handle<Text> textContent;
  float cardWidth = 720;  // canvas units

  void CallBack_ImageNotice(const std::string& json);
  void SetImageInfos(const std::vector<ImageNotice>& list);
  void Show(bool tf);
  void EventClose();
  std::vector<Object*> cards() const;

 protected:
  void OnBegin() override;

 private:
  void ShowPanel();
};

// The panel under the parent (the home screen's canvas), with its notice button given by the
// caller or none; the entry the home screen calls once when it builds.
NoticePanelController& PlaceNoticePanel(Object& parent, Button* noticeButton);
void BuildNoticePanel(Object& root);
// One card, width canvas units wide, anchored at its parent's left middle.
void BuildNoticeCard(Object& card, float width);

}  // namespace geo
