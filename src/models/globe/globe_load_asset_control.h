#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/signal.h"

namespace geo {

class AudioSource;
class Text;

// Fills an info panel: titles and texts of every item from a JSON text resource read at
// start, and for a request the item's title, text and narration clip
// ("Audios/Speech/<speechPrefix><name>.ogg"). The panel's owner hears "load started" through
// loadStarted, so that it can lift its masks.
class Globe_LoadAssetControl : public Component {
 public:
  Handle<Text> features;     // the title line
  Handle<Text> infoText;     // the explanation
  std::string infoJsonPath;  // resource path, as "Models/ChineseMapInfo"
  std::string modleName;     // the member of the info JSON that holds this model's items
  std::string speechPrefix;  // before the item name in the narration's id
  std::string loadTarget;    // the item requested last
  std::map<std::string, std::string, std::less<>> titleDic, infoDic;
  Handle<AudioSource> audio;  // plays the explanation; the one on this object when unset
  Signal<> loadStarted;

  void LoadAssetsRequest(std::string_view name);
  void ClearItems();

 protected:
  void OnCreate() override;

 private:
  void ReadInfo();
};

}  // namespace geo
