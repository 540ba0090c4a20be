#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/motion/easing.h"
#include "platform/motion/tween.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/signal.h"

namespace geo {

class AudioClip;
class AudioSource;
class Image;
class ScrollRect;
class Text;

// Fills an info panel for a picked item: its title and text from the info JSON, one page of the
// pager for each of its pictures (Resources "Info/" + modlePath + name + "/1", "/2", …, where the
// panel has a pager) and its spoken explanation ("Audios/Speech/" + speechPrefix + name + ".ogg").
//
// A newer request, or ClearItems, ends the load before it, so one item's pictures or voice never
// appear under another's title. Missing or damaged pictures leave the title and text, with a log
// line.
class Globe_LoadAssetControl : public Component {
 public:
  Handle<Object> content;    // the pager's content; pages are its children
  std::string item;          // template path of one page, whose root carries a RawImage
  Handle<Text> features;     // the title
  Handle<Text> infoText;     // the explanation
  Handle<Image> flag;        // beside the title: shown for a country, from its flag page
  std::string modlePath;     // the pictures' folder under "Info/", ending in "/", as "Globe/"
  std::string infoJsonPath;  // resource path, as "models/GlobeInfo"
  std::string modleName;     // the member of the info JSON that holds this model's items
  std::string speechPrefix;  // before the item name in the narration's id, as "globe_"
  // The globe speaks an item as it loads; the maps play it on demand.
  bool isGlobe = false, isChinese = false, isWorld = false;
  // Whether ClearItems empties the title too; the maps write their topic's title themselves.
  bool clearsTitle = false;
  bool isload = false;  // the last request has been read completely
  std::string loadTarget;
  std::map<std::string, std::string, std::less<>> titleDic, infoDic;
  Handle<AudioSource> audio;  // the source on its own object when unset

  // Raised when a load starts, so that a map can lift its masks over the panel.
  Signal<> loadStarted;

  void LoadAssetsRequest(std::string_view name);
  void ClearItems();
  void LoadPlateStructureInfo();
  // Adds or replaces an item's title and text (the countries' come from the country data).
  void SetItemText(const std::string& name, std::string title, std::string info);
  int pageCount() const;

 protected:
  void OnCreate() override;
  void OnHidden() override;

 private:
  Routine Load(std::string name);
  AudioSource* Audio() const;

  RoutineId loading_ = 0;
};

// Turns the content of a horizontal scroll view into a pager: it advances by itself every
// waitTime seconds (stopping on the last page), snaps to a page after a swipe, and dims the
// pages that are not current.
class Globe_PagedScroll : public Component {
 public:
  Signal<int> OnItemCentered;
  float time = 0.8f;  // seconds a page move takes
  Ease ease = Ease::OutCubic;
  Handle<ScrollRect> scrollRect;
  Tween tweener;
  Handle<Image> imgText;            // a caption picture, optional
  std::vector<std::string> sprite;  // one caption a page
  bool scaleFade = true;
  bool autoChange = true;
  float nowTime = 0;
  float waitTime = 4;  // seconds between advances
  float beginposition = 0, endposition = 0;
  int index = 0;
  Handle<Object> dots;  // one dot a page, the current one lit; optional

  void Reset();
  void SetProperty(float duration);
  void OnBeginDrag();
  void OnEndDrag();
  int pageCount() const;

 protected:
  void OnBegin() override;
  void OnFrame() override;

 private:
  void MoveToIndex();
  void ShowDots();
  bool was_dragging_ = false;
};

}  // namespace geo
