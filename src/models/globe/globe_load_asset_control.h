#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/motion/easing.h"
#include "platform/motion/tween.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/signal.h"
#include "platform/storage/asset_bundle.h"

namespace geo {

class AudioClip;
class AudioSource;
class Image;
class ScrollRect;
class Text;

// Fills an info panel for a picked item: its title and text from the info JSON, then the item's
// bundle, "<streaming assets>/AssetBundles/Android" + modlePath + name: one page of the pager for
// each of its pictures, in the bundle's order, and its spoken explanation, the bundle's last asset.
//
// A newer request, or ClearItems, ends the load before it, so one item's pictures or voice never
// appear under another's title. A missing or damaged bundle leaves the title and text, with one
// log line; a damaged picture in it is left out.
class Globe_LoadAssetControl : public Component {
 public:
  Handle<Object> content;    // the pager's content; pages are its children
  std::string item;          // template path of one page, whose root carries a RawImage
  Handle<Text> features;     // the title
  Handle<Text> infoText;     // the explanation
  Handle<Image> flag;        // beside the title: shown for a country, from its flag page
  std::string modlePath;     // the bundles' folder, starting and ending in "/", as "/globe/"
  std::string infoJsonPath;  // resource path, as "models/GlobeInfo"
  std::string modleName;     // the member of the info JSON that holds this model's items
  // The globe speaks an item as it loads; the maps play it on demand.
  bool isGlobe = false, isChinese = false, isWorld = false;
  // Whether ClearItems empties the title too; the maps write their topic's title themselves.
  bool clearsTitle = false;
  std::optional<AssetBundle> www;  // the bundle read last, kept until the next request
  bool isload = false;             // the last request has been read completely
  std::string loadTarget;
  std::string path;  // not used by the panel
  int version = 0;   // not used by the panel
  std::map<std::string, std::string, std::less<>> titleDic, infoDic;
  Handle<AudioSource> audio;  // the source on its own object when unset

  // Raised when a load starts, so that a map can lift its masks over the panel, and when it has
  // ended, with the voice in place or none to be had, so that its narration button may be used.
  Signal<> loadStarted;
  Signal<> loadEnded;

  void LoadAssetsRequest(std::string_view name);
  void ClearItems();
  // The plate structure's title and text alone, when the info texts have them.
  void LoadPlateStructureInfo();
  // Adds or replaces an item's title and text (the countries' come from the country data).
  void SetItemText(const std::string& name, std::string title, std::string info);
  int pageCount() const;
  // The item the card holds, from its request until the card is cleared; empty when cleared.
  const std::string& shownItem() const { return shown_; }

 protected:
  void OnCreate() override;
  void OnHidden() override;

 private:
  Routine Load(std::string name);
  Routine LoadVoice(std::string asset);
  void AddPage(std::shared_ptr<const Picture> picture, int number, const std::string& name);
  void ReleaseBundle();
  AudioSource* Audio() const;

  RoutineId loading_ = 0;
  std::string shown_;
};

// Turns the content of a horizontal scroll view into a pager: it advances by itself every
// waitTime seconds (stopping on the last page), snaps to a page after a swipe, and dims the
// pages that are not current.
class Globe_PagedScroll : public Component {
 public:
  Signal<int> OnItemCentered;
  float time = 0.8f;  // seconds a page move takes
  Ease ease = Ease::OutExpo;
  Handle<ScrollRect> scrollRect;
  Tween tweener;
  int width = 0;                    // its own width, canvas units, as it was at the start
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
